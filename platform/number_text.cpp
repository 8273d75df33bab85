#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bit_cast.h"
#include "platform/text.h"

namespace zelta {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The exponent's digits are read only while its value stays below this; one more digit after it makes the
// text invalid, so "1e5000" is refused while "1e4999" is read (and then found beyond the range).
constexpr int kExponentReadLimit = 500;

// Decimal magnitudes (exponent of the leading significant digit) outside these can never give a finite,
// normal extended value: the largest is about 1.19e4932, the smallest normal about 3.36e-4932. Inside them
// the exact conversion decides.
constexpr std::int64_t kLargestMagnitude = 4932;
constexpr std::int64_t kSmallestMagnitude = -4933;

// 10^0 to 10^27, each exact: 10^27 = 2^27 * 5^27 and 5^27 < 2^64 fits the extended mantissa.
const std::array<Extended, 28> kExactPowersOfTen = [] {
    std::array<Extended, 28> powers{};
    Extended power(1);
    for (Extended& entry : powers) {
        entry = power;
        power = power * Extended(10);
    }
    return powers;
}();
constexpr std::size_t kExactDigits = 19;  // any 19-digit integer is below 2^64

// Every boundary the rounding can meet - a point halfway between two normal extended values, the smallest
// normal's rounding threshold, the overflow threshold - has at most 11 516 significant digits. Digits beyond
// this many can only tell which side of such a point the value lies, and one non-zero digit in their place
// tells the same.
constexpr std::size_t kDecidingDigits = 11600;

// A natural number in 32-bit limbs, least significant first; just what the conversion needs.
class Natural {
public:
    explicit Natural(std::uint32_t value = 0) {
        if (value != 0) {
            limbs_.push_back(value);
        }
    }

    // this = this * factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void MultiplyByPowerOfFive(std::int64_t exponent) {
        constexpr std::uint32_t kFiveTo13 = 1220703125;  // the largest power of five in a limb
        for (; exponent >= 13; exponent -= 13) {
            MultiplyAdd(kFiveTo13, 0);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 5;
        }
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::int64_t bits) {
        if (limbs_.empty() || bits <= 0) {
            return;
        }
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    void ShiftRightOne() {
        std::uint32_t carry = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint32_t next = limbs_[i] << 31;
            limbs_[i] = (limbs_[i] >> 1) | carry;
            carry = next;
        }
        Trim();
    }

    // this -= other, other not larger than this.
    void Subtract(const Natural& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) -
                                      (i < other.limbs_.size() ? other.limbs_[i] : 0) - borrow;
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

    bool NotLess(const Natural& other) const {
        if (limbs_.size() != other.limbs_.size()) {
            return limbs_.size() > other.limbs_.size();
        }
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) {
                return limbs_[i] > other.limbs_[i];
            }
        }
        return true;
    }

    std::int64_t BitLength() const {
        return limbs_.empty()
                   ? 0
                   : static_cast<std::int64_t>(limbs_.size() * 32) - std::countl_zero(limbs_.back());
    }
    bool IsZero() const { return limbs_.empty(); }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

constexpr int kLargestBinaryExponent = 16383;    // of the leading bit of a finite extended value
constexpr int kSmallestBinaryExponent = -16382;  // of the smallest normal one
constexpr int kExponentBias = 16383;

