/*
 * Checks the store from extended to float and the division helper against exact bit patterns.
 * Values are built from raw exponent and significand bits with Extended::FromBits, so each
 * rounding edge is hit exactly. Store cases compare the stored float's bits. Fault cases run each
 * call through RaisedBy and compare the name and message of whatever it raised.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core/arithmetic.h"
#include "core_test_support.h"

namespace zelta {
namespace {

using detail::Divide;
using detail::StoreFloat;
using testing::IsFloat;
using testing::RaisedBy;

// Halfway between the float maximum and 2^128: the first value that rounds to infinity (ties go to even).
const Extended kOverflowMidpoint = Extended::FromBits(0x407E, 0xFFFFFF8000000000);
// This sits one step below the midpoint in the significand's last bit, so it rounds down to the
// float maximum instead of up to infinity.
const Extended kJustBelowOverflowMidpoint = Extended::FromBits(0x407E, 0xFFFFFF7FFFFFFFFF);
const Extended kInfinity = Extended::FromBits(0x7FFF, 0x8000000000000000);
// Storing a NaN raises an invalid operation rather than the overflow that infinity gives.
const Extended kNaN = Extended::FromBits(0xFFFF, 0xC000000000000000);

struct StoreCase {
    std::string_view name;
    Extended value;
    // The expected single-precision bit pattern of the stored result.
    std::uint32_t bits;
};

TEST(StoreFloat, RoundsToNearestEven) {
    const StoreCase cases[] = {
        {"0.1 rounds up", Extended::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD), 0x3DCCCCCD},
        {"a tie between two floats goes to the even one", Extended::FromBits(0x3FFF, 0x8000008000000000),
         0x3F800000},
        {"just below the midpoint stays at the float maximum", kJustBelowOverflowMidpoint, 0x7F7FFFFF},
        {"negative, just below the midpoint", -kJustBelowOverflowMidpoint, 0xFF7FFFFF},
        {"1e-50 is too small for a denormal and becomes 0 quietly",
         Extended::FromBits(0x3F58, 0xEF73D256A5C0F77D), 0x0},
        {"a denormal is kept", Extended::FromBits(0x3F6A, 0x8000000000000000), 0x00000001},
    };
    // SCOPED_TRACE labels any failed expectation with the case's name, so one loop still reports
    // each case on its own.
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsFloat(StoreFloat(c.value), c.bits, ""));
    }
}

struct FaultCase {
    std::string_view name;
    // A captureless lambda converts to this plain function pointer, so each case can sit in a
    // constant table and be handed to RaisedBy.
    Extended (*call)();
    // The exception name and message as RaisedBy reports them, or "nothing raised".
    std::string_view raised;
};

TEST(WorkingArithmetic, RaisesFaultsFoundInTheValues) {
    const FaultCase cases[] = {
        {"store at the overflow midpoint", [] { return Extended(StoreFloat(kOverflowMidpoint)); },
         "EOverflow: Floating point overflow"},
        {"store of a negative overflow", [] { return Extended(StoreFloat(-Extended(1e39))); },
         "EOverflow: Floating point overflow"},
        {"store of infinity", [] { return Extended(StoreFloat(kInfinity)); },
         "EOverflow: Floating point overflow"},
        {"store of a NaN", [] { return Extended(StoreFloat(kNaN)); },
         "EInvalidOp: Invalid floating point operation"},
        {"1 / 0", [] { return Divide(Extended(1), Extended()); },
         "EZeroDivide: Floating point division by zero"},
        {"-5 / -0", [] { return Divide(Extended(-5), -Extended()); },
         "EZeroDivide: Floating point division by zero"},
        {"0 / 0", [] { return Divide(Extended(), Extended()); },
         "EInvalidOp: Invalid floating point operation"},
        {"0 / 2 is no fault", [] { return Divide(Extended(), Extended(2)); }, "nothing raised"},
        {"a quotient that underflows is no fault",
         [] {
             // The quotient underflows, yet Divide reports no fault, while a zero divisor does.
             return Divide(Extended::FromBits(0x0001, 0x8000000000000000),
                           Extended::FromBits(0x7FFE, 1ull << 63));
         },
         "nothing raised"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RaisedBy(c.call), c.raised);
    }
}

}  // namespace
}  // namespace zelta
