/*
 * Builds JSON text by appending to one string. Each Add renders its value as JSON text, and Member
 * appends "key": value, putting ", " before every member but the first. So keys keep the order of
 * the calls, and a key added twice is written twice. Text wraps the members in braces, and an
 * array of objects is built from each object's Text.
 */
#include "cli/json.h"

#include "platform/number_text.h"
#include "platform/text.h"

namespace zelta::cli {

JsonObject& JsonObject::Member(std::string_view key, std::string_view value) {
    if (!members_.empty()) {
        members_ += ", ";
    }
    members_ += JsonString(key);
    members_ += ": ";
    members_ += value;
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view text) {
    return Member(key, JsonString(text));
}

JsonObject& JsonObject::Add(std::string_view key, float figure) {
    return Member(key, ShortestDigits(figure));
}

JsonObject& JsonObject::Add(std::string_view key, int count) {
    return Member(key, std::to_string(count));
}

JsonObject& JsonObject::Add(std::string_view key, const std::vector<JsonObject>& objects) {
    std::string array = "[";
    for (const JsonObject& object : objects) {
        // array.size() == 1 holds only before the first object, so commas fall between objects,
        // and an empty vector writes [].
        array += (array.size() == 1 ? "" : ", ") + object.Text();
    }
    return Member(key, array + "]");
}

std::string JsonObject::Text() const {
    return "{" + members_ + "}";
}

std::string JsonObject::Line() const {
    return Text() + "\n";
}

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    // Invalid UTF-8 is replaced first. The bytes of multibyte characters are 0x80 or above, so
    // they pass through unchanged.
    for (const char c : text::WithInvalidReplaced(text)) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (code < 0x20) {
            constexpr std::string_view kHex = "0123456789abcdef";
            json += "\\u00";
            json += kHex[code >> 4];
            json += kHex[code & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

}  // namespace zelta::cli
