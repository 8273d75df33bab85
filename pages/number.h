#pragma once
// The one door through which the pages turn a field's or a cell's text into a number.

#include <string_view>

#include "platform/number_text.h"

namespace zelta::pages {

// A number as the conversion gives it, before it is stored as a quantity.
using Number = decltype(TextToFloat(std::string_view(), std::string_view()));

// The text converted with the decimal separator of the moment; a text that is not a number raises the
// conversion error with the text unchanged.
inline Number ToNumber(std::string_view text, const NumberSeparators& separators) {
    return TextToFloat(text, separators.decimal);
}

// A cable of negative resistance or a segment of negative length does not exist: such a value, pasted past
// the typing filters, is input the pages cannot answer. A zero written with a minus sign is zero.
inline bool IsNegative(const Number& value) {
    return value < Number{};
}

}  // namespace zelta::pages
