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

#include <bit>
#include <cstdint>
#include <utility>

#include "core/bit_cast.h"

namespace zelta::soft {

struct Bits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t mantissa = 0;

    friend constexpr bool operator==(const Bits&, const Bits&) = default;
};

constexpr Bits Negate(Bits a) {
    return {static_cast<std::uint16_t>(a.signAndExponent ^ 0x8000u), a.mantissa};
}

// IEEE comparison: a NaN is unordered with everything, +0 equals -0.
enum class Order { kLess, kEqual, kGreater, kUnordered };

// Defined inline below, so that the calculations' loops see through them:
//   Add, Subtract, Multiply, Divide, Compare;
//   FromFloat, FromDouble, FromInt64, FromUint64 (exact widening);
//   ToFloat, ToDouble (rounded to nearest even, gradual underflow, overflow to infinity; a NaN keeps its sign
//   and the top of its payload); IsNaN, IsInfinite.

inline bool IsNaN(Bits a);
inline bool IsInfinite(Bits a);

namespace internal {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;  // infinity and NaN
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr Bits kDefaultNaN{0xFFFF, kIntegerBit | kQuietBit};  // what an invalid operation gives

// ---- 128-bit unsigned helpers: the compiler's type where it has one, plain halves elsewhere ----

struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

inline U128 Mul64(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
#endif
}

// (hi:lo) / d with hi < d, so the quotient fits 64 bits; the remainder goes to *remainder.
inline std::uint64_t Div128(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t* remainder) {
#if defined(__x86_64__) && defined(__GNUC__)
    // The integer unit's own 128-by-64 division: the compiler's 128-bit division is a library call that
    // cannot know the quotient fits, and the quotient is on the way of every division of the calculations.
    std::uint64_t q = 0;
    std::uint64_t r = 0;
    __asm__("divq %[d]" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), [d] "rm"(d) : "cc");
    *remainder = r;
    return q;
#elif defined(__SIZEOF_INT128__)
    const unsigned __int128 n = (static_cast<unsigned __int128>(hi) << 64) | lo;
    const auto q = static_cast<std::uint64_t>(n / d);
    *remainder = lo - q * d;
    return q;
#else
    std::uint64_t q = 0;
    for (int i = 0; i < 64; ++i) {
        const bool carry = (hi >> 63) != 0;
        hi = (hi << 1) | (lo >> 63);
        lo <<= 1;
        q <<= 1;
        if (carry || hi >= d) {
            hi -= d;
            q |= 1;
        }
    }
    *remainder = hi;
    return q;
#endif
}

// Shifts right by count bits, any bit shifted out setting the lowest bit ("jamming"): the rounding still sees
// that something non-zero lies below.
inline U128 ShiftRightJam(U128 v, int count) {
    if (count <= 0) {
        return v;
    }
    if (count < 64) {
        const bool lost = (v.lo << (64 - count)) != 0;
        return {v.hi >> count, (v.hi << (64 - count)) | (v.lo >> count) | (lost ? 1u : 0u)};
    }
    if (count < 128) {
        const bool lost = v.lo != 0 || (count > 64 && (v.hi << (128 - count)) != 0);
        return {0, (count == 64 ? v.hi : v.hi >> (count - 64)) | (lost ? 1u : 0u)};
    }
    return {0, (v.hi | v.lo) != 0 ? 1u : 0u};
}

inline U128 ShiftLeft(U128 v, int count) {
    if (count <= 0) {
        return v;
    }
    if (count < 64) {
        return {(v.hi << count) | (v.lo >> (64 - count)), v.lo << count};
    }
    return {v.lo << (count - 64), 0};
}

// ---- unpacked form ----

struct Unpacked {
    bool negative;
    int exponent;  // biased; a denormal counts at 1
    std::uint64_t mantissa;
};

inline int BiasedExponent(Bits a) {
    return a.signAndExponent & 0x7FFF;
}
inline bool Negative(Bits a) {
    return (a.signAndExponent & 0x8000) != 0;
}
inline Bits Pack(bool negative, int biasedExponent, std::uint64_t mantissa) {
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent), mantissa};
}

inline Bits Infinity(bool negative) {
    return Pack(negative, kMaxExponent, kIntegerBit);
}
inline Bits Zero(bool negative) {
    return Pack(negative, 0, 0);
}

