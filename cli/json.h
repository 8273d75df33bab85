#pragma once
// The pieces of the command line's JSON output: strings and the figures of the calculations.

#include <string>
#include <string_view>

namespace zelta::cli {

// The fewest decimal digits that read back to the same 32-bit float ("0.3", "12.50001", "1e+36"), with a
// full stop; the figure is finite.
std::string ShortestDigits(float value);

// A JSON string literal, quotes included: quote marks, backslashes and control characters escaped; a byte
// sequence that is not UTF-8 becomes U+FFFD, so the output is always UTF-8.
std::string JsonString(std::string_view text);

}  // namespace zelta::cli
