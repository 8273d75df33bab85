#pragma once
// Number text: conversion of field and cell texts to numbers, and the fixed format of a length.
// Standard library only; the separators are always parameters, never read from a global locale.

#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/extended.h"

namespace zelta {

// Converts a field's text to an extended-precision number.
// Accepted: blanks (code 32 only) before and after; an optional sign; digits, optionally the decimal
// separator and digits (a lone separator reads 0); optionally "E"/"e", an optional sign and optional digits
// (none reads 0; the exponent's digits are read until it reaches 500, a digit left after that makes the text
// invalid). The result is the extended value nearest the exact decimal value, ties to even, however many
// digits the text has and on every machine. A value that, so rounded, lies below the smallest normal extended
// value (2^-16382, about 3.36e-4932) reads as 0 with the text's sign - denormals are never produced; one that
// rounds beyond the largest (to 2^16384 or more) is invalid. Throws EConvertError("'<text>' is not a valid
// floating point value") with the whole text unchanged. decimalSeparator is one UTF-8 character.
Extended TextToFloat(std::string_view text, std::string_view decimalSeparator);

// One UTF-8 character each; thousands may be empty (no grouping character).
struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
};

// The separators a locale's settings give, as every front end reads them: the first character (one UTF-8
// sequence) of each setting; a full stop when the decimal setting is empty, no thousands character when that
// setting is empty. A malformed leading byte counts as one character of its own.
NumberSeparators SeparatorsFrom(std::string_view decimalSetting, std::string_view thousandsSetting);

// The fixed number format of a length: at most 8 significant digits and at most 2 decimals, whichever leaves
// fewer, rounded on the value's decimal expansion to 18 significant digits (itself correctly rounded from the
// exact value, a tie to the even digit) with a 5 at the cut rounded away from zero; the
// integer part grouped by threes ("0" when there is none); exactly two decimals; no minus sign on a result
// that rounds to zero. A value that rounds to 100 000 000 or more is written in the general form ("1E8",
// "1,2345679E8").
std::string FormatLength(float metres, const NumberSeparators& separators);

// The fewest decimal digits that read back to the same 32-bit float (of those, the nearest), with a full stop,
// written fixed or with an exponent, whichever is shorter (fixed on a tie): "0.3", "12.50001", "1e+36",
// "1e-05", "-0". The text the C++ library's shortest form gives, but the same on every machine, WebAssembly
// included. The value is finite.
std::string ShortestDigits(float value);

// A figure of a calculation for a reader: ShortestDigits with the decimal separator given ("1,9090909").
std::string FigureText(float value, const NumberSeparators& separators);

}  // namespace zelta