inline bool IsZero(Bits a) {
    return BiasedExponent(a) == 0 && a.mantissa == 0;
}
// A non-zero exponent without the integer bit: no value the x87 accepts.
inline bool IsInvalidEncoding(Bits a) {
    return BiasedExponent(a) != 0 && (a.mantissa & kIntegerBit) == 0;
}

// A finite, non-zero operand with its mantissa shifted up to the integer bit (exponent lowered to match; it
// may go to zero or below for a denormal).
inline Unpacked Normalised(Bits a) {
    Unpacked u{Negative(a), BiasedExponent(a), a.mantissa};
    if (u.exponent == 0) {
        u.exponent = 1;
    }
    const int shift = std::countl_zero(u.mantissa);
    u.mantissa <<= shift;
    u.exponent -= shift;
    return u;
}

// Rounds (mantissa + extra / 2^64) * 2^(exponent - bias - 63) to the format, the mantissa's top bit set or
// the whole value zero. The exponent may lie far outside the range: below it the value is first shifted into
// the denormal range (keeping a sticky bit), above it the result is infinite.
inline Bits RoundAndPack(bool negative, int exponent, std::uint64_t mantissa, std::uint64_t extra) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (exponent >= 1 && exponent < kMaxExponent - 1) {  // a normal result, even after a carry
        if (extra > kHalf || (extra == kHalf && (mantissa & 1) != 0)) {
            ++mantissa;
            if (mantissa == 0) {
                mantissa = kIntegerBit;
                ++exponent;
            }
        }
        return Pack(negative, exponent, mantissa);
    }
    if (exponent >= kMaxExponent) {
        return Infinity(negative);
    }
    if (exponent < 1) {
        const U128 shifted = ShiftRightJam({mantissa, extra}, 1 - exponent);
        mantissa = shifted.hi;
        extra = shifted.lo;
        exponent = 1;
    }
    if (extra > kHalf || (extra == kHalf && (mantissa & 1) != 0)) {
        ++mantissa;
        if (mantissa == 0) {  // carried out of the top: 2^64 is 2^63 one exponent up
            mantissa = kIntegerBit;
            ++exponent;
            if (exponent >= kMaxExponent) {
                return Infinity(negative);
            }
        }
    }
    // Without the integer bit the value is a denormal (or zero), written with the exponent 0.
    return Pack(negative, (mantissa & kIntegerBit) != 0 ? exponent : 0, mantissa);
}

// The result of an operation with a NaN operand, made quiet: of a quiet and a signalling NaN the quiet one,
// otherwise the larger mantissa, and of two equal mantissas the positive one.
inline Bits PropagateNaN(Bits a, Bits b) {
    Bits chosen = a;
    if (IsNaN(a) && IsNaN(b)) {
        const bool aQuiet = (a.mantissa & kQuietBit) != 0;
        const bool bQuiet = (b.mantissa & kQuietBit) != 0;
        if (aQuiet != bQuiet) {
            chosen = aQuiet ? a : b;
        } else if (a.mantissa != b.mantissa) {
            chosen = a.mantissa > b.mantissa ? a : b;
        } else {
            chosen = Negative(a) ? b : a;
        }
    } else if (IsNaN(b)) {
        chosen = b;
    }
    chosen.mantissa |= kQuietBit;
    return chosen;
}

inline int CountLeadingZeros(U128 v) {
    return v.hi != 0 ? std::countl_zero(v.hi) : 64 + std::countl_zero(v.lo);
}

// a + b for finite operands, with the signs given (b's flipped for a subtraction).
inline Bits AddFinite(bool aNegative, Bits a, bool bNegative, Bits b) {
    if (IsZero(a) && IsZero(b)) {
        return Zero(aNegative && bNegative);  // to nearest, +0 unless both are -0
    }
    if (IsZero(b)) {
        const Unpacked u = Normalised(a);
        return RoundAndPack(aNegative, u.exponent, u.mantissa, 0);
    }
    if (IsZero(a)) {
        const Unpacked u = Normalised(b);
        return RoundAndPack(bNegative, u.exponent, u.mantissa, 0);
    }
    Unpacked x = Normalised(a);
    x.negative = aNegative;
    Unpacked y = Normalised(b);
    y.negative = bNegative;
    if (y.exponent > x.exponent || (y.exponent == x.exponent && y.mantissa > x.mantissa)) {
        std::swap(x, y);
    }
    // Both mantissas with 62 guard bits below them; the smaller one aligned to the larger, the bits it loses
    // kept as a sticky bit.
    const U128 big{x.mantissa >> 2, x.mantissa << 62};
    const U128 small = ShiftRightJam({y.mantissa >> 2, y.mantissa << 62}, x.exponent - y.exponent);
    U128 sum;
    if (x.negative == y.negative) {
        sum.lo = big.lo + small.lo;
        sum.hi = big.hi + small.hi + (sum.lo < big.lo ? 1 : 0);
    } else {
        sum.lo = big.lo - small.lo;
        sum.hi = big.hi - small.hi - (big.lo < small.lo ? 1 : 0);
        if ((sum.hi | sum.lo) == 0) {
            return Zero(false);  // x - x is +0 when rounding to nearest
        }
    }
    const int leading = CountLeadingZeros(sum);
    const U128 normalised = ShiftLeft(sum, leading);
    return RoundAndPack(x.negative, x.exponent + 2 - leading, normalised.hi, normalised.lo);
}

