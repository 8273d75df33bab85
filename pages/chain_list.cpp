#include "pages/chain_list.h"

#include "core/core.h"
#include "pages/number.h"
#include "pages/texts.h"

namespace zelta::pages {

namespace {

// Raised by the source for a negative resistance or segment length, when the calculation asks for it: errors
// of values asked for earlier are still reported first, and the calculation ends with the input error.
struct NegativeInput {
    Cause cause;
};

// The page's rows and resistance text as the calculation asks for them. The calculation runs to its end
// before the next event is handled, so neither the texts nor the separators change meanwhile and a value
// given again is what a fresh conversion would give; but a length pasted at the field's full 32 767
// characters would otherwise be read again in each of up to 2 401 passes for each of 100 rows. While a
// request is being answered, the source knows which field it is working on, so an error raised then names it.
class ListSource final : public ChainSource {
public:
    ListSource(const std::vector<ChainRow>& rows, std::string_view resistance,
               const NumberSeparators& separators)
        : rows_(rows),
          resistanceText_(resistance),
          separators_(separators),
          lengths_(rows.size()),
          kinds_(rows.size()) {}

    // The field being converted or looked up when an error was raised; none when the error was the
    // arithmetic's.
    Cause Working() const { return working_; }

    Number Resistance() override {
        if (!resistance_) {
            resistance_ = Converted(resistanceText_, Field::kResistance, 0);
        }
        return *resistance_;
    }
    Number Length(int row) override {
        std::optional<Number>& length = lengths_.at(Index(row));
        if (!length) {
            length = Converted(rows_[Index(row)].length, Field::kLength, row);
        }
        return *length;
    }
    TSensorKind Kind(int row) override {
        std::optional<TSensorKind>& kind = kinds_.at(Index(row));
        if (!kind) {
            const std::string& name = rows_[Index(row)].kind;
            kind = SensorKindByListName(name);
            if (!kind) {
                // Rows are only added from the pick-only kind chooser; a foreign name means the list was
                // damaged.
                working_ = {Reason::kUnknownKind, Field::kKind, row};
                throw Exception("'" + name + "' is not a sensor kind");
            }
        }
        return *kind;
    }

private:
    static std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

    Number Converted(std::string_view text, Field field, int index) {
        working_ = {Reason::kNotANumber, field, index};
        const Number value = ToNumber(text, separators_);
        working_ = {};
        if (IsNegative(value)) {
            throw NegativeInput{{Reason::kNegative, field, index}};
        }
        return value;
    }

    const std::vector<ChainRow>& rows_;
    std::string_view resistanceText_;
    const NumberSeparators& separators_;
    Cause working_;
    std::optional<Number> resistance_;
    std::vector<std::optional<Number>> lengths_;     // by row - 1
    std::vector<std::optional<TSensorKind>> kinds_;  // by row - 1
};

}  // namespace

std::string SegmentLabel(int segment) {
    return std::string(kSegmentPrefix) + std::to_string(segment) + std::string(kSegmentSuffix);
}

ChainChange ChainList::Add(std::string_view lengthText, std::string_view kindText) {
    ChainChange change;
    if (lengthText.empty()) {
        change.refusal = {Reason::kEmptyLength, Field::kLength, RowCount() + 1};
        return change;
    }
    if (RowCount() >= MaxChainRows) {
        change.refusal = {Reason::kListFull, Field::kNone, RowCount() + 1};
        return change;
    }
    rows_.push_back({std::string(lengthText), std::string(kindText)});
    const int n = RowCount();
    change.changed = true;
    if (n > kInitialGridRows - 1) {
        change.rowCount = n + 1;
    }
    change.cellsRow = n;
    change.cells = {std::to_string(n), rows_.back().length, rows_.back().kind};
    change.currentRow = n;
    change.segmentLabel = SegmentLabel(n + 1);
    return change;
}

ChainChange ChainList::Remove() {
    ChainChange change;
    if (RowCount() < 1) {
        return change;
    }
    rows_.pop_back();
    const int n = RowCount();
    change.changed = true;
    if (n > kInitialGridRows - 2) {
        change.rowCount = n + 1;  // the last body row goes
    } else {
        change.cellsRow = n + 1;  // the grid keeps its three body rows; the freed one is blanked
    }
    if (n > 0) {
        change.currentRow = n;
    }
    change.segmentLabel = SegmentLabel(n + 1);
    return change;
}

ChainBatch ChainList::Replace(const std::vector<ChainRow>& rows) {
    ChainList check;
    ChainBatch batch = check.Append(rows);
    if (batch.Refused()) {
        return batch;
    }
    batch.changes.clear();
    while (RowCount() > 0) {
        batch.changes.push_back(Remove());
    }
    for (const ChainRow& row : rows) {
        batch.changes.push_back(Add(row.length, row.kind));
    }
    return batch;
}

ChainBatch ChainList::Append(const std::vector<ChainRow>& rows) {
    ChainBatch batch;
    const int before = RowCount();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChainRow& row = rows[i];
        const int number = before + static_cast<int>(i) + 1;
        if (!SensorKindByListName(row.kind)) {
            batch.refusal = {Reason::kUnknownKind, Field::kKind, number};
        } else if (row.length.empty()) {
            batch.refusal = {Reason::kEmptyLength, Field::kLength, number};
        } else if (number > MaxChainRows) {
            batch.refusal = {Reason::kListFull, Field::kNone, number};
        }
        if (batch.Refused()) {
            batch.changes.clear();
            rows_.resize(static_cast<std::size_t>(before));
            return batch;
        }
        batch.changes.push_back(Add(row.length, row.kind));
    }
    if (!rows.empty()) {
        batch.lengthText = rows.back().length;
        batch.kindText = rows.back().kind;
    }
    return batch;
}

Outcome ChainList::Calculate(std::string_view resistanceText, const NumberSeparators& separators,
                             ChainDetails* details) const {
    if (RowCount() <= 0) {
        return InputError({Reason::kNoRows});
    }
    ListSource source(rows_, resistanceText, separators);
    TChainVerdict verdict{};
    try {
        verdict = CalculateChain(RowCount(), source, details).verdict;
    } catch (const NegativeInput& negative) {
        return InputError(negative.cause);
    } catch (const Exception& error) {
        return ErrorOutcome(error, source.Working());
    }
    if (verdict == TChainVerdict::crNotAcceptable) {
        return {OutcomeKind::kRefusal, std::string(kChainRefusedText), {}};
    }
    return {OutcomeKind::kResult, std::string(kChainAcceptedText), {}};
}

}  // namespace zelta::pages