// digits * 10^scale, the digits without leading or trailing zeros, rounded to nearest even in 64 bits:
// worked out exactly in integers, as the quotient of two natural numbers to 66 or 67 bits and whether a
// remainder is left. Beyond the extended range there is no value; below the smallest normal it is 0.
std::optional<Extended> ConvertExactly(std::string_view digits, std::int64_t scale, bool negative) {
    std::string kept;
    if (digits.size() > kDecidingDigits) {
        kept.assign(digits.substr(0, kDecidingDigits));
        kept.push_back('1');
        scale += static_cast<std::int64_t>(digits.size() - kDecidingDigits - 1);
        digits = kept;
    }
    Natural numerator;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t factor = 1;
        for (std::size_t j = 0; j < count; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + j] - '0');
            factor *= 10;
        }
        numerator.MultiplyAdd(factor, chunk);
    }
    // value = numerator / denominator * 2^binaryExponent, 10^scale split into its fives and its twos.
    Natural denominator(1);
    const std::int64_t binaryExponent = scale;
    if (scale >= 0) {
        numerator.MultiplyByPowerOfFive(scale);
    } else {
        denominator.MultiplyByPowerOfFive(-scale);
    }
    // Scaled by 2^shift so that the quotient has 66 or 67 bits.
    const std::int64_t shift = 66 - (numerator.BitLength() - denominator.BitLength());
    if (shift > 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    denominator.ShiftLeft(66);
    std::uint64_t quotientHigh = 0;  // bits 64 to 66
    std::uint64_t quotientLow = 0;
    for (int bit = 66; bit >= 0; --bit) {
        if (numerator.NotLess(denominator)) {
            numerator.Subtract(denominator);
            if (bit >= 64) {
                quotientHigh |= std::uint64_t{1} << (bit - 64);
            } else {
                quotientLow |= std::uint64_t{1} << bit;
            }
        }
        denominator.ShiftRightOne();
    }
    const int length = 64 + std::bit_width(quotientHigh);  // 66 or 67
    const int dropped = length - 64;
    std::uint64_t mantissa = (quotientHigh << (64 - dropped)) | (quotientLow >> dropped);
    const std::uint64_t rest = quotientLow & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    std::int64_t exponent = length - 1 + binaryExponent - shift;
    if (rest > half || (rest == half && (!numerator.IsZero() || (mantissa & 1) != 0))) {
        ++mantissa;
        if (mantissa == 0) {
            mantissa = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    if (exponent > kLargestBinaryExponent) {
        return std::nullopt;
    }
    if (exponent < kSmallestBinaryExponent) {
        return negative ? -Extended() : Extended();
    }
    return Extended::FromBits(
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent + kExponentBias)), mantissa);
}

[[noreturn]] void Refuse(std::string_view text) {
    throw EConvertError(std::string(text));
}

}  // namespace

Extended TextToFloat(std::string_view text, std::string_view decimalSeparator) {
    const std::size_t n = text.size();
    std::size_t pos = 0;
    while (pos < n && text[pos] == ' ') {
        ++pos;
    }

    bool negative = false;
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t integerBegin = pos;
    while (pos < n && IsDigit(text[pos])) {
        ++pos;
    }
    const std::string_view integerDigits = text.substr(integerBegin, pos - integerBegin);

    bool hasSeparator = false;
    std::string_view fractionDigits;
    if (!decimalSeparator.empty() && text.substr(pos).starts_with(decimalSeparator)) {
        hasSeparator = true;
        pos += decimalSeparator.size();
        const std::size_t fractionBegin = pos;
        while (pos < n && IsDigit(text[pos])) {
            ++pos;
        }
        fractionDigits = text.substr(fractionBegin, pos - fractionBegin);
    }
    if (integerDigits.empty() && !hasSeparator) {
        Refuse(text);
    }

    // A bare exponent letter, or one with a bare sign, reads as the exponent 0: "5e" is 5.
    std::int64_t exponent = 0;
    if (pos < n && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        int value = 0;
        while (pos < n && IsDigit(text[pos])) {
            if (value >= kExponentReadLimit) {
                Refuse(text);
            }
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        exponent = exponentNegative ? -value : value;
    }

    while (pos < n && text[pos] == ' ') {
        ++pos;
    }
    if (pos != n) {
        Refuse(text);
    }

    // The significant digits alone, with the net power of ten of the last one: value = digits * 10^scale.
    // Copied in whole runs: a field may hold tens of thousands of digits.
    std::string digits;
    digits.reserve(integerDigits.size() + fractionDigits.size());
    digits.append(integerDigits);
    digits.append(fractionDigits);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return negative ? -Extended() : Extended();
    }
    const std::size_t last = digits.find_last_not_of('0');
    const std::int64_t scale = exponent - static_cast<std::int64_t>(fractionDigits.size()) +
                               static_cast<std::int64_t>(digits.size() - 1 - last);
    const std::string_view significant = std::string_view(digits).substr(first, last + 1 - first);

    const std::int64_t magnitude = scale + static_cast<std::int64_t>(significant.size()) - 1;
    if (magnitude > kLargestMagnitude) {
        Refuse(text);
    }
    if (magnitude < kSmallestMagnitude) {
        return negative ? -Extended() : Extended();
    }

    // The common case, short digits and a small power of ten: both factors are exact, so the one product or
    // quotient is the correctly rounded value (and the page converts every row on every pass).
    if (significant.size() <= kExactDigits && scale >= -27 && scale <= 27) {
        std::uint64_t integer = 0;
        for (const char digit : significant) {
            integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
        }
        const Extended exact(integer);
        const Extended value = scale >= 0 ? exact * kExactPowersOfTen[static_cast<std::size_t>(scale)]
                                          : exact / kExactPowersOfTen[static_cast<std::size_t>(-scale)];
        return negative ? -value : value;
    }

    const std::optional<Extended> value = ConvertExactly(significant, scale, negative);
    if (!value) {
        Refuse(text);
    }
    return *value;
}

