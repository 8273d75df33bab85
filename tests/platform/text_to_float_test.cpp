#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/number_text.h"
#include "tests/platform/comma_locale.h"

namespace zelta {
namespace {

// An expected value: a number a double holds exactly, or the exact extended value written as a hexadecimal
// figure ("0xc.ccccccccccccccdp-7", as printed for an x87 long double), read here digit by digit so that the
// tables mean the same on every machine.
struct Expected {
    Expected(double exact) : value(exact) {}
    Expected(const char* hexadecimal) : value(FromHexadecimal(hexadecimal)) {}

    static Extended FromHexadecimal(std::string_view text) {
        const bool negative = text.front() == '-';
        text.remove_prefix(negative ? 3 : 2);  // "-0x" or "0x"
        std::uint64_t digits = 0;
        int fractionDigits = 0;
        bool inFraction = false;
        std::size_t at = 0;
        for (; at < text.size() && text[at] != 'p'; ++at) {
            const char c = text[at];
            if (c == '.') {
                inFraction = true;
                continue;
            }
            EXPECT_EQ(digits >> 60, 0u) << "more hexadecimal digits than the mantissa holds: " << text;
            digits = digits * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
            fractionDigits += inFraction ? 1 : 0;
        }
        const int power = std::stoi(std::string(text.substr(at + 1)));
        if (digits == 0) {
            return negative ? -Extended() : Extended();
        }
        const int shift = std::countl_zero(digits);
        std::uint64_t mantissa = digits << shift;
        int biased = 16383 + (63 - shift) + power - 4 * fractionDigits;
        if (biased <= 0) {  // a denormal: the exact value shifted into the fixed exponent
            mantissa >>= 1 - biased;
            biased = 0;
        }
        return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), mantissa);
    }

    Extended value;
};

std::string Describe(Extended value) {
    char text[40];
    std::snprintf(text, sizeof text, "[%04x %016llx]", static_cast<unsigned>(value.SignAndExponent()),
                  static_cast<unsigned long long>(value.Mantissa()));
    return text;
}

// A zero may come back with either sign; every other value must be the expected one bit for bit.
::testing::AssertionResult SameValue(Extended actual, Expected expected) {
    const bool same = expected.value == Extended()
                          ? actual == Extended()
                          : actual.SignAndExponent() == expected.value.SignAndExponent() &&
                                actual.Mantissa() == expected.value.Mantissa();
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << Describe(actual) << ", expected " << Describe(expected.value);
}

struct Reading {
    const char* text;
    Expected expected;
};

// Resistance and length fields with the comma as decimal separator.
const Reading kCommaReadings[] = {
    // The shapes the fields allow.
    {"0", 0.0},
    {"7", 7.0},
    {"+7", 7.0},
    {"-7,25", -7.25},
    {"  7  ", 7.0},
    {",", 0.0},
    {"-,", 0.0},
    {"5,", 5.0},
    {",5", 0.5},
    {"5e", 5.0},
    {"5E+", 5.0},
    {"5e- ", 5.0},
    {",e7", 0.0},
    {"12,5E1", 125.0},
    {"1250e-2", 12.5},
    {"000000000000000000000000000012,5", 12.5},
    {"0,0000000000000000000000000125e27", 12.5},
    {"1e0000000000000000003", 1000.0},
    {"1e0500", "0xf.9b2ff649b8695d7p+1657"},  // the exponent reaches 500 with its last digit
    // Rounded once, to nearest: the fraction digits are not summed up one by one.
    {"0,1", "0xc.ccccccccccccccdp-7"},
    {"1e-1", "0xc.ccccccccccccccdp-7"},
    {"0,3", "0x9.99999999999999ap-5"},
    {"0,3333333333333333333333333333333333333333", "0xa.aaaaaaaaaaaaaabp-5"},
    {"123456789012345678901234567890", "0xc.77487fb61b9f077p+93"},
    // 64 significand bits: 2^63 - 1 and 2^64 - 1 are exact, 2^64 + 1 and 2^64 + 3 are ties rounded to even.
    {"9223372036854775807", "0xf.ffffffffffffffep+59"},
    {"18446744073709551615", "0xf.fffffffffffffffp+60"},
    {"18446744073709551617", "0x8p+61"},
    {"18446744073709551619", "0x8.000000000000002p+61"},
    // 1 + 2^-64 is a tie (down to even), a digit far behind it decides upwards; 1 + 3 * 2^-64 ties up to
    // even.
    {"1,0000000000000000000542101086242752217003726400434970855712890625", 1.0},
    {"1,00000000000000000005421010862427522170037264004349708557128906250000000000000001",
     "0x8.000000000000001p-3"},
    {"1,0000000000000000001626303258728256651011179201304912567138671875", "0x8.000000000000002p-3"},
    // 19 digits at exponents where scaling by a computed power of ten loses the last bit.
    {"1234567890123456789e4900", "0xb.aeed3b03717d5c1p+16334"},
    {"1234567890123456789e-4940", "0xd.ade7003176d02a9p-16354"},
    {"9999999999999999999e-4950", "0xb.e5b66ecbce0b7bp-16384"},
    {"1e499", "0xc.7c265ea160544acp+1654"},
    {"1e-499", "0xa.40990a804d2811fp-1661"},
    {"1e1000", "0xf.38db1f9dd3dac05p+3318"},
    {"1e-1000", "0x8.68a9188a89e1467p-3325"},
    // The ends of the extended range.
    {"1e4932", "0xd.72cb2a95c7ef6cdp+16380"},
    {"1,18973149535723176502e4932", "0xf.fffffffffffffffp+16380"},
    {"1,18973149535723176505351158982e4932", "0xf.fffffffffffffffp+16380"},  // just below the tie to infinity
    {"0,0001e4935", "0xa.c23c22116cbf8a4p+16377"},
    {"3,3621031431120935063e-4932", "0x8p-16385"},  // the smallest normal value
    {"100000e-4936", "0xb.e5b66ecbce0b7b1p-16384"},
    // Too small for the range reads 0, the values below the smallest normal included.
    {"1e-4940", 0.0},
    {"1e-4999", 0.0},
    {"-1e-4999", 0.0},
    {"0e4999", 0.0},
};

