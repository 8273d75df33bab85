#pragma once
// What pressing a page's button comes to, as plain data for any front end to show.

#include <string>
#include <string_view>

namespace zelta::pages {

enum class OutcomeKind {
    kResult,      // the result line shows text in the window-text colour
    kRefusal,     // the result line shows text in red: the layout cannot be fed
    kInputError,  // the input error box shows text; the result line stays as it was
};

// The colour of a refusal on a result line, red, green and blue; a result is in the system's window-text
// colour.
struct Rgb {
    int red, green, blue;
};
inline constexpr Rgb kRefusalColour{255, 0, 0};

struct Outcome {
    OutcomeKind kind;
    std::string text;  // UTF-8

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The kind as front ends and tests name it: "result", "refusal", "inputError".
std::string_view OutcomeKindName(OutcomeKind kind);

// A 32-bit figure behind an outcome (a length, a supply voltage) as its bits, eight lower-case hexadecimal
// digits: the form in which builds for different machines are compared.
std::string FloatBits(float value);

}  // namespace zelta::pages
