// The shortest decimal text of a float, written without std::to_chars (which emscripten's C++ library lacks
// for floating point), so that the web page writes a figure exactly as zelta7-calc does.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/bit_cast.h"
#include "platform/number_text.h"

namespace zelta {

namespace {

// A decimal of `digits` significant digits (no leading zero) times 10^exponent, exponent counting from the
// first digit: 1.25 is {"125", 0}, 0.003 is {"3", -3}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The nearest decimal of `precision` digits, correctly rounded by the C library's formatting (exact for
// doubles on every library the program runs on, and a float is a double exactly).
Decimal Rounded(double magnitude, int precision) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, magnitude);
    Decimal decimal;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') {
            decimal.digits += *at;
        }
    }
    decimal.exponent = std::atoi(at + 1);
    return decimal;
}

std::string ScientificForm(const Decimal& decimal) {
    std::string mantissa = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) {
        mantissa += "." + decimal.digits.substr(1);
    }
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "e%+03d", decimal.exponent);
    return mantissa + exponent;
}

double ValueOf(const Decimal& decimal) {
    return std::strtod(ScientificForm(decimal).c_str(), nullptr);
}

bool ReadsBackTo(const Decimal& decimal, float value) {
    return BitCast<std::uint32_t>(std::strtof(ScientificForm(decimal).c_str(), nullptr)) ==
           BitCast<std::uint32_t>(value);
}

// The decimal one unit in the last digit away from `decimal`, up or down, of the same number of digits.
Decimal Neighbour(Decimal decimal, bool up) {
    std::string& d = decimal.digits;
    int i = static_cast<int>(d.size()) - 1;
    if (up) {
        for (; i >= 0 && d[static_cast<std::size_t>(i)] == '9'; --i) {
            d[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            d.insert(d.begin(), '1');
            d.pop_back();
            ++decimal.exponent;
        } else {
            ++d[static_cast<std::size_t>(i)];
        }
    } else {
        for (; i >= 0 && d[static_cast<std::size_t>(i)] == '0'; --i) {
            d[static_cast<std::size_t>(i)] = '9';
        }
        --d[static_cast<std::size_t>(i)];
        if (d.front() == '0') {  // 100 down to 099 is 99.9 at one exponent less
            d.erase(d.begin());
            d.push_back('9');
            --decimal.exponent;
        }
    }
    return decimal;
}

// The shortest decimal that reads back to the value, and of those the nearest. Where the nearest decimal of
// some length does not read back, the only other one that could is its neighbour on the value's other side:
// at a power of two the float's rounding interval is wider above than below.
Decimal Shortest(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    // Nine digits always read back: a float is told apart from its neighbours by nine significant digits.
    for (int precision = 1;; ++precision) {
        const Decimal nearest = Rounded(magnitude, precision);
        if (ReadsBackTo(nearest, std::fabs(value))) {
            return nearest;
        }
        if (precision > 1 || nearest.digits != "0") {
            const Decimal other = Neighbour(nearest, ValueOf(nearest) < magnitude);
            if (ReadsBackTo(other, std::fabs(value))) {
                return other;
            }
        }
    }
}

// Written without an exponent. Where the shortest digits stop at or above the units, every integer of as
// many digits that reads back is as short, and the nearest of them is the value itself: a float that reads
// back from an integer is one (below 2^24 every integer is a float, above it every float an integer).
std::string Fixed(const Decimal& decimal, double magnitude) {
    const int length = static_cast<int>(decimal.digits.size());
    if (decimal.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
    }
    if (decimal.exponent >= length - 1) {
        char integer[48];
        std::snprintf(integer, sizeof integer, "%.0f", magnitude);
        return integer;
    }
    std::string text = decimal.digits;
    text.insert(static_cast<std::size_t>(decimal.exponent) + 1, ".");
    return text;
}

}  // namespace

std::string ShortestDigits(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0f) {
        return sign + "0";
    }
    const Decimal decimal = Shortest(value);
    const std::string fixed = Fixed(decimal, std::fabs(static_cast<double>(value)));
    const std::string scientific = ScientificForm(decimal);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace zelta
