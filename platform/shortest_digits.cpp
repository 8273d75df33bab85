// The shortest decimal text of a float, worked out exactly in integers: without std::to_chars (which
// emscripten's C++ library lacks for floating point) and without the C library's formatting and reading,
// which follow the process's numeric locale. So the web page and zelta7-calc write a figure alike, whatever
// the locale.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/bit_cast.h"
#include "platform/number_text.h"

namespace zelta {

namespace {

// A decimal: its significant digits, the first not zero, times 10 to the exponent of the first digit
// (1.25 is {"125", 0}, 0.003 is {"3", -3}). Zero has no digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The exact decimal of n * 2^power, for a whole n below 2^26.
Decimal ExactDecimal(std::uint32_t n, int power) {
    std::vector<std::uint32_t> limbs{n};  // base 10^9, least significant first
    const auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % 1'000'000'000);
            carry = product / 1'000'000'000;
        }
        if (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    };
    // n * 2^p is whole for p >= 0; for p < 0 it is n * 5^-p / 10^-p.
    for (int i = 0; i < std::abs(power); ++i) {
        multiply(power >= 0 ? 2 : 5);
    }
    std::string whole = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        whole += std::string(9 - part.size(), '0') + part;
    }
    Decimal decimal;
    if (whole == "0") {
        return decimal;
    }
    const int scale = power >= 0 ? 0 : power;  // the decimal point stands `-scale` digits from the right
    decimal.exponent = static_cast<int>(whole.size()) - 1 + scale;
    while (!whole.empty() && whole.back() == '0') {
        whole.pop_back();
    }
    decimal.digits = whole;
    return decimal;
}

