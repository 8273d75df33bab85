#pragma once
// UTF-8 and ASCII letter case: the one place where the program takes text apart by characters. Every text of
// the program is UTF-8; what arrives from outside (a pasted field, an argument, a file, a locale's setting)
// may not be, and is checked here.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelta::text {

// U+FFFD, what stands in for bytes that are no UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The first character of a text: its code point and its length in bytes. Length 0 when the text is empty or
// starts with no well-formed UTF-8 sequence (a stray continuation byte, an overlong form, a surrogate, a code
// beyond U+10FFFF, a sequence cut short).
struct Character {
    char32_t code = 0;
    std::size_t length = 0;
};
Character FirstCharacter(std::string_view text);

// The code point as UTF-8; empty for a value that is no Unicode scalar value (a surrogate, beyond U+10FFFF).
std::string Encode(char32_t code);

// Whether the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Whether the text is exactly one well-formed UTF-8 character.
bool IsOneCharacter(std::string_view text);

// The text with every byte that starts no well-formed sequence replaced by U+FFFD, so it is UTF-8 whatever
// it was.
std::string WithInvalidReplaced(std::string_view text);

// How many characters a text shows: its code points, each byte that starts no well-formed sequence
// counting as one.
std::size_t CharacterCount(std::string_view text);

// Windows-1251 (what a spreadsheet in Russian settings saves) as UTF-8; the one byte the code page leaves
// unassigned (0x98) becomes U+FFFD.
std::string FromWindows1251(std::string_view bytes);

// Latin and Cyrillic letters in lower case, for matching names the user may write in any case ("ЛИВ", "лив",
// "Length"); every other character unchanged. The text is UTF-8; bytes that are no UTF-8 are kept.
std::string FoldCase(std::string_view text);

// The bytes in base64 (RFC 4648, with padding), as a data: address carries an embedded picture.
std::string Base64(std::string_view bytes);

// The pattern with "{1}", "{2}", ... replaced by the values, in whatever order the pattern names them; a mark
// with no value is left as it stands. Every text has fewer than ten values.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// ASCII letters in lower case; every other byte, those of a multi-byte character among them, unchanged.
char AsciiLower(char c);
std::string AsciiLower(std::string_view text);

}  // namespace zelta::text
