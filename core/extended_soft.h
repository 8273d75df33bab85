#pragma once
// The extended-precision number worked out in integers: the x87 format (sign, 15-bit exponent, 64-bit
// mantissa with an explicit integer bit), round to nearest even, gradual underflow, overflow to infinity.
// This is the definition of the program's arithmetic on every machine; where the hardware has the same
// format, Extended may use it instead (core/extended.h), and the differential test holds the two to the same
// bits.
//
// Encodings the x87 itself never produces are read as it reads them: a zero exponent with the integer bit
// set (a pseudo-denormal) counts at the smallest normal exponent; a non-zero exponent without the integer
// bit (an unnormal, a pseudo-infinity or pseudo-NaN) is an invalid operand and gives the default NaN.
// A NaN operand comes back quiet; of two NaNs a quiet one wins over a signalling one, then the larger
// mantissa, then the positive sign.

#include <cstdint>

namespace zelta::soft {

struct Bits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t mantissa = 0;

    friend constexpr bool operator==(const Bits&, const Bits&) = default;
};

Bits Add(Bits a, Bits b);
Bits Subtract(Bits a, Bits b);
Bits Multiply(Bits a, Bits b);
Bits Divide(Bits a, Bits b);
constexpr Bits Negate(Bits a) {
    return {static_cast<std::uint16_t>(a.signAndExponent ^ 0x8000u), a.mantissa};
}

// IEEE comparison: a NaN is unordered with everything, +0 equals -0.
enum class Order { kLess, kEqual, kGreater, kUnordered };
Order Compare(Bits a, Bits b);

// Exact widening.
Bits FromFloat(float value);
Bits FromDouble(double value);
Bits FromInt64(std::int64_t value);
Bits FromUint64(std::uint64_t value);

// Rounded to nearest even, gradual underflow, overflow to infinity; a NaN keeps its sign and the top of its
// payload.
float ToFloat(Bits a);
double ToDouble(Bits a);

bool IsNaN(Bits a);
bool IsInfinite(Bits a);

}  // namespace zelta::soft
