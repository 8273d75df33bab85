#pragma once
// What the number fields let through when the user types. Text that arrives another way is not filtered.
// A key is a Unicode code point; field texts and the separator are UTF-8.

#include <string_view>

namespace zelta::pages {

inline constexpr char32_t kBackspace = 8;

// Resistance fields: digits and backspace only, so a resistance is typed as a whole number of ohms per km.
bool ResistanceKeyAccepted(char32_t key);

// Length field: digits, backspace, and the decimal separator (one UTF-8 character) while the field's text
// holds none, even when the keystroke would replace a selected separator.
bool LengthKeyAccepted(char32_t key, std::string_view fieldText, std::string_view decimalSeparator);

}  // namespace zelta::pages