TEST(TextToFloat, ReadsEveryAcceptedShapeToTheNearestValue) {
    for (const Reading& reading : kCommaReadings) {
        SCOPED_TRACE(reading.text);
        EXPECT_TRUE(SameValue(TextToFloat(reading.text, ","), reading.expected));
    }
}

// The exact decimal value of 2^-power, as "0,000...d", its digits those of 5^power.
std::string ExactPowerOfHalf(int power) {
    std::vector<std::uint32_t> limbs{1};  // 5^power in limbs of nine decimal digits
    for (int i = 0; i < power; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
            limb = static_cast<std::uint32_t>(product % 1000000000);
            carry = product / 1000000000;
        }
        if (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        digits += std::string(9 - limb.size(), '0') + limb;
    }
    return "0," + std::string(static_cast<std::size_t>(power) - digits.size(), '0') + digits;
}

// Written out exactly, the smallest normal value reads as itself, while a denormal - within the decimal
// magnitudes of the normal range, and with nothing to round - still reads as 0.
TEST(TextToFloat, ReadsTheExactValueOfADenormalAsZero) {
    EXPECT_TRUE(SameValue(TextToFloat(ExactPowerOfHalf(16382), ","), "0x8p-16385"));
    EXPECT_TRUE(SameValue(TextToFloat(ExactPowerOfHalf(16383), ","), 0.0));
}

TEST(TextToFloat, KeepsTheSignOfANegativeNumber) {
    EXPECT_TRUE(TextToFloat("-0,5", ",").SignBit());
    EXPECT_FALSE(TextToFloat("+0,5", ",").SignBit());
}

std::string ConversionMessage(const std::string& text, std::string_view separator) {
    try {
        TextToFloat(text, separator);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "(converted)";
}

TEST(TextToFloat, RefusesEverythingElseQuotingTheWholeText) {
    const char* const refused[] = {
        "",
        " ",
        "-",
        "+",
        "e5",
        "E5",
        "-e5",
        "1 2",
        "- 5",
        "--5",
        "+-5",
        "1,5,",
        "1,,5",
        "1e5e",
        "1e5 5",
        "1 e5",
        "1e+-5",
        "1e5,",
        "1.5",  // a full stop is no separator when the comma is
        "\t5",
        "5\t",
        "5\xC2\xA0",  // a no-break space is no blank
        ("\xC2\xA0"
         "5"),  // split so that the escape ends before the digit
        "0x10",
        "inf",
        "INF",
        "nan",
        "1_000",
        "5m",
        "\xD9\xA1",  // an Arabic-Indic digit one
        "1e5000",    // a digit left once the exponent reached 500
        "1e-5000",
        "0e5000",
        "1e9999",
        "1e4999",  // beyond the range
        "1e4933",
        "2e4932",
        "-2e4932",
        "1,18973149535723176505351158983e4932",  // just above the tie to infinity
        "0,1e4934",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ConversionMessage(text, ","),
                  std::string("'") + text + "' is not a valid floating point value");
    }
}

