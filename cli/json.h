#pragma once
// zelta7-calc's JSON: one object per answer, the error object among them. Its own small writer rather than a
// general JSON library, which would widen the 32-bit figures to double (0.3 would come out as
// 0.30000001192092896) and could reorder the keys; the output is exact and in a fixed order.

#include <string>
#include <string_view>
#include <vector>

namespace zelta::cli {

// A JSON object built member by member: the keys stand in the order they are added, written as
// {"key": value, "key": value}.
class JsonObject {
public:
    JsonObject& Add(std::string_view key, std::string_view text);  // a string, escaped as JsonString does
    JsonObject& Add(std::string_view key,
                    float figure);  // a finite figure, as zelta::ShortestDigits writes it
    JsonObject& Add(std::string_view key, int count);
    JsonObject& Add(std::string_view key, const std::vector<JsonObject>& objects);  // an array of objects

    std::string Text() const;  // the object
    std::string Line() const;  // the object and a line end, as an answer is written

private:
    JsonObject& Member(std::string_view key, std::string_view value);

    std::string members_;
};

// A JSON string literal, quotes included: quote marks, backslashes and control characters escaped; a byte
// sequence that is not UTF-8 becomes U+FFFD, so the output is always UTF-8.
std::string JsonString(std::string_view text);

}  // namespace zelta::cli
