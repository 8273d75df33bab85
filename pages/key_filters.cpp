#include "pages/key_filters.h"

#include <string>

namespace zelta::pages {

namespace {

bool IsDigitOrBackspace(char32_t key) {
    return (key >= U'0' && key <= U'9') || key == kBackspace;
}

// The key as UTF-8; a value that is no Unicode scalar value (a lone surrogate, beyond U+10FFFF) gives no
// text, so it never equals a separator.
std::string Utf8(char32_t key) {
    std::string text;
    if (key < 0x80) {
        text += static_cast<char>(key);
    } else if (key < 0x800) {
        text += static_cast<char>(0xC0 | (key >> 6));
        text += static_cast<char>(0x80 | (key & 0x3F));
    } else if (key < 0x10000) {
        if (key >= 0xD800 && key <= 0xDFFF) {
            return {};
        }
        text += static_cast<char>(0xE0 | (key >> 12));
        text += static_cast<char>(0x80 | ((key >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (key & 0x3F));
    } else if (key <= 0x10FFFF) {
        text += static_cast<char>(0xF0 | (key >> 18));
        text += static_cast<char>(0x80 | ((key >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((key >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (key & 0x3F));
    }
    return text;
}

}  // namespace

bool ResistanceKeyAccepted(char32_t key) {
    return IsDigitOrBackspace(key);
}

bool LengthKeyAccepted(char32_t key, std::string_view fieldText, std::string_view decimalSeparator) {
    if (IsDigitOrBackspace(key)) {
        return true;
    }
    // Both texts are whole UTF-8 characters, so finding the separator's bytes finds the separator.
    return !decimalSeparator.empty() && Utf8(key) == decimalSeparator &&
           fieldText.find(decimalSeparator) == std::string_view::npos;
}

}  // namespace zelta::pages
