// Directed cases for the extended number at the edges of each operation: ties, sticky bits, both sides of the
// overflow threshold, exact and inexact underflow, and the constants the calculations use. Every case is
// checked on the software implementation and on Extended as this build has it.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "core/bit_cast.h"
#include "core/core.h"
#include "core/extended.h"
#include "core/extended_soft.h"

namespace zelta {
namespace {

// Prints the sign-and-exponent word and the mantissa in hex as [XXXX XXXXXXXXXXXXXXXX], 23
// characters plus the terminator, inside the buffer; it is the same form the tables below are
// written in, so a failing case can be matched to its row by eye.
std::string Describe(soft::Bits bits) {
    char text[32];
    std::snprintf(text, sizeof text, "[%04X %016llX]", static_cast<unsigned>(bits.signAndExponent),
                  static_cast<unsigned long long>(bits.mantissa));
    return text;
}

// Reads the two raw fields out of an Extended, so a result of the typed operators can be compared
// bit for bit with the software result and the table.
soft::Bits BitsOf(Extended value) {
    return {value.SignAndExponent(), value.Mantissa()};
}

// The inverse of BitsOf: builds the Extended operand for a table row straight from its raw fields,
// with no conversion that could round.
Extended FromBits(soft::Bits bits) {
    return Extended::FromBits(bits.signAndExponent, bits.mantissa);
}

::testing::AssertionResult Same(soft::Bits actual, soft::Bits expected) {
    // On failure both bit patterns are printed in the table's form, so the message shows exactly
    // which bits differ.
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << Describe(actual) << ", expected " << Describe(expected);
}

// One directed case: two operands written as raw fields and the bits the correctly rounded result
// must have. Reading a row: the exponent field is biased by 0x3FFF and the mantissa carries its
// leading bit explicitly, so {0x3FBF, 0x8000000000000000} is 2^(0x3FBF - 0x3FFF) = 2^-64. Added to
// 1, the exact sum sits halfway between 1 and 1 + 2^-63; the tie goes to the even mantissa, so the
// result is 1 again.
struct Operation {
    std::string_view name;
    // One of '+', '-', '*' and '/'; Soft and Typed both treat any other character as '/'.
    char op;
    soft::Bits a;
    soft::Bits b;
    soft::Bits result;
};

// clang-format off
const Operation kOperations[] = {
        {"1 + 2^-64 is a tie: down to the even 1", '+', {0x3FFF, 0x8000000000000000}, {0x3FBF, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}},
        {"(1 + 2^-63) + 2^-64 is a tie: up to the even 1 + 2^-62", '+', {0x3FFF, 0x8000000000000001}, {0x3FBF, 0x8000000000000000}, {0x3FFF, 0x8000000000000002}},
        {"1 + a hair over 2^-64: the sticky bit rounds up", '+', {0x3FFF, 0x8000000000000000}, {0x3FBF, 0x8000000000000001}, {0x3FFF, 0x8000000000000001}},
        {"1 + 2^-200: far below, stays 1", '+', {0x3FFF, 0x8000000000000000}, {0x3F37, 0x8000000000000000}, {0x3FFF, 0x8000000000000000}},
        {"(1 + 2^-63) - 1 cancels exactly", '-', {0x3FFF, 0x8000000000000001}, {0x3FFF, 0x8000000000000000}, {0x3FC0, 0x8000000000000000}},
        {"1 - (1 - 2^-64): the borrow reaches the bottom bit", '-', {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FBF, 0x8000000000000000}},
        {"2 - a hair under 2^-63: rounds back to 2", '-', {0x4000, 0x8000000000000000}, {0x3FC0, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0xFFFFFFFFFFFFFFFE}},
        {"x - x is +0", '-', {0xC005, 0xA000000000000000}, {0xC005, 0xA000000000000000}, {0x0000, 0x0000000000000000}},
        {"-0 + -0 is -0", '+', {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"+0 + -0 is +0", '+', {0x0000, 0x0000000000000000}, {0x8000, 0x0000000000000000}, {0x0000, 0x0000000000000000}},
        {"the largest + the largest overflows", '+', {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7FFF, 0x8000000000000000}},
        {"the largest + half its last place is a tie: up to infinity", '+', {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7FBE, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}},
        {"the largest + just under half its last place stays", '+', {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7FBD, 0xFFFFFFFFFFFFFFFF}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}},
        {"(2 - 2^-63) + (1 + 2^-62) carries out of the top onto a tie: to the even 3", '+', {0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000002}, {0x4000, 0xC000000000000000}},
        {"(2 - 2^-63) + (0.5 + 5 * 2^-64) carries, and the bit the half lost tips it up", '+', {0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0x8000000000000005}, {0x4000, 0xA000000000000001}},
        {"-(1 + 2^-63) - 2^-64 is a tie between negatives: to the even -(1 + 2^-62)", '-', {0xBFFF, 0x8000000000000001}, {0x3FBF, 0x8000000000000000}, {0xBFFF, 0x8000000000000002}},
        {"denormal + denormal is exact", '+', {0x0000, 0x0000000000000001}, {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0001, 0x8000000000000000}},
        {"denormal - smallest normal", '-', {0x0000, 0x0000000000000003}, {0x0001, 0x8000000000000000}, {0x8000, 0x7FFFFFFFFFFFFFFD}},
        {"+inf - +inf is invalid", '-', {0x7FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}, {0xFFFF, 0xC000000000000000}},
        {"(2^63+1)^2 one place below the normal range: only the sticky bit breaks the tie", '*', {0x2000, 0x8000000000000001}, {0x1FFF, 0x8000000000000001}, {0x0000, 0x4000000000000001}},
        {"(2^63+1)^2 two places below", '*', {0x2000, 0x8000000000000001}, {0x1FFE, 0x8000000000000001}, {0x0000, 0x2000000000000001}},
        {"(2^63+1)^2 at the smallest normal exponent", '*', {0x2000, 0x8000000000000001}, {0x2000, 0x8000000000000001}, {0x0001, 0x8000000000000002}},
        {"(2^63+1)^2 in the normal range: a tie broken by the sticky bit", '*', {0x3FFF, 0x8000000000000001}, {0x3FFF, 0x8000000000000001}, {0x3FFF, 0x8000000000000002}},
        {"exact underflow: 2^-16000 * 2^-445 is the smallest denormal", '*', {0x017F, 0x8000000000000000}, {0x3E42, 0x8000000000000000}, {0x0000, 0x0000000000000001}},
        {"half the smallest denormal is a tie: to 0", '*', {0x0000, 0x0000000000000001}, {0x3FFE, 0x8000000000000000}, {0x0000, 0x0000000000000000}},
        {"three quarters of the smallest denormal rounds up to it", '*', {0x0000, 0x0000000000000001}, {0x3FFE, 0xC000000000000000}, {0x0000, 0x0000000000000001}},
        {"a product that rounds up into the smallest normal", '*', {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x0001, 0xFFFFFFFFFFFFFFFD}},
        {"the largest * (1 + 2^-63) overflows", '*', {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000001}, {0x7FFF, 0x8000000000000000}},
        {"just under 2^16384 * 1 stays the largest", '*', {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000000}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}},
        {"0 * infinity is invalid", '*', {0x0000, 0x0000000000000000}, {0xFFFF, 0x8000000000000000}, {0xFFFF, 0xC000000000000000}},
        {"-0 * 5 is -0", '*', {0x8000, 0x0000000000000000}, {0x4001, 0xA000000000000000}, {0x8000, 0x0000000000000000}},
        {"1 / 3", '/', {0x3FFF, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
        {"2 / 3", '/', {0x4000, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
        {"the smallest normal / 3 is an inexact denormal", '/', {0x0001, 0x8000000000000000}, {0x4000, 0xC000000000000000}, {0x0000, 0x2AAAAAAAAAAAAAAB}},
        {"three smallest denormals / 2 is a tie: to the even 2", '/', {0x0000, 0x0000000000000003}, {0x4000, 0x8000000000000000}, {0x0000, 0x0000000000000002}},
        {"the smallest normal / 2 is an exact denormal", '/', {0x0001, 0x8000000000000000}, {0x4000, 0x8000000000000000}, {0x0000, 0x4000000000000000}},
        {"the largest / 0.5 overflows", '/', {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFE, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}},
        {"1 / -0 is -infinity", '/', {0x3FFF, 0x8000000000000000}, {0x8000, 0x0000000000000000}, {0xFFFF, 0x8000000000000000}},
        {"0 / 0 is invalid", '/', {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}, {0xFFFF, 0xC000000000000000}},
        {"5 / infinity is 0", '/', {0x4001, 0xA000000000000000}, {0x7FFF, 0x8000000000000000}, {0x0000, 0x0000000000000000}},
        {"a signalling NaN comes back quiet", '+', {0x7FFF, 0x8000000000000005}, {0x3FFF, 0x8000000000000000}, {0x7FFF, 0xC000000000000005}},
        {"of a signalling and a quiet NaN the quiet one", '*', {0x7FFF, 0xC000000000000007}, {0xFFFF, 0x8000000000000009}, {0x7FFF, 0xC000000000000007}},
    // The constants: the resistance scale times 10 ohm per km, the supply voltage less the nominal one, and
    // the chain's far-end voltage after one step of the double 0.1.
    {"0.001 * 10", '*', {0x3FF5, 0x83126E978D4FDF3B}, {0x4002, 0xA000000000000000}, {0x3FF8, 0xA3D70A3D70A3D70A}},
    {"30.1f - 30 is exact", '-', {0x4003, 0xF0CCCD0000000000}, {0x4003, 0xF000000000000000}, {0x3FFB, 0xCCCD000000000000}},
    {"10 + 0.1 as a double", '+', {0x4002, 0xA000000000000000}, {0x3FFB, 0xCCCCCCCCCCCCD000}, {0x4002, 0xA1999999999999A0}},
};
// clang-format on

soft::Bits Soft(char op, soft::Bits a, soft::Bits b) {
    // The default arm takes '/' and any unknown character, as Typed does, so both paths always run
    // the same operation for a row.
    switch (op) {
        case '+':
            return soft::Add(a, b);
        case '-':
            return soft::Subtract(a, b);
        case '*':
            return soft::Multiply(a, b);
        default:
            return soft::Divide(a, b);
    }
}

// The same dispatch through Extended's own operators, so the typed class is held to the same
// expected bits as the software functions.
Extended Typed(char op, Extended a, Extended b) {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        default:
            return a / b;
    }
}

// Each row is checked on both paths with EXPECT rather than ASSERT, so one wrong row is reported
// and the loop goes on; the trace attaches the row's name and operands to every failure inside the
// iteration.
TEST(Extended, RoundsEachOperationAtItsEdges) {
    for (const Operation& c : kOperations) {
        SCOPED_TRACE(std::string(c.name) + " " + Describe(c.a) + " " + c.op + " " + Describe(c.b));
        EXPECT_TRUE(Same(Soft(c.op, c.a, c.b), c.result)) << "software";
        EXPECT_TRUE(Same(BitsOf(Typed(c.op, FromBits(c.a), FromBits(c.b))), c.result)) << "Extended";
    }
}

// One value to narrow, with the float and double bits it must round to under
// round-to-nearest-even. In the first row the mantissa 0x8000008000000000 has bit 39 set just
// below the 24 bits a float keeps: exactly half a float's last place, so the tie goes to the even
// 1, 0x3F800000; a double keeps 53 bits and holds the value exactly, with fraction bit 28 set,
// 0x3FF0000010000000.
struct Narrowing {
    std::string_view name;
    soft::Bits value;
    std::uint32_t asFloat;
    std::uint64_t asDouble;
};

// clang-format off
const Narrowing kNarrowings[] = {
    {"1 + 2^-24 is a tie for a float: to the even 1", {0x3FFF, 0x8000008000000000}, 0x3F800000, 0x3FF0000010000000},
    {"1 + 3 * 2^-24 ties up to even", {0x3FFF, 0x8000018000000000}, 0x3F800002, 0x3FF0000030000000},
    {"a sticky bit past the tie rounds up", {0x3FFF, 0x8000008000000001}, 0x3F800001, 0x3FF0000010000000},
    {"the float overflow midpoint goes to infinity", {0x407E, 0xFFFFFF8000000000}, 0x7F800000, 0x47EFFFFFF0000000},
    {"just below it, the largest float", {0x407E, 0xFFFFFF7FFFFFFFFF}, 0x7F7FFFFF, 0x47EFFFFFF0000000},
    {"half the smallest float denormal is a tie: to 0", {0x3F69, 0x8000000000000000}, 0x00000000, 0x3690000000000000},
    {"a hair above it rounds up", {0x3F69, 0x8000000000000001}, 0x00000001, 0x3690000000000000},
    {"one and a half float denormals tie to two", {0x3F6A, 0xC000000000000000}, 0x00000002, 0x36A8000000000000},
    {"just under the smallest normal float rounds up to it", {0x3F81, 0xFFFFFF0000000000}, 0x00FFFFFF, 0x381FFFFFE0000000},
    {"the resistance scale 0.001", {0x3FF5, 0x83126E978D4FDF3B}, 0x3A83126F, 0x3F50624DD2F1A9FC},
    {"beyond the double range", {0x43FE, 0xFFFFFFFFFFFFFC00}, 0x7F800000, 0x7FF0000000000000},
    {"half the smallest double denormal ties to 0", {0x3BCC, 0x8000000000000000}, 0x00000000, 0x0000000000000000},
    {"one and a half double denormals tie to two", {0x3BCD, 0xC000000000000000}, 0x00000000, 0x0000000000000002},
    {"a NaN keeps its sign", {0xFFFF, 0xC000000000000123}, 0xFFC00000, 0xFFF8000000000000},
};
// clang-format on

TEST(Extended, RoundsToFloatAndDoubleToNearestEven) {
    // Results are compared as bit patterns rather than as float values, so a zero's sign and a
    // NaN's bits are checked too.
    for (const Narrowing& c : kNarrowings) {
        SCOPED_TRACE(std::string(c.name) + " " + Describe(c.value));
        EXPECT_EQ(BitCast<std::uint32_t>(soft::ToFloat(c.value)), c.asFloat) << "software";
        EXPECT_EQ(BitCast<std::uint64_t>(soft::ToDouble(c.value)), c.asDouble) << "software";
        // FromBits hands the typed path the very same value, so both paths must match the row and
        // therefore each other.
        EXPECT_EQ(BitCast<std::uint32_t>(FromBits(c.value).ToFloat()), c.asFloat) << "Extended";
        EXPECT_EQ(BitCast<std::uint64_t>(FromBits(c.value).ToDouble()), c.asDouble) << "Extended";
    }
}

TEST(Extended, WidensFloatsDoublesAndIntegersExactly) {
    // Each case holds what Extended's constructor and the matching soft function give for one
    // input, both computed while the array is built, and the bits both must equal.
    struct Widening {
        std::string_view name;
        Extended value;
        soft::Bits soft;
        soft::Bits expected;
    };
    // Widening has nothing to round: 30.1f has the 24-bit significand 0xF0CCCD, which lands at the
    // top of the 64-bit mantissa with 40 zero bits below, under exponent 0x4003, that is 2^4 for a
    // value between 16 and 32. For -2^63 the sign bit sits on top of the biased exponent 0x3FFF +
    // 63 = 0x403E, giving 0xC03E.
    const Widening cases[] = {
        {"30.1f", Extended(30.1f), soft::FromFloat(30.1f), {0x4003, 0xF0CCCD0000000000}},
        {"the smallest float denormal",
         Extended(BitCast<float>(1u)),
         soft::FromFloat(BitCast<float>(1u)),
         {0x3F6A, 0x8000000000000000}},
        {"-0.0f", Extended(-0.0f), soft::FromFloat(-0.0f), {0x8000, 0}},
        {"a signalling float NaN comes back quiet",
         Extended(BitCast<float>(0x7F800001u)),
         soft::FromFloat(BitCast<float>(0x7F800001u)),
         {0x7FFF, 0xC000010000000000}},
        {"the double 0.1", Extended(0.1), soft::FromDouble(0.1), {0x3FFB, 0xCCCCCCCCCCCCD000}},
        {"the largest double",
         Extended(std::numeric_limits<double>::max()),
         soft::FromDouble(std::numeric_limits<double>::max()),
         {0x43FE, 0xFFFFFFFFFFFFF800}},
        {"the smallest double denormal",
         Extended(BitCast<double>(std::uint64_t{1})),
         soft::FromDouble(BitCast<double>(std::uint64_t{1})),
         {0x3BCD, 0x8000000000000000}},
        {"-2^63",
         Extended(std::numeric_limits<std::int64_t>::min()),
         soft::FromInt64(std::numeric_limits<std::int64_t>::min()),
         {0xC03E, 0x8000000000000000}},
        {"2^64 - 1",
         Extended(std::numeric_limits<std::uint64_t>::max()),
         soft::FromUint64(std::numeric_limits<std::uint64_t>::max()),
         {0x403E, 0xFFFFFFFFFFFFFFFF}},
        {"0", Extended(0), soft::FromInt64(0), {0x0000, 0}},
    };
    // Only the name goes into the trace; Same prints the bits on failure.
    for (const Widening& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Same(c.soft, c.expected)) << "software";
        EXPECT_TRUE(Same(BitsOf(c.value), c.expected)) << "Extended";
    }
}

// Ordering as IEEE numbers: the two zeros equal, a NaN unordered against everything including
// itself, and denormals placed below the smallest normal on both sides of zero.
TEST(Extended, ComparesAsIeeeNumbers) {
    const Extended nan = Extended::FromBits(0xFFFF, 0xC000000000000000);
    const Extended denormal = Extended::FromBits(0x0000, 1);
    const Extended smallestNormal = Extended::FromBits(0x0001, 0x8000000000000000);
    const Extended one(1);
    // The default value and its negation are expected equal, and neither below the other.
    EXPECT_TRUE(Extended() == -Extended());
    EXPECT_FALSE(Extended() < -Extended());
    // Every comparison with a NaN is false, >= included, so >= is not the negation of <.
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < one);
    EXPECT_FALSE(nan >= one);
    // Crossing from exponent field 0 to 1, where the encoding changes form between neighbouring
    // magnitudes, checked for both signs.
    EXPECT_TRUE(denormal < smallestNormal);
    EXPECT_TRUE(-smallestNormal < -denormal);
    EXPECT_TRUE(-one < denormal);
    EXPECT_TRUE(one <= one);
    EXPECT_TRUE(Extended(2) > one);
    // soft::Compare returns an Order, so the unordered case shows directly instead of as every
    // operator returning false.
    EXPECT_EQ(soft::Compare(BitsOf(nan), BitsOf(one)), soft::Order::kUnordered);
    EXPECT_EQ(soft::Compare(BitsOf(-one), BitsOf(denormal)), soft::Order::kLess);
    EXPECT_EQ(soft::Compare({0x0000, 0}, {0x8000, 0}), soft::Order::kEqual);
    // A pseudo-denormal counts at the smallest normal exponent, an unnormal is no number.
    EXPECT_EQ(soft::Compare({0x0000, 0x8000000000000000}, BitsOf(smallestNormal)), soft::Order::kEqual);
    EXPECT_EQ(soft::Compare({0x3FFF, 0x4000000000000000}, BitsOf(one)), soft::Order::kUnordered);
}

// The scale is the extended value nearest 1/1000: with its mantissa M normalised and x = M * 2^e, that is
// |1000 * M - 2^-e| <= 500, half a unit in the last place scaled by 1000, worked in exact 128-bit integers.
TEST(Extended, ResistanceScaleIsTheExtendedNearestAThousandth) {
    // The constant's sign must be positive and its mantissa's top bit set, so that the unit in its
    // last place is exactly 2^e.
    const soft::Bits bits = BitsOf(ResistanceScale);
    ASSERT_EQ(bits.signAndExponent & 0x8000, 0);
    ASSERT_NE(bits.mantissa >> 63, 0u);  // normalised: the unit in the last place is 2^e
    // Removing the bias 16383 and the 63 fraction bits gives the exponent of the mantissa's lowest
    // bit. For 0.001 the field 0x3FF5 is 16373, so e = 16373 - 16383 - 63 = -73, and M is about
    // 2^73 / 1000.
    const int e = (bits.signAndExponent & 0x7FFF) - 16383 - 63;
    // With e strictly between -128 and -64, 2^-e has its one bit in the high word at shift -e -
    // 64, between 1 and 63; for e = -73 the shift is 9.
    ASSERT_LT(e, -64);
    ASSERT_GT(e, -128);
    // 1000 * M as a full 128-bit product, which for e = -73 lies near 2^73 and so needs the high
    // word.
    const soft::U128 thousandTimesM = soft::Mul64(bits.mantissa, 1000);
    const soft::U128 one{std::uint64_t{1} << (-e - 64), 0};  // 2^-e
    // Orders the two values so that their difference can be taken without a sign.
    const bool above =
        thousandTimesM.hi > one.hi || (thousandTimesM.hi == one.hi && thousandTimesM.lo >= one.lo);
    const soft::U128& larger = above ? thousandTimesM : one;
    const soft::U128& smaller = above ? one : thousandTimesM;
    // A 128-bit subtraction by hand: the high words lose the borrow out of the low words, and the
    // whole difference must fit in the low word and be at most 500. A high-word gap of 1 with a
    // borrow still gives 0, and then the wrapped low difference is the true one.
    const std::uint64_t borrow = larger.lo < smaller.lo ? 1 : 0;
    EXPECT_EQ(larger.hi - smaller.hi - borrow, 0u);
    EXPECT_LE(larger.lo - smaller.lo, 500u);
}

}  // namespace
}  // namespace zelta