inline Bits AddSigned(Bits a, bool bNegative, Bits b) {
    if (IsInvalidEncoding(a) || IsInvalidEncoding(b)) {
        return kDefaultNaN;
    }
    if (IsNaN(a) || IsNaN(b)) {
        return PropagateNaN(a, b);
    }
    const bool aNegative = Negative(a);
    if (IsInfinite(a) || IsInfinite(b)) {
        if (IsInfinite(a) && IsInfinite(b) && aNegative != bNegative) {
            return kDefaultNaN;
        }
        return IsInfinite(a) ? a : Infinity(bNegative);
    }
    return AddFinite(aNegative, a, bNegative, b);
}

template <int kPrecision, int kExponentBits>
inline std::uint64_t Narrow(Bits a) {
    constexpr std::uint64_t kAllOnes = (std::uint64_t{1} << kExponentBits) - 1;
    constexpr int kFraction = kPrecision - 1;
    constexpr std::uint64_t kInfinityBits = kAllOnes << kFraction;
    constexpr int kSmallestExponent = 2 - (1 << (kExponentBits - 1));  // of a normal value, unbiased
    const std::uint64_t sign = Negative(a) ? std::uint64_t{1} << (kPrecision + kExponentBits - 1) : 0;
    if (IsInvalidEncoding(a)) {
        a = kDefaultNaN;
    }
    if (IsNaN(a)) {
        const std::uint64_t payload = (a.mantissa << 1) >> (64 - kFraction);
        return sign | kInfinityBits | payload | (std::uint64_t{1} << (kFraction - 1));
    }
    if (IsInfinite(a)) {
        return sign | kInfinityBits;
    }
    if (IsZero(a)) {
        return sign;
    }
    const Unpacked u = Normalised(a);
    const int exponent = u.exponent - kBias;
    if (exponent > (1 << (kExponentBits - 1))) {
        return sign | kInfinityBits;
    }
    int keep = kPrecision;
    if (exponent < kSmallestExponent) {
        keep -= kSmallestExponent - exponent;
    }
    if (keep < 0) {
        return sign;  // below half the smallest denormal
    }
    const int shift = 64 - keep;
    std::uint64_t kept = shift == 64 ? 0 : u.mantissa >> shift;
    const bool roundBit = ((u.mantissa >> (shift - 1)) & 1) != 0;
    const bool below = shift > 1 && (u.mantissa << (65 - shift)) != 0;
    if (roundBit && (below || (kept & 1) != 0)) {
        ++kept;
    }
    // The kept bits carry the integer bit of a normal value into the exponent field, so a carry out of the
    // mantissa, or a denormal rounded up to the smallest normal, lands on the right exponent by itself.
    const std::uint64_t magnitude =
        (exponent >= kSmallestExponent ? static_cast<std::uint64_t>(exponent - kSmallestExponent) << kFraction
                                       : 0) +
        kept;
    return sign | (magnitude >= kInfinityBits ? kInfinityBits : magnitude);
}