namespace {

// The value's decimal expansion rounded to 18 significant digits: value = 0.d1d2...d18 * 10^(exponent + 1),
// that is d1 stands at 10^exponent.
struct Expansion {
    std::array<char, 18> digits{};
    int exponent = 0;
};

// The exact decimal digits of a float's magnitude and the power of ten of the first one. A float is
// m * 2^e with m below 2^24, so it is the integer m * 2^e, or m * 5^-e divided by 10^-e: at most 112 digits,
// worked out in limbs of nine decimal digits.
std::string ExactDigits(float magnitude, int* leadingPower) {
    const auto bits = BitCast<std::uint32_t>(magnitude);
    const int field = static_cast<int>((bits >> 23) & 0xFF);
    std::uint32_t mantissa = bits & 0x7FFFFF;
    int exponent = field == 0 ? -149 : field - 150;
    if (field != 0) {
        mantissa |= 0x800000;
    }
    constexpr std::uint32_t kLimb = 1000000000;
    std::vector<std::uint32_t> limbs{mantissa % kLimb, mantissa / kLimb};
    auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kLimb);
            carry = product / kLimb;
        }
        if (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    };
    const int fractionDigits = exponent < 0 ? -exponent : 0;
    for (; exponent > 0; --exponent) {
        multiply(2);
    }
    for (; exponent < 0; ++exponent) {
        multiply(5);
    }
    while (limbs.size() > 1 && limbs.back() == 0) {
        limbs.pop_back();
    }
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        digits.append(9 - limb.size(), '0');
        digits += limb;
    }
    *leadingPower = static_cast<int>(digits.size()) - 1 - fractionDigits;
    return digits;
}

Expansion ExpandTo18Digits(float magnitude) {
    Expansion expansion;
    expansion.digits.fill('0');
    if (magnitude == 0.0f) {
        return expansion;
    }
    int leadingPower = 0;
    const std::string digits = ExactDigits(magnitude, &leadingPower);
    const std::size_t count = expansion.digits.size();
    std::copy_n(digits.begin(), std::min(count, digits.size()), expansion.digits.begin());
    expansion.exponent = leadingPower;
    if (digits.size() > count) {
        // Correctly rounded to 18 digits, an exact tie to the even digit.
        const char next = digits[count];
        const bool beyond = digits.find_first_not_of('0', count + 1) != std::string::npos;
        const bool odd = (expansion.digits[count - 1] - '0') % 2 != 0;
        if (next > '5' || (next == '5' && (beyond || odd))) {
            std::size_t i = count;
            while (i > 0 && expansion.digits[i - 1] == '9') {
                expansion.digits[--i] = '0';
            }
            if (i > 0) {
                ++expansion.digits[i - 1];
            } else {
                expansion.digits[0] = '1';
                ++expansion.exponent;
            }
        }
    }
    return expansion;
}

