#pragma once
// What pressing a page's button comes to, as plain data for any front end to show: what to show, and why.

#include <string>
#include <string_view>

#include "core/errors.h"

namespace zelta::pages {

enum class OutcomeKind {
    kResult,      // the result line shows text in the window-text colour
    kRefusal,     // the result line shows text in red: the layout cannot be fed
    kInputError,  // the input error box shows text; the result line stays as it was
    kError,       // the application-wide error display shows text, the error's message; the line stays
};

// Why a button came to its outcome.
enum class Reason {
    kNone,         // nothing went wrong: the calculation's verdict
    kNoSensors,    // star page: no count above 0
    kNoRows,       // chain page: nothing listed to calculate
    kEmptyLength,  // chain page: a row added with the length field empty
    kListFull,     // chain page: a row added to MaxChainRows rows
    kNegative,     // the field's number is below 0 (pasted past the typing filters): no such cable
    kNotANumber,   // the field's text does not convert
    kUnknownKind,  // a row names no kind of the catalogue (the list was damaged)
    kArithmetic,   // an arithmetic fault of the calculation: division by zero, overflow
};

// The input an outcome is about.
enum class Field {
    kNone,
    kCount,       // a star page count selector
    kResistance,  // the page's resistance field
    kLength,      // a chain row's length
    kKind,        // a chain row's kind
};

struct Cause {
    Reason reason = Reason::kNone;
    Field field = Field::kNone;
    int index = 0;  // kCount: the selector in catalogue order, from 0; kLength and kKind: the row, from 1

    friend bool operator==(const Cause&, const Cause&) = default;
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
    Cause cause;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The page's own input error box, for a cause the page found itself.
Outcome InputError(Cause cause);

// An error raised underneath (a conversion, an arithmetic fault) as the outcome that shows it: its message
// unchanged, for the application-wide error display. A conversion error names the field whose text it
// quotes; any other of the program's errors is an arithmetic fault.
Outcome ErrorOutcome(const Exception& error, Cause converting);

// The names front ends, the command line's JSON and the tests use: "result", "refusal", "inputError",
// "error"; "none", "noSensors", ..., "arithmetic"; "none", "count", "resistance", "length", "kind".
std::string_view OutcomeKindName(OutcomeKind kind);
std::string_view ReasonName(Reason reason);
std::string_view FieldName(Field field);

// A 32-bit figure behind an outcome (a length, a supply voltage) as its bits, eight lower-case hexadecimal
// digits: the form in which builds for different machines are compared.
std::string FloatBits(float value);

}  // namespace zelta::pages
