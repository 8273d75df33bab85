#pragma once
// Helpers shared by the calculation core's tests: exact float comparison that prints the bits, and the
// error a call raised written as "<class>: <message>".

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/bit_cast.h"
#include "core/errors.h"
#include "core/extended.h"

namespace zelta::testing {

// A figure of a table as a field's text converts it: written as a plain number where a double holds it
// exactly ("10", "0.5"), otherwise as one of the constants below.
struct Figure {
    Figure(double figure) : value(figure) {}
    Figure(Extended figure) : value(figure) {}
    operator Extended() const { return value; }
    Extended value;
};

// Figures a double does not hold, as the conversion of their text gives them: the extended value nearest.
inline const Extended k3_4028235e41 = Extended::FromBits(0x4088, 0xF9FFFF2F6EEEC334);
inline const Extended k3_4028236e41 = Extended::FromBits(0x4088, 0xF9FFFFAAB15E6E96);
inline const Extended k3_5e41 = Extended::FromBits(0x4089, 0x8091D781B6B550C7);
inline const Extended k1e300 = Extended::FromBits(0x43E3, 0xBF21E44003ACDD2D);
inline const Extended k1e42 = Extended::FromBits(0x408A, 0xB7ABC627050305AE);
inline const Extended k1e39 = Extended::FromBits(0x4080, 0xBC143FA4E250EB31);
inline const Extended k3_5e38 = Extended::FromBits(0x407F, 0x83A7C6269E6BD7D6);
inline const Extended k50_00001 = Extended::FromBits(0x4004, 0xC800029F16B11C6D);

inline std::uint32_t Bits(float value) {
    return zelta::BitCast<std::uint32_t>(value);
}

inline std::string Describe(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g (bits 0x%08X)", static_cast<double>(value),
                  static_cast<unsigned>(Bits(value)));
    return text;
}

inline int SignificantDigits(std::string_view figure) {
    int digits = 0;
    bool leading = true;
    for (const char c : figure) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c < '0' || c > '9') {
            continue;
        }
        if (c == '0' && leading) {
            continue;
        }
        leading = false;
        ++digits;
    }
    return digits;
}

// The value has exactly the expected bits, and the figure quoted for it ("3333.33325", "110.0") is that value
// written to the figure's number of significant digits.
inline ::testing::AssertionResult IsFloat(float actual, std::uint32_t expectedBits, std::string_view figure) {
    if (Bits(actual) != expectedBits) {
        return ::testing::AssertionFailure() << "got " << Describe(actual) << ", expected "
                                             << Describe(zelta::BitCast<float>(expectedBits));
    }
    if (!figure.empty()) {
        char rounded[64];
        std::snprintf(rounded, sizeof rounded, "%.*g", SignificantDigits(figure),
                      static_cast<double>(actual));
        if (std::strtod(rounded, nullptr) != std::strtod(std::string(figure).c_str(), nullptr)) {
            return ::testing::AssertionFailure()
                   << Describe(actual) << " rounds to " << rounded << ", not to the figure " << figure;
        }
    }
    return ::testing::AssertionSuccess();
}

// "EOverflow: Floating point overflow", "EConvertError: 'x' is not a valid floating point value", or
// "nothing raised".
template <class Call>
std::string RaisedBy(Call&& call) {
    try {
        call();
    } catch (const EZeroDivide& e) {
        return std::string("EZeroDivide: ") + e.what();
    } catch (const EOverflow& e) {
        return std::string("EOverflow: ") + e.what();
    } catch (const EInvalidOp& e) {
        return std::string("EInvalidOp: ") + e.what();
    } catch (const EConvertError& e) {
        return std::string("EConvertError: ") + e.what();
    } catch (const Exception& e) {
        return std::string("Exception: ") + e.what();
    }
    return "nothing raised";
}

}  // namespace zelta::testing
