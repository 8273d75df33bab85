#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/bit_cast.h"
#include "platform/number_text.h"
#include "tests/platform/comma_locale.h"

#ifndef __EMSCRIPTEN__
#include <charconv>
#endif

namespace zelta {
namespace {

TEST(ShortestDigits, WritesTheFewestDigitsThatReadBackInTheShorterForm) {
    const struct {
        std::uint32_t bits;
        std::string_view digits;
    } cases[] = {
        {0x3E99999A, "0.3"},      {0x4148000A, "12.50001"}, {0x45505555, "3333.3333"},
        {0x7B4097CE, "1e+36"},    {0x00000001, "1e-45"},    {0x80000000, "-0"},
        {0x00000000, "0"},        {0x3727C5AC, "1e-05"},    {0x38D1B717, "1e-04"},
        {0x47C35000, "1e+05"},    {0x4B189680, "1e+07"},    {0x7F7FFFFF, "3.4028235e+38"},
        {0xC1200000, "-10"},      {0x418B6FE2, "17.42963"}, {0x00800000, "1.1754944e-38"},
        {0x4C000000, "33554432"},  // written whole: as short as 33554430, and exact
        {0x3F800000, "1"},        {0x3DCCCCCD, "0.1"},      {0x4C800001, "67108872"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestDigits(BitCast<float>(c.bits)), c.digits) << std::hex << c.bits;
    }
}

// zelta7-calc runs in the user's numeric locale; its figures never follow it.
TEST(ShortestDigits, IgnoresTheProcessLocale) {
    const test::CommaLocale locale;
    if (locale.Name().empty()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(ShortestDigits(1.9090909f), "1.9090909") << locale.Name();
    EXPECT_EQ(FigureText(1.9090909f, {",", " "}), "1,9090909");
    EXPECT_EQ(ShortestDigits(1e-5f), "1e-05");
}

#ifndef __EMSCRIPTEN__
// Where the C++ library has the shortest form of a float, ours is the same text: every power of two (where
// the rounding interval is lopsided) and random floats of every exponent.
TEST(ShortestDigits, IsTheCppLibrarysShortestForm) {
    const auto same = [](float value) {
        char expected[64];
        const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        return ShortestDigits(value) == std::string(expected, end);
    };
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (const std::uint32_t mantissa : {0u, 1u, 0x7FFFFFu}) {
            const float value = BitCast<float>(exponent << 23 | mantissa);
            EXPECT_TRUE(same(value)) << value;
            EXPECT_TRUE(same(-value)) << value;
        }
    }
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFF);
    int differences = 0;
    for (int i = 0; i < 300000; ++i) {
        const float value = BitCast<float>(bits(random));
        if (!same(value)) {
            ++differences;
            ADD_FAILURE() << std::hexfloat << value;
            if (differences > 10) {
                break;
            }
        }
    }
}
#endif

}  // namespace
}  // namespace zelta
