#include "pages/outcome.h"

#include <cstdint>
#include <cstdio>

#include "core/bit_cast.h"

namespace zelta::pages {

std::string_view OutcomeKindName(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::kResult:
            return "result";
        case OutcomeKind::kRefusal:
            return "refusal";
        case OutcomeKind::kInputError:
            return "inputError";
    }
    return {};
}

std::string FloatBits(float value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(BitCast<std::uint32_t>(value)));
    return text;
}

}  // namespace zelta::pages
