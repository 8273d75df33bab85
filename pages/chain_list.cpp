#include "pages/chain_list.h"

#include "core/core.h"
#include "pages/number.h"
#include "pages/texts.h"

namespace zelta::pages {

namespace {

// Raised by the source for a negative resistance or segment length, when the calculation asks for it: errors
// of values asked for earlier are still reported first, and the calculation ends with the input error.
struct NegativeInput {};

Number Checked(Number value) {
    if (IsNegative(value)) {
        throw NegativeInput{};
    }
    return value;
}

// The page's rows and resistance text as the calculation asks for them. The calculation runs to its end
// before the next event is handled, so neither the texts nor the separators change meanwhile and a value
// given again is what a fresh conversion would give; but a length pasted at the field's full 32 767
// characters would otherwise be read again in each of up to 2 401 passes for each of 100 rows.
class ListSource final : public ChainSource {
public:
    ListSource(const std::vector<ChainRow>& rows, std::string_view resistance,
               const NumberSeparators& separators)
        : rows_(rows),
          resistanceText_(resistance),
          separators_(separators),
          lengths_(rows.size()),
          kinds_(rows.size()) {}

    Number Resistance() override {
        if (!resistance_) {
            resistance_ = Checked(ToNumber(resistanceText_, separators_));
        }
        return *resistance_;
    }
    Number Length(int row) override {
        std::optional<Number>& length = lengths_.at(Index(row));
        if (!length) {
            length = Checked(ToNumber(rows_[Index(row)].length, separators_));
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
                throw Exception("'" + name + "' is not a sensor kind");
            }
        }
        return *kind;
    }

private:
    static std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }

    const std::vector<ChainRow>& rows_;
    std::string_view resistanceText_;
    const NumberSeparators& separators_;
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
    if (lengthText.empty() || N() >= MaxChainRows) {
        change.inputError = true;
        return change;
    }
    rows_.push_back({std::string(lengthText), std::string(kindText)});
    const int n = N();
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
    if (N() < 1) {
        return change;
    }
    rows_.pop_back();
    const int n = N();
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

Outcome ChainList::Calculate(std::string_view resistanceText, const NumberSeparators& separators,
                             ChainDetails* details) const {
    if (N() <= 0) {
        return {OutcomeKind::kInputError, std::string(kInputErrorText)};
    }
    ListSource source(rows_, resistanceText, separators);
    TChainVerdict verdict{};
    try {
        verdict = CalculateChain(N(), source, details).verdict;
    } catch (const NegativeInput&) {
        return {OutcomeKind::kInputError, std::string(kInputErrorText)};
    }
    if (verdict == TChainVerdict::crNotAcceptable) {
        return {OutcomeKind::kRefusal, std::string(kChainRefusedText)};
    }
    return {OutcomeKind::kResult, std::string(kChainAcceptedText)};
}

}  // namespace zelta::pages
