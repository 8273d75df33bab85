/*
 * UTF-8 decoding and encoding, case folding, Windows-1251 conversion, base64 and pattern filling.
 * FirstCharacter is the one decoder. IsUtf8, IsOneCharacter, WithInvalidReplaced, CharacterCount
 * and FoldCase each walk a text by decoding its first character and cutting off that many bytes.
 * They differ only in what a length of 0 means to them: fail, replace, count one, or copy one
 * byte. Encode turns code points back into bytes for FromWindows1251 and FoldCase, and every
 * function works on its arguments alone.
 */
#include "platform/text.h"

#include <cstdint>

namespace zelta::text {

// The lead byte fixes the length and the lowest code that length may carry. Leads 0x80 to 0xC1 and
// 0xF5 to 0xFF are refused at once. For C3 A9 the length is 2 and the code starts as 0x03, then
// becomes (0x03 << 6) | 0x29 = 0xE9, which is not below 0x80, so the result is {0xE9, 2}.
Character FirstCharacter(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t lowest = 0;  // the smallest code the length may carry; below it the form is overlong
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return {};
    }
    // A sequence cut short by the end of the text, such as a lone lead byte, is refused before any
    // byte past the end is read.
    if (text.size() < length) {
        return {};
    }
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // Catches what the lead alone cannot: E0 80 80 decodes to 0, below 0x800, so it is overlong;
    // F4 90 80 80 decodes to 0x110000; ED A0 80 decodes to the surrogate 0xD800.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length};
}

// Codes above U+10FFFF match no branch and come back empty, as surrogates do. For 0x416 the bytes
// are 0xC0 | 0x10 = 0xD0, then 0x80 | 0x16 = 0x96.
std::string Encode(char32_t code) {
    std::string encoded;
    const auto append = [&](char32_t bits) { encoded += static_cast<char>(bits); };
    if (code < 0x80) {
        append(code);
    } else if (code < 0x800) {
        append(0xC0 | (code >> 6));
        append(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        if (code >= 0xD800 && code <= 0xDFFF) {
            return {};
        }
        append(0xE0 | (code >> 12));
        append(0x80 | ((code >> 6) & 0x3F));
        append(0x80 | (code & 0x3F));
    } else if (code <= 0x10FFFF) {
        append(0xF0 | (code >> 18));
        append(0x80 | ((code >> 12) & 0x3F));
        append(0x80 | ((code >> 6) & 0x3F));
        append(0x80 | (code & 0x3F));
    }
    return encoded;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = FirstCharacter(text).length;
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

// The empty check is needed because on an empty text FirstCharacter reports length 0, which would
// equal the size 0.
bool IsOneCharacter(std::string_view text) {
    return !text.empty() && FirstCharacter(text).length == text.size();
}

// Each refused byte is replaced on its own and the walk moves on by one, so the next byte gets its
// own chance to start a sequence; a three-byte surrogate gives three U+FFFD.
std::string WithInvalidReplaced(std::string_view text) {
    std::string replaced;
    replaced.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = FirstCharacter(text).length;
        if (length == 0) {
            replaced += kReplacementCharacter;
            text.remove_prefix(1);
        } else {
            replaced += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return replaced;
}

// A refused byte still moves the walk on by one and counts as one character, so the loop always
// ends.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t length = FirstCharacter(text).length;
        text.remove_prefix(length == 0 ? 1 : length);
        ++count;
    }
    return count;
}

namespace {

// The code points of bytes 0x80 to 0xFF in Windows-1251; 0 for the unassigned 0x98.
constexpr char16_t kWindows1251High[128] = {
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0000,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
    // 0xC0 to 0xFF: А to я in alphabetical order.
    0x0410,
    0x0411,
    0x0412,
    0x0413,
    0x0414,
    0x0415,
    0x0416,
    0x0417,
    0x0418,
    0x0419,
    0x041A,
    0x041B,
    0x041C,
    0x041D,
    0x041E,
    0x041F,
    0x0420,
    0x0421,
    0x0422,
    0x0423,
    0x0424,
    0x0425,
    0x0426,
    0x0427,
    0x0428,
    0x0429,
    0x042A,
    0x042B,
    0x042C,
    0x042D,
    0x042E,
    0x042F,
    0x0430,
    0x0431,
    0x0432,
    0x0433,
    0x0434,
    0x0435,
    0x0436,
    0x0437,
    0x0438,
    0x0439,
    0x043A,
    0x043B,
    0x043C,
    0x043D,
    0x043E,
    0x043F,
    0x0440,
    0x0441,
    0x0442,
    0x0443,
    0x0444,
    0x0445,
    0x0446,
    0x0447,
    0x0448,
    0x0449,
    0x044A,
    0x044B,
    0x044C,
    0x044D,
    0x044E,
    0x044F,
};

// The last block moves by 0x50, from U+0400-040F to U+0450-045F, so 0x401 becomes 0x451; letters
// outside the three ranges are returned as they came.
char32_t LowerLetter(char32_t code) {
    if (code >= U'A' && code <= U'Z') {
        return code + 0x20;
    }
    if (code >= 0x0410 && code <= 0x042F) {  // А to Я
        return code + 0x20;
    }
    if (code >= 0x0400 && code <= 0x040F) {  // Ѐ to Џ, Ё among them
        return code + 0x50;
    }
    return code;
}

}  // namespace

// Bytes below 0x80 are copied as they are. Every other table entry lies below 0x10000 and encodes
// to two or three bytes, so the doubled reservation is only a starting capacity. The one zero
// entry sends its byte to U+FFFD.
std::string FromWindows1251(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            text += byte;
        } else if (const char16_t code = kWindows1251High[value - 0x80]; code != 0) {
            text += Encode(code);
        } else {
            text += kReplacementCharacter;
        }
    }
    return text;
}

// Unlike WithInvalidReplaced, this copies a byte that starts no sequence unchanged. A decoded code
// is a scalar value and LowerLetter keeps it one, so Encode never drops a character.
std::string FoldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        const Character character = FirstCharacter(text);
        if (character.length == 0) {
            folded += text.front();
            text.remove_prefix(1);
            continue;
        }
        folded += Encode(LowerLetter(character.code));
        text.remove_prefix(character.length);
    }
    return folded;
}

// Every three bytes become four characters. A last group of one byte gives two characters and
// "==", a last group of two bytes three and "=". For "M" (0x4D) the group is 0x4D0000, the indices
// are 19 and 16, and the result is "TQ==". Empty input gives empty output.
std::string Base64(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) {
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        if (left > 2) {
            group |= static_cast<unsigned char>(bytes[i + 2]);
        }
        encoded += kAlphabet[(group >> 18) & 0x3F];
        encoded += kAlphabet[(group >> 12) & 0x3F];
        encoded += left > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        encoded += left > 2 ? kAlphabet[group & 0x3F] : '=';
    }
    return encoded;
}

// A mark is exactly '{', one digit 1 to 9, '}', and its index is the digit less one. Anything else
// gets the out-of-range index values.size() and is copied a byte at a time. Filled("{2} of {1}",
// {"a", "b"}) gives "b of a", while "{0}", "{10}" and "{3}" with two values stay as written.
// Values go in as they are and are never scanned for marks.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool mark = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                          pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = mark ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            i += 2;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string AsciiLower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        c = AsciiLower(c);
    }
    return lowered;
}

}  // namespace zelta::text
