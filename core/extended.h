#pragma once
// Extended: the program's own extended-precision number, the x87 format on every machine - sign, 15-bit
// exponent, 64-bit mantissa with an explicit integer bit; every operation rounds to nearest with ties to
// even, values below the smallest normal underflow gradually, values beyond the largest overflow to infinity;
// an invalid operation gives a NaN. It raises nothing: the calculations look at the values
// (core/arithmetic.h).
//
// Its definition is the software implementation in core/extended_soft.h. Where the compiler's long double is
// the x87 format the hardware backs the type instead, for speed; the differential test proves the two give
// the same bits. Defining ZELTA_SOFT_EXTENDED=1 (the CMake option of that name) selects the software one on
// any machine.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/extended_soft.h"

#if !(defined(ZELTA_SOFT_EXTENDED) && ZELTA_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && \
    defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && !defined(_MSC_VER)
#define ZELTA_EXTENDED_ON_X87 1
#else
#define ZELTA_EXTENDED_ON_X87 0
#endif

namespace zelta {

class Extended {
public:
    constexpr Extended() = default;  // +0

    // Exact widening.
    explicit Extended(float value) : Extended(FromValue(value)) {}
    explicit Extended(double value) : Extended(FromValue(value)) {}
    explicit Extended(std::int64_t value) : Extended(FromValue(value)) {}
    explicit Extended(std::uint64_t value) : Extended(FromValue(value)) {}
    explicit Extended(int value) : Extended(static_cast<std::int64_t>(value)) {}

    // The value with these bits; SignAndExponent holds the sign in its top bit.
    static Extended FromBits(std::uint16_t signAndExponent, std::uint64_t mantissa) {
        return FromSoft({signAndExponent, mantissa});
    }
    std::uint16_t SignAndExponent() const { return ToSoft().signAndExponent; }
    std::uint64_t Mantissa() const { return ToSoft().mantissa; }

    // Rounded to nearest even; beyond the range an infinity, below it a denormal or zero.
    float ToFloat() const;
    double ToDouble() const;

    bool SignBit() const { return (SignAndExponent() & 0x8000) != 0; }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator-(Extended a);
    Extended& operator+=(Extended b) { return *this = *this + b; }

    // IEEE comparisons: a NaN compares unequal to everything, +0 equals -0.
    friend bool operator==(Extended a, Extended b);
    friend bool operator<(Extended a, Extended b);
    friend bool operator<=(Extended a, Extended b);
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator>=(Extended a, Extended b) { return b <= a; }

#if ZELTA_EXTENDED_ON_X87
    // The hardware value, for code that must meet the x87 directly (the differential test and benchmarks).
    explicit Extended(long double value) : value_(value) {}
#endif

private:
    template <class T>
    static Extended FromValue(T value);
    static Extended FromSoft(soft::Bits bits);
    soft::Bits ToSoft() const;

#if ZELTA_EXTENDED_ON_X87
    long double value_ = 0.0L;
#else
    soft::Bits bits_;
#endif
};

#if ZELTA_EXTENDED_ON_X87

// The ten bytes of the x87 value; the rest of a long double is padding and is kept zero.
inline Extended Extended::FromSoft(soft::Bits bits) {
    long double value = 0.0L;
    std::memcpy(&value, &bits.mantissa, sizeof bits.mantissa);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof bits.mantissa, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return Extended(value);
}
inline soft::Bits Extended::ToSoft() const {
    soft::Bits bits;
    std::memcpy(&bits.mantissa, &value_, sizeof bits.mantissa);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value_) + sizeof bits.mantissa,
                sizeof bits.signAndExponent);
    return bits;
}
template <class T>
inline Extended Extended::FromValue(T value) {
    return Extended(static_cast<long double>(value));
}
inline float Extended::ToFloat() const {
    return static_cast<float>(value_);
}
inline double Extended::ToDouble() const {
    return static_cast<double>(value_);
}
inline Extended operator+(Extended a, Extended b) {
    return Extended(a.value_ + b.value_);
}
inline Extended operator-(Extended a, Extended b) {
    return Extended(a.value_ - b.value_);
}
inline Extended operator*(Extended a, Extended b) {
    return Extended(a.value_ * b.value_);
}
inline Extended operator/(Extended a, Extended b) {
    return Extended(a.value_ / b.value_);
}
inline Extended operator-(Extended a) {
    return Extended(-a.value_);
}
inline bool operator==(Extended a, Extended b) {
    return a.value_ == b.value_;
}
inline bool operator<(Extended a, Extended b) {
    return a.value_ < b.value_;
}
inline bool operator<=(Extended a, Extended b) {
    return a.value_ <= b.value_;
}

#else

inline Extended Extended::FromSoft(soft::Bits bits) {
    Extended e;
    e.bits_ = bits;
    return e;
}
inline soft::Bits Extended::ToSoft() const {
    return bits_;
}
template <class T>
inline Extended Extended::FromValue(T value) {
    if constexpr (sizeof(T) == 4) {
        return FromSoft(soft::FromFloat(value));
    } else if constexpr (std::is_same_v<T, double>) {
        return FromSoft(soft::FromDouble(value));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return FromSoft(soft::FromInt64(value));
    } else {
        return FromSoft(soft::FromUint64(value));
    }
}
inline float Extended::ToFloat() const {
    return soft::ToFloat(bits_);
}
inline double Extended::ToDouble() const {
    return soft::ToDouble(bits_);
}
inline Extended operator+(Extended a, Extended b) {
    return Extended::FromSoft(soft::Add(a.bits_, b.bits_));
}
inline Extended operator-(Extended a, Extended b) {
    return Extended::FromSoft(soft::Subtract(a.bits_, b.bits_));
}
inline Extended operator*(Extended a, Extended b) {
    return Extended::FromSoft(soft::Multiply(a.bits_, b.bits_));
}
inline Extended operator/(Extended a, Extended b) {
    return Extended::FromSoft(soft::Divide(a.bits_, b.bits_));
}
inline Extended operator-(Extended a) {
    return Extended::FromSoft(soft::Negate(a.bits_));
}
inline bool operator==(Extended a, Extended b) {
    return soft::Compare(a.bits_, b.bits_) == soft::Order::kEqual;
}
inline bool operator<(Extended a, Extended b) {
    return soft::Compare(a.bits_, b.bits_) == soft::Order::kLess;
}
inline bool operator<=(Extended a, Extended b) {
    const soft::Order order = soft::Compare(a.bits_, b.bits_);
    return order == soft::Order::kLess || order == soft::Order::kEqual;
}

#endif

}  // namespace zelta
