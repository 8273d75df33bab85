#include "pages/key_filters.h"

#include "platform/text.h"

namespace zelta::pages {

namespace {

bool IsDigitOrBackspace(char32_t key) {
    return (key >= U'0' && key <= U'9') || key == kBackspace;
}

}  // namespace

bool ResistanceKeyAccepted(char32_t key) {
    return IsDigitOrBackspace(key);
}

bool LengthKeyAccepted(char32_t key, std::string_view fieldText, std::string_view decimalSeparator) {
    if (IsDigitOrBackspace(key)) {
        return true;
    }
    // Both texts are whole UTF-8 characters, so finding the separator's bytes finds the separator. A key that
    // is no Unicode scalar value encodes to nothing and never equals a separator.
    return !decimalSeparator.empty() && text::Encode(key) == decimalSeparator &&
           fieldText.find(decimalSeparator) == std::string_view::npos;
}

}  // namespace zelta::pages
