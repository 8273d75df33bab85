#include "cli/json.h"

#include <array>
#include <charconv>

#include "platform/text.h"

namespace zelta::cli {

std::string ShortestDigits(float value) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), error == std::errc() ? end : digits.data());
}

std::string JsonString(std::string_view text) {
    std::string json = "\"";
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
