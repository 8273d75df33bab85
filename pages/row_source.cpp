/*
 * Answers the chain calculation's requests for the resistance, a row's length and a row's kind.
 * Each text is converted, or each kind looked up, on the first request and then cached in an
 * optional slot. Before each conversion or lookup the field is recorded in working_, so FailureOf
 * can name it if that step throws.
 */
#include "pages/row_source.h"

#include <cstddef>
#include <string>

namespace zelta::pages {

namespace {

std::size_t Index(int row) {
    // Rows count from 1, so row 3 maps to slot 2. Row 0 wraps to the largest size_t, which the
    // at() calls in Length and Kind reject by throwing std::out_of_range.
    return static_cast<std::size_t>(row - 1);
}

}  // namespace

Number RowSource::Resistance() {
    if (!resistance_) {
        resistance_ = Converted(resistanceText_, Field::kResistance, 0);
    }
    return *resistance_;
}

Number RowSource::Length(int row) {
    std::optional<Number>& length = lengths_.at(Index(row));
    if (!length) {
        length = Converted(rows_[Index(row)].length, Field::kLength, row);
    }
    return *length;
}

TSensorKind RowSource::Kind(int row) {
    std::optional<TSensorKind>& kind = kinds_.at(Index(row));
    if (!kind) {
        const std::string& name = rows_[Index(row)].kind;
        kind = SensorKindByListName(name);
        if (!kind) {
            // Rows are only added from the pick-only kind chooser; a foreign name means the list was damaged.
            working_ = {Reason::kUnknownKind, Field::kKind, row};
            throw Exception("'" + name + "' is not a sensor kind");
        }
    }
    return *kind;
}

Number RowSource::Converted(std::string_view text, Field field, int index) {
    working_ = {Reason::kNotANumber, field, index};
    const Number value = ToNumber(text, separators_);
    // working_ is cleared only when ToNumber returns, so a throw from ToNumber leaves the field
    // named. The negative check that follows carries its own cause instead.
    working_ = {};
    if (IsNegative(value)) {
        throw NegativeInput{{Reason::kNegative, field, index}};
    }
    return value;
}

}  // namespace zelta::pages
