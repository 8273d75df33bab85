/*
 * Keeps the chain page's rows and turns each edit into a ChainChange telling the window how to
 * update its grid and label. Add and Remove change rows_ one row at a time. Replace and Append
 * first check the whole batch with BatchRefusal and then replay Remove and Add, so a batch yields
 * the same changes as editing by hand. Calculate and CalculateRows pass the row texts to the chain
 * calculation through a RowSource and turn its failure or verdict into an Outcome.
 */
#include "pages/chain_list.h"

#include <utility>

#include "core/core.h"
#include "pages/row_source.h"
#include "pages/texts.h"

namespace zelta::pages {

std::string SegmentLabel(int segment) {
    return std::string(kSegmentPrefix) + std::to_string(segment) + std::string(kSegmentSuffix);
}

ChainChange ChainList::Add(std::string_view lengthText, std::string_view kindText) {
    ChainChange change;
    if (lengthText.empty()) {
        // Rows are numbered from 1, so the refused row is the one after the last: 3 when two are
        // listed.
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
    // Grid row 0 is the header, so row n sits in grid row n. Up to three rows fit the four initial
    // grid rows, and from the fourth on the grid grows: n = 4 gives rowCount 5.
    if (n > kInitialGridRows - 1) {
        change.rowCount = n + 1;
    }
    change.cellsRow = n;
    change.cells = {std::to_string(n), rows_.back().length, rows_.back().kind};
    change.currentRow = n;
    // The label names the segment the next Add would list, one past the last row.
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
    // Going from 4 rows to 3 leaves n = 3 and rowCount 4. Going from 3 to 2 leaves n = 2, so the
    // grid keeps four rows and grid row 3 is blanked instead.
    if (n > kInitialGridRows - 2) {
        change.rowCount = n + 1;  // the last body row goes
    } else {
        change.cellsRow = n + 1;  // the grid keeps its three body rows; the freed one is blanked
    }
    // With the list now empty, no current row is set and the window leaves it as it was.
    if (n > 0) {
        change.currentRow = n;
    }
    change.segmentLabel = SegmentLabel(n + 1);
    return change;
}

namespace {

// Why a batch of rows cannot follow `before` rows, naming the first row that cannot: an unknown kind, an
// empty length, a row past the list's hundred. No cause when every row can.
Cause BatchRefusal(const std::vector<ChainRow>& rows, int before) {
    // Within a row the kind is checked before the length, so a row with both faults is reported as
    // an unknown kind.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int number = before + static_cast<int>(i) + 1;
        if (!SensorKindByListName(rows[i].kind)) {
            return {Reason::kUnknownKind, Field::kKind, number};
        }
        if (rows[i].length.empty()) {
            return {Reason::kEmptyLength, Field::kLength, number};
        }
        // Appending 3 rows after 98 gives the numbers 99, 100 and 101, so the third row is refused
        // as 101.
        if (number > MaxChainRows) {
            return {Reason::kListFull, Field::kNone, number};
        }
    }
    return {};
}

}  // namespace

ChainBatch ChainList::Replace(const std::vector<ChainRow>& rows) {
    // The check counts from 0 because the old rows will be gone. It runs before any removal, so a
    // refused Replace leaves the list as it was.
    ChainBatch batch{BatchRefusal(rows, 0), {}, {}, {}};
    if (batch.Refused()) {
        return batch;
    }
    // Each row is removed on its own so that every removal's grid change is recorded in order.
    while (RowCount() > 0) {
        batch.changes.push_back(Remove());
    }
    return AddAll(rows, std::move(batch));
}

ChainBatch ChainList::Append(const std::vector<ChainRow>& rows) {
    ChainBatch batch{BatchRefusal(rows, RowCount()), {}, {}, {}};
    if (batch.Refused()) {
        return batch;
    }
    return AddAll(rows, std::move(batch));
}

ChainBatch ChainList::AddAll(const std::vector<ChainRow>& rows, ChainBatch batch) {
    for (const ChainRow& row : rows) {
        batch.changes.push_back(Add(row.length, row.kind));
    }
    // With no rows, lengthText and kindText stay empty, and a Replace with no rows just empties
    // the list.
    if (!rows.empty()) {
        batch.lengthText = rows.back().length;
        batch.kindText = rows.back().kind;
    }
    return batch;
}

Outcome ChainList::Calculate(std::string_view resistanceText, const NumberSeparators& separators,
                             ChainDetails* details) const {
    // CalculateRows expects at least one row, so an empty list is refused here first.
    if (RowCount() <= 0) {
        return InputError({Reason::kNoRows});
    }
    return CalculateRows(rows_, resistanceText, separators, details);
}

Outcome CalculateRows(const std::vector<ChainRow>& rows, std::string_view resistanceText,
                      const NumberSeparators& separators, ChainDetails* details) {
    RowSource source(rows, resistanceText, separators);
    TChainVerdict verdict{};
    // A failure that FailureOf reports takes the place of the verdict, which is then never read.
    const std::optional<Outcome> failure = FailureOf(
        source, [&] { verdict = CalculateChain(static_cast<int>(rows.size()), source, details).verdict; });
    if (failure) {
        return *failure;
    }
    // Only crNotAcceptable is a refusal; any other verdict gives the accepted text.
    if (verdict == TChainVerdict::crNotAcceptable) {
        return {OutcomeKind::kRefusal, std::string(kChainRefusedText), {}};
    }
    return {OutcomeKind::kResult, std::string(kChainAcceptedText), {}};
}

}  // namespace zelta::pages