// a < b, = or > for two decimals, as -1, 0, 1.
int Compare(const Decimal& a, const Decimal& b) {
    if (a.digits.empty() || b.digits.empty()) {
        return a.digits.empty() == b.digits.empty() ? 0 : a.digits.empty() ? -1 : 1;
    }
    if (a.exponent != b.exponent) {
        return a.exponent < b.exponent ? -1 : 1;
    }
    const std::size_t length = std::max(a.digits.size(), b.digits.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char x = i < a.digits.size() ? a.digits[i] : '0';
        const char y = i < b.digits.size() ? b.digits[i] : '0';
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

// One unit more in the last digit, carrying: 1.99 up is 2.00, 9.99 up is 10.0 at one exponent more.
void StepUp(Decimal& decimal) {
    std::string& d = decimal.digits;
    std::size_t i = d.size();
    while (i > 0 && d[i - 1] == '9') {
        d[--i] = '0';
    }
    if (i == 0) {
        d.insert(d.begin(), '1');
        d.pop_back();
        ++decimal.exponent;
    } else {
        ++d[i - 1];
    }
}

// One unit less in the last digit, borrowing: 2.00 down is 1.99, 1.00 down is 9.99 at one exponent less.
void StepDown(Decimal& decimal) {
    std::string& d = decimal.digits;
    std::size_t i = d.size();
    while (i > 0 && d[i - 1] == '0') {
        d[--i] = '9';
    }
    --d[i - 1];
    if (d.front() == '0') {
        d.erase(d.begin());
        d.push_back('9');
        --decimal.exponent;
    }
}

void TrimZeros(Decimal& decimal) {
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
}

// The decimal rounded to `precision` significant digits, to nearest with ties to even, as printf rounds.
Decimal Rounded(const Decimal& exact, std::size_t precision) {
    if (exact.digits.size() <= precision) {
        return exact;
    }
    Decimal rounded{exact.digits.substr(0, precision), exact.exponent};
    const char next = exact.digits[precision];
    const bool restZero = exact.digits.find_first_not_of('0', precision + 1) == std::string::npos;
    const bool odd = (rounded.digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (!restZero || odd))) {
        StepUp(rounded);
    }
    TrimZeros(rounded);
    return rounded;
}

// The float's place among its neighbours: its value, and the two midpoints to them, between which every
// decimal reads back to it (the midpoints themselves too when its mantissa is even: ties go to even).
struct Interval {
    Decimal value, low, high;
    bool inclusive = false;
};

Interval IntervalOf(float magnitude) {
    const std::uint32_t bits = BitCast<std::uint32_t>(magnitude);
    const std::uint32_t field = bits >> 23;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    // magnitude = mantissa * 2^power exactly.
    const std::uint32_t mantissa = field == 0 ? fraction : fraction | 0x800000;
    const int power = (field == 0 ? 1 : static_cast<int>(field)) - 127 - 23;
    // Below a power of two the next float down is half as far as the next one up.
    const bool lopsided = fraction == 0 && field > 1;
    Interval interval;
    interval.value = ExactDecimal(mantissa, power);
    interval.low =
        lopsided ? ExactDecimal(4 * mantissa - 1, power - 2) : ExactDecimal(2 * mantissa - 1, power - 1);
    interval.high = ExactDecimal(2 * mantissa + 1, power - 1);
    interval.inclusive = mantissa % 2 == 0;
    return interval;
}

bool ReadsBack(const Decimal& decimal, const Interval& interval) {
    const int low = Compare(decimal, interval.low);
    const int high = Compare(decimal, interval.high);
    return interval.inclusive ? low >= 0 && high <= 0 : low > 0 && high < 0;
}

// The decimal one unit in its last digit above or below, of as many digits.
Decimal Neighbour(Decimal decimal, std::size_t precision, bool up) {
    decimal.digits.resize(precision, '0');
    if (up) {
        StepUp(decimal);
    } else {
        StepDown(decimal);
    }
    TrimZeros(decimal);
    return decimal;
}

// The shortest decimal that reads back to the value, and of those the nearest. Where the nearest decimal of
// some length does not read back, the only other one of that length that could is its neighbour on the
// value's other side: at a power of two the interval is wider above than below. Nine digits always do.
Decimal Shortest(const Interval& interval) {
    for (std::size_t precision = 1;; ++precision) {
        const Decimal nearest = Rounded(interval.value, precision);
        if (ReadsBack(nearest, interval)) {
            return nearest;
        }
        const Decimal other = Neighbour(nearest, precision, Compare(nearest, interval.value) < 0);
        if (ReadsBack(other, interval)) {
            return other;
        }
    }
}

// Written without an exponent. Where the shortest digits stop at or above the units, every whole number of
// as many digits that reads back is as short, and the nearest of them is the value itself: a float that
// reads back from a whole number is one (below 2^24 every whole number is a float, above it every float
// whole).
std::string Fixed(const Decimal& shortest, const Decimal& exact) {
    const int length = static_cast<int>(shortest.digits.size());
    if (shortest.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-shortest.exponent - 1), '0') + shortest.digits;
    }
    if (shortest.exponent >= length - 1) {
        return exact.digits +
               std::string(static_cast<std::size_t>(exact.exponent) + 1 - exact.digits.size(), '0');
    }
    std::string text = shortest.digits;
    text.insert(static_cast<std::size_t>(shortest.exponent) + 1, ".");
    return text;
}

std::string Scientific(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) {
        text += "." + decimal.digits.substr(1);
    }
    const int magnitude = std::abs(decimal.exponent);
    return text + (decimal.exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

}  // namespace

std::string ShortestDigits(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0f) {
        return sign + "0";
    }
    const Interval interval = IntervalOf(std::fabs(value));
    const Decimal shortest = Shortest(interval);
    const std::string fixed = Fixed(shortest, interval.value);
    const std::string scientific = Scientific(shortest);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string FigureText(float value, const NumberSeparators& separators) {
    std::string digits = ShortestDigits(value);
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.replace(point, 1, separators.decimal);
    }
    return digits;
}

}  // namespace zelta