template <int kPrecision, int kExponentBits>
inline Bits Widen(std::uint64_t bits) {
    constexpr int kFraction = kPrecision - 1;
    constexpr std::uint64_t kAllOnes = (std::uint64_t{1} << kExponentBits) - 1;
    constexpr int kNarrowBias = (1 << (kExponentBits - 1)) - 1;
    const bool negative = (bits >> (kPrecision + kExponentBits - 1)) != 0;
    const std::uint64_t field = (bits >> kFraction) & kAllOnes;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFraction) - 1);
    if (field == kAllOnes) {
        if (fraction == 0) {
            return Infinity(negative);
        }
        return Pack(negative, kMaxExponent, kIntegerBit | kQuietBit | (fraction << (64 - kPrecision)));
    }
    if (field == 0) {
        if (fraction == 0) {
            return Zero(negative);
        }
        const int shift = std::countl_zero(fraction);
        // fraction * 2^(1 - narrow bias - fraction bits), its top bit moved to the integer bit.
        return Pack(negative, kBias + (1 - kNarrowBias) - (shift - (64 - kPrecision)), fraction << shift);
    }
    return Pack(negative, static_cast<int>(field) - kNarrowBias + kBias,
                kIntegerBit | (fraction << (64 - kPrecision)));
}

// ---- the common case first: finite, normal operands and results ----

// A normal value: exponent 1 to 0x7FFE with the integer bit set.
inline bool IsNormal(Bits a) {
    return static_cast<unsigned>(BiasedExponent(a) - 1) < 0x7FFEu && (a.mantissa & kIntegerBit) != 0;
}

// a + b with the signs given, for normal operands less than 63 binary places apart: the aligned sum is exact
// in 128 bits, so it needs no sticky bit. Other operands take the general way.
inline Bits AddNormal(bool aNegative, Bits a, bool bNegative, Bits b) {
    int aExponent = BiasedExponent(a);
    int bExponent = BiasedExponent(b);
    if (bExponent > aExponent || (bExponent == aExponent && b.mantissa > a.mantissa)) {
        std::swap(a, b);
        std::swap(aNegative, bNegative);
        std::swap(aExponent, bExponent);
    }
    const int apart = aExponent - bExponent;
    if (aNegative == bNegative && apart < 64) {
        // Same signs: the sum of the mantissas in one word and what the smaller loses in the other, with no
        // cancellation to normalise after; a carry out of the top shifts both down by one place.
        std::uint64_t sum = a.mantissa + (b.mantissa >> apart);
        std::uint64_t below = (b.mantissa << (63 - apart)) << 1;
        if (sum < a.mantissa) {
            below = (sum << 63) | (below >> 1) | (below & 1);
            sum = (sum >> 1) | kIntegerBit;
            ++aExponent;
        }
        return RoundAndPack(aNegative, aExponent, sum, below);
    }
    if (apart > 62) {
        return AddFinite(aNegative, a, bNegative, b);
    }
#ifdef __SIZEOF_INT128__
    using Wide = unsigned __int128;
    const Wide big = static_cast<Wide>(a.mantissa) << 62;
    const Wide small = (static_cast<Wide>(b.mantissa) << 62) >> apart;
    Wide sum = aNegative == bNegative ? big + small : big - small;
    if (sum == 0) {
        return Zero(false);  // x - x is +0 when rounding to nearest
    }
    const auto high = static_cast<std::uint64_t>(sum >> 64);
    const int leading =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(sum));
    sum <<= leading;
    return RoundAndPack(aNegative, aExponent + 2 - leading, static_cast<std::uint64_t>(sum >> 64),
                        static_cast<std::uint64_t>(sum));
#else
    return AddFinite(aNegative, a, bNegative, b);
#endif
}

}  // namespace internal

using namespace internal;

inline bool IsNaN(Bits a) {
    return BiasedExponent(a) == kMaxExponent && (a.mantissa << 1) != 0;
}

inline bool IsInfinite(Bits a) {
    return BiasedExponent(a) == kMaxExponent && (a.mantissa << 1) == 0;
}

// a + b, b's sign given (flipped for a subtraction; a NaN keeps its own, as the x87 keeps it).
inline Bits AddWithSign(Bits a, bool bNegative, Bits b) {
    if (IsNormal(a)) {
        if (IsNormal(b)) {
            return AddNormal(Negative(a), a, bNegative, b);
        }
        if (IsZero(b)) {
            return a;  // x + 0 is x exactly
        }
    } else if (IsZero(a) && IsNormal(b)) {
        return Pack(bNegative, BiasedExponent(b), b.mantissa);
    }
    return AddSigned(a, bNegative, b);
}

inline Bits Add(Bits a, Bits b) {
    return AddWithSign(a, Negative(b), b);
}

inline Bits Subtract(Bits a, Bits b) {
    return AddWithSign(a, !Negative(b), b);
}