std::string GroupByThrees(const std::string& integerPart, const std::string& thousands) {
    std::string grouped;
    grouped.reserve(integerPart.size() * (1 + thousands.size()));
    for (std::size_t i = 0; i < integerPart.size(); ++i) {
        if (i > 0 && (integerPart.size() - i) % 3 == 0) {
            grouped += thousands;
        }
        grouped.push_back(integerPart[i]);
    }
    return grouped;
}

constexpr int kSignificantDigits = 8;
constexpr int kDecimals = 2;
// From 10^8 on a length is written with an exponent instead of a grouped integer part.
constexpr int kFirstExponentForm = 8;

}  // namespace

std::string FormatLength(float metres, const NumberSeparators& separators) {
    const auto bits = BitCast<std::uint32_t>(metres);
    const bool negative = (bits >> 31) != 0;
    if ((bits & 0x7F800000) == 0x7F800000) {
        return (bits & 0x7FFFFF) != 0 ? "NAN" : negative ? "-INF" : "INF";
    }

    const Expansion expansion = ExpandTo18Digits(BitCast<float>(bits & 0x7FFFFFFF));
    int exponent = expansion.exponent;

    // Digits kept: at most 8 significant ones, and none beyond the second decimal (10^-2 is digit number
    // exponent + 2 counted from 0). The first dropped digit decides: 5 and more rounds away from zero.
    const int keep = std::min(kSignificantDigits, exponent + 1 + kDecimals);
    std::string kept;
    if (keep >= 0) {
        kept.assign(expansion.digits.begin(), expansion.digits.begin() + keep);
        if (expansion.digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = keep - 1;
            while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++kept[static_cast<std::size_t>(i)];
            } else {
                // Carried into a new leading digit: 9.996 becomes 10.00, 0.0051 becomes 0.01.
                kept.insert(kept.begin(), '1');
                ++exponent;
            }
        }
    }
    if (kept.find_first_not_of('0') == std::string::npos) {
        return "0" + separators.decimal + std::string(kDecimals, '0');
    }

    std::string text = negative ? "-" : "";
    auto digitAt = [&kept, &exponent](int power) {
        const int index = exponent - power;
        return index >= 0 && index < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(index)]
                                                                   : '0';
    };

    if (exponent >= kFirstExponentForm) {
        const std::size_t last = kept.find_last_not_of('0');
        text.push_back(kept[0]);
        if (last > 0) {
            text += separators.decimal;
            text.append(kept, 1, last);
        }
        text.push_back('E');
        text += std::to_string(exponent);
        return text;
    }

    std::string integerPart;
    for (int power = exponent; power >= 0; --power) {
        integerPart.push_back(digitAt(power));
    }
    text += integerPart.empty() ? "0" : GroupByThrees(integerPart, separators.thousands);
    text += separators.decimal;
    for (int power = -1; power >= -kDecimals; --power) {
        text.push_back(digitAt(power));
    }
    return text;
}

namespace {

// The first UTF-8 character of a setting; a byte that starts no well-formed sequence is taken alone.
std::string FirstCharacterOf(std::string_view setting) {
    if (setting.empty()) {
        return {};
    }
    const std::size_t length = text::FirstCharacter(setting).length;
    return std::string(setting.substr(0, length == 0 ? 1 : length));
}

}  // namespace

NumberSeparators SeparatorsFrom(std::string_view decimalSetting, std::string_view thousandsSetting) {
    NumberSeparators separators;
    separators.decimal = decimalSetting.empty() ? "." : FirstCharacterOf(decimalSetting);
    separators.thousands = FirstCharacterOf(thousandsSetting);
    return separators;
}

}  // namespace zelta
