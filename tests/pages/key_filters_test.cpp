#include "pages/key_filters.h"

#include <gtest/gtest.h>

namespace zelta::pages {
namespace {

TEST(ResistanceKeyAccepted, TakesDigitsAndBackspaceOnly) {
    for (char32_t key = U'0'; key <= U'9'; ++key) {
        EXPECT_TRUE(ResistanceKeyAccepted(key)) << static_cast<int>(key);
    }
    EXPECT_TRUE(ResistanceKeyAccepted(kBackspace));
    // Signs, the exponent letter, blanks, both separators, the control characters of copy, cut, paste and
    // undo, digits of other scripts and a code point beyond the basic plane.
    for (char32_t key : {U'-', U'+', U'e', U'E', U' ', U',', U'.', char32_t{3}, char32_t{24}, char32_t{22},
                         char32_t{26}, char32_t{0}, char32_t{127}, U'\u0661', U'\uFF11', U'\U0001D7CE'}) {
        EXPECT_FALSE(ResistanceKeyAccepted(key)) << static_cast<int>(key);
    }
}

TEST(LengthKeyAccepted, TakesOneDecimalSeparatorBesideDigitsAndBackspace) {
    struct Case {
        char32_t key;
        const char* field;
        const char* separator;
        bool accepted;
    } const cases[] = {
        {U'5', "12,", ",", true},
        {kBackspace, "12,5", ",", true},
        {U',', "12", ",", true},
        {U',', "", ",", true},       // a lone separator may stand; it converts to 0
        {U',', "12,5", ",", false},  // a second one is refused
        {U',', ",", ",", false},     // also when the keystroke would replace the selected text
        {U'.', "12", ",", false},    // the other separator is just another character
        {U'.', "12", ".", true},
        {U',', "12.5", ".", false},
        {U'?', "1", "?", true},  // separators no real locale has
        {U'?', "1?", "?", false},
        {U'٫', "12", "٫", true},  // the Arabic decimal separator, two bytes of UTF-8
        {U'٫', "1٫2", "٫", false},
        {U'٬', "1٫2", "٫", false},                 // shares its first UTF-8 byte with the separator
        {U'\U0001F600', "1", "\U0001F600", true},  // beyond the basic plane: four bytes
        {U'\U0001F600', "1\U0001F600", "\U0001F600", false},
        {U',', "1", "", false},                          // no separator at all
        {char32_t{0xD800}, "1", "\xED\xA0\x80", false},  // a lone surrogate is no character
        {U'-', "1", ",", false},
        {U' ', "1", ",", false},
        {char32_t{22}, "1", ",", false},  // Ctrl+V
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LengthKeyAccepted(c.key, c.field, c.separator), c.accepted)
            << "key " << static_cast<unsigned>(c.key) << " in \"" << c.field << "\" with \"" << c.separator
            << '"';
    }
}

}  // namespace
}  // namespace zelta::pages