// The operands Multiply leaves to the general way: zeros against anything but a normal, denormals,
// infinities, NaNs and invalid encodings. Out of line, so that the common case inlines small.
[[gnu::noinline]] inline Bits MultiplyRare(Bits a, Bits b) {
    if (IsInvalidEncoding(a) || IsInvalidEncoding(b)) {
        return kDefaultNaN;
    }
    if (IsNaN(a) || IsNaN(b)) {
        return PropagateNaN(a, b);
    }
    const bool negative = Negative(a) != Negative(b);
    if (IsInfinite(a) || IsInfinite(b)) {
        if (IsZero(a) || IsZero(b)) {
            return kDefaultNaN;
        }
        return Infinity(negative);
    }
    if (IsZero(a) || IsZero(b)) {
        return Zero(negative);
    }
    const Unpacked x = Normalised(a);
    const Unpacked y = Normalised(b);
    U128 product = Mul64(x.mantissa, y.mantissa);
    int exponent = x.exponent + y.exponent - kBias + 1;
    if ((product.hi & kIntegerBit) == 0) {
        product = ShiftLeft(product, 1);
        --exponent;
    }
    return RoundAndPack(negative, exponent, product.hi, product.lo);
}

inline Bits Multiply(Bits a, Bits b) {
    if (IsNormal(a) && IsNormal(b)) {
        const bool negative = Negative(a) != Negative(b);
        U128 product = Mul64(a.mantissa, b.mantissa);
        int exponent = BiasedExponent(a) + BiasedExponent(b) - kBias + 1;
        if ((product.hi & kIntegerBit) == 0) {
            product = {(product.hi << 1) | (product.lo >> 63), product.lo << 1};
            --exponent;
        }
        return RoundAndPack(negative, exponent, product.hi, product.lo);
    }
    if ((IsZero(a) && IsNormal(b)) || (IsNormal(a) && IsZero(b))) {
        return Zero(Negative(a) != Negative(b));
    }
    return MultiplyRare(a, b);
}

// The quotient of two normalised operands' mantissas, taken into [2^63, 2^64) by shifting the dividend by 64
// bits, or by 63 when it is the larger: its 64 bits come from one division, the round bit and whether
// anything lies below it from the remainder.
inline Bits DivideMantissas(bool negative, int exponent, std::uint64_t dividend, std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    std::uint64_t quotient = 0;
    if (dividend < divisor) {
        quotient = Div128(dividend, 0, divisor, &remainder);
        --exponent;
    } else {
        quotient = Div128(dividend >> 1, dividend << 63, divisor, &remainder);
    }
    // The remainder is below the divisor; twice it against the divisor tells the first dropped bit.
    const bool roundBit = remainder >= divisor - remainder;  // 2 * remainder >= divisor, without overflow
    const bool below = roundBit ? remainder != divisor - remainder : remainder != 0;
    return RoundAndPack(negative, exponent, quotient,
                        (roundBit ? std::uint64_t{1} << 63 : 0) | (below ? 1 : 0));
}

// The operands Divide leaves to the general way: any but two normals. Out of line, so that the common case
// inlines small.
[[gnu::noinline]] inline Bits DivideRare(Bits a, Bits b) {
    const bool negative = Negative(a) != Negative(b);
    if (IsInvalidEncoding(a) || IsInvalidEncoding(b)) {
        return kDefaultNaN;
    }
    if (IsNaN(a) || IsNaN(b)) {
        return PropagateNaN(a, b);
    }
    if (IsInfinite(a)) {
        return IsInfinite(b) ? kDefaultNaN : Infinity(negative);
    }
    if (IsInfinite(b)) {
        return Zero(negative);
    }
    if (IsZero(b)) {
        return IsZero(a) ? kDefaultNaN : Infinity(negative);
    }
    if (IsZero(a)) {
        return Zero(negative);
    }
    const Unpacked x = Normalised(a);
    const Unpacked y = Normalised(b);
    return DivideMantissas(negative, x.exponent - y.exponent + kBias, x.mantissa, y.mantissa);
}

inline Bits Divide(Bits a, Bits b) {
    if (IsNormal(a) && IsNormal(b)) {
        return DivideMantissas(Negative(a) != Negative(b), BiasedExponent(a) - BiasedExponent(b) + kBias,
                               a.mantissa, b.mantissa);
    }
    return DivideRare(a, b);
}

