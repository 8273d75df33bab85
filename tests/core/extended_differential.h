#pragma once
// The software extended number against the x87 itself, on operands steered to the edges where rounding,
// underflow and overflow decide the bits. Shared by the differential test and the fuzz target.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/bit_cast.h"
#include "core/extended_soft.h"

namespace zelta::differential {

inline long double ToX87(soft::Bits bits) {
    long double value = 0.0L;
    std::memcpy(&value, &bits.mantissa, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signAndExponent, 2);
    return value;
}

inline soft::Bits FromX87(long double value) {
    soft::Bits bits;
    std::memcpy(&bits.mantissa, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

inline std::string Describe(soft::Bits bits) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", static_cast<unsigned>(bits.signAndExponent),
                  static_cast<unsigned long long>(bits.mantissa));
    return text;
}

// The kinds of operation compared, each counted on its own.
enum Kind {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kCompare,
    kToFloat,
    kToDouble,
    kFromFloat,
    kFromDouble,
    kFromInt64,
    kKindCount
};
inline constexpr const char* kKindNames[kKindCount] = {"add",         "subtract",  "multiply",  "divide",
                                                       "compare",     "to float",  "to double", "from float",
                                                       "from double", "from int64"};

// A source of raw 64-bit words: a random generator or a fuzzer's bytes.
template <class Words>
class Steered {
public:
    explicit Steered(Words& words) : words_(words) {}

    // A canonical x87 value (zero, denormal, normal, infinity or NaN), its exponent and mantissa drawn from
    // the places where results change character; near is an exponent to stay close to, for alignment,
    // cancellation and carries.
    soft::Bits Operand(int near) {
        const std::uint64_t choice = words_();
        const std::uint64_t random = words_();
        int exponent = 0;
        switch (choice % 12) {
            case 0:
                exponent = 0;
                break;  // denormal or zero
            case 1:
                exponent = 1 + static_cast<int>(random % 70);
                break;  // bottom of the range
            case 2:
                exponent = 0x7FFE - static_cast<int>(random % 70);
                break;  // top of the range
            case 3:
                exponent = 0x3FFF - 100 + static_cast<int>(random % 200);
                break;  // around 1
            case 4:
            case 5:
            case 6:
                exponent = near - 70 + static_cast<int>(random % 141);
                break;  // near the other operand
            case 7:
                exponent = 0x7FFF;
                break;  // infinity or NaN
            case 8:
                exponent = 0x3FFF - 16382 / 2 + static_cast<int>(random % 200) - 100;
                break;  // squares
            case 9:
                exponent = 0x3FFF + 16383 / 2 + static_cast<int>(random % 200) - 100;
                break;  // underflow
            default:
                exponent = 1 + static_cast<int>(random % 0x7FFE);
                break;
        }
        if (exponent < 0 || exponent > 0x7FFF) {
            exponent = 1 + static_cast<int>(random % 0x7FFE);
        }
        std::uint64_t mantissa = Mantissa(choice >> 8);
        if (exponent == 0x7FFF) {
            // Mostly infinity; otherwise a NaN, quiet or signalling.
            mantissa =
                (choice >> 20) % 4 == 0 ? (mantissa | (std::uint64_t{1} << 63)) : std::uint64_t{1} << 63;
            if (mantissa << 1 == 0 && (choice >> 22) % 8 == 0) {
                mantissa |= 1;
            }
        } else if (exponent == 0) {
            mantissa &= ~(std::uint64_t{1} << 63);
            if ((choice >> 25) % 8 == 0) {
                mantissa = 0;
            }
        } else {
            mantissa |= std::uint64_t{1} << 63;
        }
        const bool negative = (choice >> 30) & 1;
        return {static_cast<std::uint16_t>(exponent | (negative ? 0x8000 : 0)), mantissa};
    }

    // Mantissas whose low bits sit at ties, just off them, or are random.
    std::uint64_t Mantissa(std::uint64_t choice) {
        const std::uint64_t random = words_();
        const int at = static_cast<int>((choice >> 4) % 64);
        switch (choice % 10) {
            case 0:
                return ~std::uint64_t{0};
            case 1:
                return std::uint64_t{1} << 63;
            case 2:
                return (std::uint64_t{1} << 63) | 1;
            case 3:
                return (std::uint64_t{1} << 63) | (std::uint64_t{1} << at);  // a tie somewhere
            case 4:
                return ~std::uint64_t{0} << at;  // a run of ones
            case 5:
                return random & (~std::uint64_t{0} << at);  // low zeros
            case 6:
                return random | ((std::uint64_t{1} << at) - 1);  // low ones
            case 7:
                return (std::uint64_t{1} << 63) | (random >> (1 + at % 63));  // few high bits
            default:
                return random;
        }
    }