TEST(TextToFloat, MessageKeepsBlanksAndTheEmptyText) {
    EXPECT_EQ(ConversionMessage("", ","), "'' is not a valid floating point value");
    EXPECT_EQ(ConversionMessage("  1 2 ", ","), "'  1 2 ' is not a valid floating point value");
    EXPECT_THROW(TextToFloat("x", ","), Exception);
}

struct SeparatorReading {
    const char* text;
    const char* separator;
    Expected expected;
};

TEST(TextToFloat, TakesAnySingleCharacterAsDecimalSeparator) {
    const SeparatorReading readings[] = {
        {"1.5", ".", 1.5},
        {".", ".", 0.0},
        {"2?25", "?", 2.25},
        {"?5", "?", 0.5},
        {"3\xD9\xAB"
         "5",
         "\xD9\xAB", 3.5},  // U+066B, two bytes
        {"4\xE2\x82\xAC"
         "75",
         "\xE2\x82\xAC", 4.75},  // U+20AC, three bytes
        {"\xE2\x82\xAC", "\xE2\x82\xAC", 0.0},
    };
    for (const SeparatorReading& reading : readings) {
        SCOPED_TRACE(reading.text);
        EXPECT_TRUE(SameValue(TextToFloat(reading.text, reading.separator), reading.expected));
    }

    const std::pair<const char*, const char*> refused[] = {
        {"1,5", "."},
        {"2.25", "?"},
        {"3\xD9"
         "5",
         "\xD9\xAB"},  // only the first byte of the separator
        {"3\xD9\xAC"
         "5",
         "\xD9\xAB"},  // another character with the same first byte
        {"4\xE2\x82"
         "75",
         "\xE2\x82\xAC"},
    };
    for (const auto& [text, separator] : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ConversionMessage(text, separator),
                  std::string("'") + text + "' is not a valid floating point value");
    }
}

// The window's toolkit switches the C library to the user's locale at start-up; a comma there must not change
// how a field is read. Runs only where such a locale is installed.
TEST(TextToFloat, IgnoresTheProcessLocale) {
    const test::CommaLocale locale;
    if (locale.Name().empty()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_TRUE(SameValue(TextToFloat("0.1", "."), "0xc.ccccccccccccccdp-7")) << locale.Name();
    EXPECT_TRUE(SameValue(TextToFloat("0,1", ","), "0xc.ccccccccccccccdp-7")) << locale.Name();
    EXPECT_EQ(ConversionMessage("0.1", ","), "'0.1' is not a valid floating point value") << locale.Name();
}

// A field holds at most 32767 characters; the longest texts are read exactly, the digits far behind the
// first still deciding a tie. How long they take is the click benchmark's to measure (pasted texts).
TEST(TextToFloat, LongestTextsAreReadExactly) {
    constexpr std::size_t kLongest = 32767;
    const std::string tie = "1,0000000000000000000542101086242752217003726400434970855712890625";

    std::string aboveTie = tie + std::string(kLongest - tie.size() - 1, '0') + "1";
    std::string thirds = "0," + std::string(kLongest - 2, '3');
    std::string zeros = "-0," + std::string(kLongest - 3, '0');
    std::string tooLarge(kLongest, '9');
    std::string badEnd = std::string(kLongest - 1, '4') + "x";
    std::string tinyFraction = "0," + std::string(kLongest - 3, '0') + "7";
    ASSERT_EQ(aboveTie.size(), kLongest);
    ASSERT_EQ(tinyFraction.size(), kLongest);

    EXPECT_TRUE(SameValue(TextToFloat(aboveTie, ","), "0x8.000000000000001p-3"));
    EXPECT_TRUE(SameValue(TextToFloat(thirds, ","), "0xa.aaaaaaaaaaaaaabp-5"));
    EXPECT_TRUE(SameValue(TextToFloat(zeros, ","), 0.0));
    EXPECT_TRUE(SameValue(TextToFloat(tinyFraction, ","), 0.0));
    EXPECT_EQ(ConversionMessage(tooLarge, ","), "'" + tooLarge + "' is not a valid floating point value");
    EXPECT_EQ(ConversionMessage(badEnd, ","), "'" + badEnd + "' is not a valid floating point value");
}

}  // namespace
}  // namespace zelta