inline Order Compare(Bits a, Bits b) {
    if (IsNormal(a) && IsNormal(b)) {
        if (Negative(a) != Negative(b)) {
            return Negative(a) ? Order::kLess : Order::kGreater;
        }
        if (a.signAndExponent == b.signAndExponent && a.mantissa == b.mantissa) {
            return Order::kEqual;
        }
        const bool magnitudeLess = BiasedExponent(a) != BiasedExponent(b)
                                       ? BiasedExponent(a) < BiasedExponent(b)
                                       : a.mantissa < b.mantissa;
        return magnitudeLess != Negative(a) ? Order::kLess : Order::kGreater;
    }
    if (IsNormal(a) && IsZero(b)) {
        return Negative(a) ? Order::kLess : Order::kGreater;
    }
    if (IsZero(a) && IsNormal(b)) {
        return Negative(b) ? Order::kGreater : Order::kLess;
    }
    if (IsNaN(a) || IsNaN(b) || IsInvalidEncoding(a) || IsInvalidEncoding(b)) {
        return Order::kUnordered;
    }
    if (IsZero(a) && IsZero(b)) {
        return Order::kEqual;
    }
    const bool aNegative = Negative(a);
    if (aNegative != Negative(b)) {
        return aNegative ? Order::kLess : Order::kGreater;
    }
    // Same sign: order the magnitudes, a denormal counting at the smallest normal exponent.
    const int aExponent = BiasedExponent(a) == 0 ? 1 : BiasedExponent(a);
    const int bExponent = BiasedExponent(b) == 0 ? 1 : BiasedExponent(b);
    Order magnitude = Order::kEqual;
    if (aExponent != bExponent) {
        magnitude = aExponent < bExponent ? Order::kLess : Order::kGreater;
    } else if (a.mantissa != b.mantissa) {
        magnitude = a.mantissa < b.mantissa ? Order::kLess : Order::kGreater;
    }
    if (aNegative && magnitude != Order::kEqual) {
        return magnitude == Order::kLess ? Order::kGreater : Order::kLess;
    }
    return magnitude;
}

inline Bits FromFloat(float value) {
    const auto bits = BitCast<std::uint32_t>(value);
    const std::uint32_t field = (bits >> 23) & 0xFF;
    if (field - 1 < 0xFEu) {  // a normal float
        return Pack((bits >> 31) != 0, static_cast<int>(field) - 127 + kBias,
                    kIntegerBit | (std::uint64_t{bits & 0x7FFFFF} << 40));
    }
    return Widen<24, 8>(bits);
}

inline Bits FromDouble(double value) {
    return Widen<53, 11>(BitCast<std::uint64_t>(value));
}

inline Bits FromUint64(std::uint64_t value) {
    if (value == 0) {
        return Zero(false);
    }
    const int shift = std::countl_zero(value);
    return Pack(false, kBias + 63 - shift, value << shift);
}

inline Bits FromInt64(std::int64_t value) {
    // The magnitude in unsigned arithmetic, so that the most negative value needs no special case.
    const auto magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Bits bits = FromUint64(magnitude);
    if (value < 0) {
        bits.signAndExponent |= 0x8000;
    }
    return bits;
}

inline float ToFloat(Bits a) {
    const int exponent = BiasedExponent(a) - kBias;
    if (exponent >= -126 && exponent <= 127 && (a.mantissa & kIntegerBit) != 0) {  // a normal float or beyond
        std::uint64_t kept = a.mantissa >> 40;
        const std::uint64_t dropped = a.mantissa & ((std::uint64_t{1} << 40) - 1);
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 39;
        if (dropped > kHalf || (dropped == kHalf && (kept & 1) != 0)) {
            ++kept;
        }
        // The integer bit carries into the exponent field, and a carry out of the mantissa with it.
        std::uint64_t magnitude = (static_cast<std::uint64_t>(exponent + 126) << 23) + kept;
        if (magnitude >= 0x7F800000) {
            magnitude = 0x7F800000;
        }
        return BitCast<float>(static_cast<std::uint32_t>(magnitude | (Negative(a) ? 0x80000000u : 0)));
    }
    return BitCast<float>(static_cast<std::uint32_t>(Narrow<24, 8>(a)));
}

inline double ToDouble(Bits a) {
    return BitCast<double>(Narrow<53, 11>(a));
}

}  // namespace zelta::soft