    std::uint64_t Word() { return words_(); }

private:
    Words& words_;
};

struct Tally {
    std::uint64_t operations[kKindCount] = {};
    std::uint64_t disagreements[kKindCount] = {};
    int reported = 0;
};

// Counts a disagreement and reports the first few.
inline void Disagree(Kind kind, const std::string& detail, Tally& tally) {
    ++tally.disagreements[kind];
    if (tally.reported < 20) {
        ++tally.reported;
        std::fprintf(stderr, "%s: %s\n", kKindNames[kind], detail.c_str());
    }
}

// A value widened by the software number against the x87's widening of it.
template <class Value>
void CompareWidening(Kind kind, const std::string& what, soft::Bits mine, Value value, Tally& tally) {
    const soft::Bits hardware = FromX87(static_cast<long double>(value));
    if (mine != hardware) {
        Disagree(kind, what + ": soft " + Describe(mine) + ", x87 " + Describe(hardware), tally);
    }
}

// Runs one operation of the given kind on operands from the source; reports and counts a disagreement.
template <class Words>
void RunOne(Kind kind, Steered<Words>& source, Tally& tally) {
    ++tally.operations[kind];
    auto disagree = [&](const std::string& detail) { Disagree(kind, detail, tally); };
    switch (kind) {
        case kAdd:
        case kSubtract:
        case kMultiply:
        case kDivide:
        case kCompare: {
            const soft::Bits a = source.Operand(0x3FFF);
            // The second operand near the first, or near the exponent that puts a product or quotient at an
            // edge of the range.
            int near = a.signAndExponent & 0x7FFF;
            const std::uint64_t pick = source.Word() % 4;
            if (kind == kMultiply && pick == 0) {
                near = 0x3FFF + 1 - near;  // the product near the smallest normal
            } else if (kind == kMultiply && pick == 1) {
                near = 0x3FFF + 0x7FFE - near;  // near the largest
            } else if (kind == kDivide && pick == 0) {
                near = near + 0x3FFF - 1;
            } else if (kind == kDivide && pick == 1) {
                near = near + 0x3FFF - 0x7FFE;
            }
            const soft::Bits b = source.Operand(near);
            const long double x = ToX87(a);
            const long double y = ToX87(b);
            if (kind == kCompare) {
                const soft::Order order = soft::Compare(a, b);
                const soft::Order hardware = x < y    ? soft::Order::kLess
                                             : x == y ? soft::Order::kEqual
                                             : x > y  ? soft::Order::kGreater
                                                      : soft::Order::kUnordered;
                if (order != hardware) {
                    disagree(Describe(a) + " <=> " + Describe(b) + ": soft " +
                             std::to_string(static_cast<int>(order)) + ", x87 " +
                             std::to_string(static_cast<int>(hardware)));
                }
                return;
            }
            soft::Bits mine;
            long double theirs = 0.0L;
            const char* symbol = "";
            switch (kind) {
                case kAdd:
                    mine = soft::Add(a, b), theirs = x + y, symbol = " + ";
                    break;
                case kSubtract:
                    mine = soft::Subtract(a, b), theirs = x - y, symbol = " - ";
                    break;
                case kMultiply:
                    mine = soft::Multiply(a, b), theirs = x * y, symbol = " * ";
                    break;
                default:
                    mine = soft::Divide(a, b), theirs = x / y, symbol = " / ";
                    break;
            }
            const soft::Bits hardware = FromX87(theirs);
            if (mine != hardware) {
                disagree(Describe(a) + symbol + Describe(b) + ": soft " + Describe(mine) + ", x87 " +
                         Describe(hardware));
            }
            return;
        }
        case kToFloat:
        case kToDouble: {
            // Operands near the narrower format's range and precision.
            const int edge = source.Word() % 2 == 0 ? 0x3FFF - (kind == kToFloat ? 126 : 1022)
                                                    : 0x3FFF + (kind == kToFloat ? 127 : 1023);
            const soft::Bits a = source.Operand(edge);
            const long double x = ToX87(a);
            std::uint64_t mine = 0;
            std::uint64_t theirs = 0;
            if (kind == kToFloat) {
                mine = BitCast<std::uint32_t>(soft::ToFloat(a));
                theirs = BitCast<std::uint32_t>(static_cast<float>(x));
            } else {
                mine = BitCast<std::uint64_t>(soft::ToDouble(a));
                theirs = BitCast<std::uint64_t>(static_cast<double>(x));
            }
            if (mine != theirs) {
                disagree(Describe(a) + ": soft " + std::to_string(mine) + ", x87 " + std::to_string(theirs));
            }
            return;
        }
        case kFromFloat: {
            const auto word = static_cast<std::uint32_t>(source.Word());
            const float value = BitCast<float>(word);
            CompareWidening(kind, "float " + std::to_string(word), soft::FromFloat(value), value, tally);
            return;
        }
        case kFromDouble: {
            const std::uint64_t word = source.Word();
            const double value = BitCast<double>(word);
            CompareWidening(kind, "double " + std::to_string(word), soft::FromDouble(value), value, tally);
            return;
        }
        default: {
            // Any 64-bit pattern, -2^63 included; negated in unsigned arithmetic, where that is defined.
            const std::uint64_t magnitude = source.Mantissa(source.Word()) >> (source.Word() % 64);
            const auto signedValue =
                static_cast<std::int64_t>(source.Word() % 2 == 0 ? magnitude : std::uint64_t{0} - magnitude);
            CompareWidening(kind, "int64 " + std::to_string(signedValue), soft::FromInt64(signedValue),
                            signedValue, tally);
            return;
        }
    }
}

}  // namespace zelta::differential
