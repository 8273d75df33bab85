/*
 * Builds outcomes for the page's own input errors and for errors raised underneath, gives the
 * stable text names of OutcomeKind, Reason and Field, and writes a float's bits as hexadecimal.
 */
#include "pages/outcome.h"

#include <cstdint>
#include <cstdio>

#include "core/bit_cast.h"
#include "pages/texts.h"

namespace zelta::pages {

Outcome InputError(Cause cause) {
    // The text is always the fixed input-error text; only the cause varies.
    return {OutcomeKind::kInputError, std::string(kInputErrorText), cause};
}

Outcome ErrorOutcome(const Exception& error, Cause converting) {
    // A caller that was converting a field passes a cause with a reason and it is kept; otherwise
    // the cause becomes kArithmetic with field kNone and index 0.
    const Cause cause = converting.reason != Reason::kNone ? converting : Cause{Reason::kArithmetic};
    return {OutcomeKind::kError, error.Message(), cause};
}

std::string_view OutcomeKindName(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::kResult:
            return "result";
        case OutcomeKind::kRefusal:
            return "refusal";
        case OutcomeKind::kInputError:
            return "inputError";
        case OutcomeKind::kError:
            return "error";
    }
    // Each enumerator returns inside the switch; this empty view is reached only for a value
    // outside the enum, such as one made by a cast.
    return {};
}

std::string_view ReasonName(Reason reason) {
    switch (reason) {
        case Reason::kNone:
            return "none";
        case Reason::kNoSensors:
            return "noSensors";
        case Reason::kNoRows:
            return "noRows";
        case Reason::kEmptyLength:
            return "emptyLength";
        case Reason::kListFull:
            return "listFull";
        case Reason::kNegative:
            return "negative";
        case Reason::kNotANumber:
            return "notANumber";
        case Reason::kUnknownKind:
            return "unknownKind";
        case Reason::kArithmetic:
            return "arithmetic";
    }
    return {};
}

std::string_view FieldName(Field field) {
    switch (field) {
        case Field::kNone:
            return "none";
        case Field::kCount:
            return "count";
        case Field::kResistance:
            return "resistance";
        case Field::kLength:
            return "length";
        case Field::kKind:
            return "kind";
    }
    return {};
}

std::string FloatBits(float value) {
    char text[9];
    // Eight hex digits plus the terminator fill the 9 bytes; 1.0f gives "3f800000" and -0.0f gives
    // "80000000", so the bits tell apart values that compare equal.
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(BitCast<std::uint32_t>(value)));
    return text;
}

}  // namespace zelta::pages
