#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace zelta::text {
namespace {

// Each text's first character as decoded, and how the whole text fares: one well-formed character, all UTF-8,
// its characters counted, bytes that are no UTF-8 replaced.
TEST(Utf8, DecodesWellFormedSequencesAndRefusesEveryOtherLeadingByte) {
    struct Case {
        std::string text;
        char32_t code;
        std::size_t length;  // 0: no well-formed first character
        bool utf8;
        std::size_t characters;
        std::string replaced;
    } const cases[] = {
        {"", 0, 0, true, 0, ""},
        {",5", U',', 1, true, 2, ",5"},
        {"\u00A0", 0xA0, 2, true, 1, "\u00A0"},                            // no-break space
        {"Ом", 0x41E, 2, true, 2, "Ом"},                                   // Cyrillic
        {"\u066B", 0x66B, 2, true, 1, "\u066B"},                           // Arabic decimal separator
        {"\u202F", 0x202F, 3, true, 1, "\u202F"},                          // narrow no-break space
        {"\U0001D7CE", 0x1D7CE, 4, true, 1, "\U0001D7CE"},                 // beyond the basic plane
        {"\xC3", 0, 0, false, 1, "\uFFFD"},                                // cut short
        {"\xE2\x80", 0, 0, false, 2, "\uFFFD\uFFFD"},                      // cut short, each byte replaced
        {"\x80,", 0, 0, false, 2, "\uFFFD,"},                              // a stray continuation byte
        {"\xC0\xAC", 0, 0, false, 2, "\uFFFD\uFFFD"},                      // an overlong comma
        {"\xE0\x80\xAC", 0, 0, false, 3, "\uFFFD\uFFFD\uFFFD"},            // overlong in three bytes
        {"\xED\xA0\x80", 0, 0, false, 3, "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", 0, 0, false, 4, "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFB", 0, 0, false, 1, "\uFFFD"},                                // a byte that starts nothing
        {"a\xFF"
         "b",
         U'a', 1, false, 3,
         "a\uFFFD"
         "b"},
    };
    for (const Case& c : cases) {
        const Character first = FirstCharacter(c.text);
        EXPECT_EQ(first.length, c.length) << c.text;
        if (c.length != 0) {
            EXPECT_EQ(first.code, c.code) << c.text;
        }
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
        EXPECT_EQ(IsOneCharacter(c.text), c.length != 0 && c.length == c.text.size()) << c.text;
        EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(WithInvalidReplaced(c.text), c.replaced) << c.text;
        EXPECT_TRUE(IsUtf8(WithInvalidReplaced(c.text))) << c.text;
    }
}

TEST(Utf8, EncodesEveryScalarValueAndNothingElse) {
    for (const char32_t code :
         {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xD7FF},
          char32_t{0xE000}, char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        const std::string encoded = Encode(code);
        const Character decoded = FirstCharacter(encoded);
        EXPECT_EQ(decoded.code, code);
        EXPECT_EQ(decoded.length, encoded.size()) << static_cast<unsigned long>(code);
    }
    EXPECT_EQ(Encode(0xD800), "");  // surrogates and values beyond Unicode give no text
    EXPECT_EQ(Encode(0xDFFF), "");
    EXPECT_EQ(Encode(0x110000), "");
}

TEST(AsciiCase, FoldsAsciiLettersOnlyLeavingEveryOtherByteAlone) {
    EXPECT_EQ(AsciiLower("ЛИВ liv LIV Lir-7"), "ЛИВ liv liv lir-7");
    EXPECT_EQ(AsciiLower("[@Z]"), "[@z]");  // only letters: '[' + 32 is '{', '@' + 32 is '`'
}

// Names the user may write in any case: Latin and Cyrillic letters folded, Ё and the letters before А too.
TEST(FoldCase, LowersLatinAndCyrillicLettersOnly) {
    EXPECT_EQ(FoldCase("ЛИР-С-11 Тип ДАТЧИКА Length ЁЂЏ"), "лир-с-11 тип датчика length ёђџ");
    EXPECT_EQ(FoldCase("ё№[\xFF"), "ё№[\xFF");  // lower case, signs and stray bytes stay
}

// Every byte of the code page that a spreadsheet in Russian settings saves, and the one it leaves unassigned.
TEST(FromWindows1251, ReadsTheCyrillicCodePage) {
    EXPECT_EQ(FromWindows1251("\xC0\xDF\xE0\xFF \xA8\xB8 \xB9 \x88 abc"), "АЯая Ёё № € abc");
    EXPECT_EQ(FromWindows1251("\x98"), "\uFFFD");
}

TEST(Base64, EncodesWithPadding) {
    EXPECT_EQ(Base64(""), "");
    EXPECT_EQ(Base64("f"), "Zg==");
    EXPECT_EQ(Base64("fo"), "Zm8=");
    EXPECT_EQ(Base64("foo"), "Zm9v");
    EXPECT_EQ(Base64("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64(std::string_view("\xFF\xFE\x00", 3)), "//4A");  // the two last letters, a zero byte
}

}  // namespace
}  // namespace zelta::text
