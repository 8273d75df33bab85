#pragma once
// The chain page's rules: sensors strung one after another, each on its own cable segment, listed row by row
// from the unit outwards; the page says whether the unit can feed them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "pages/outcome.h"
#include "platform/number_text.h"

namespace zelta::pages {

// One listed segment: its length text exactly as it stood in the length field (not converted) and the kind
// chooser's text, one of the catalogue's list names.
struct ChainRow {
    std::string length;
    std::string kind;

    friend bool operator==(const ChainRow&, const ChainRow&) = default;
};

// The rows a grid shows below its header row, and the columns of each.
inline constexpr int kChainGridColumns = 3;
inline constexpr int kInitialGridRows = 4;  // the header and three body rows, empty or not

// What the window does to its grid and label after an add or a remove, in this order: the row count, the
// cells of one row, the current row, the label before the length field.
struct ChainChange {
    Cause refusal;                // a reason when refused: show the input error box; nothing else changes
    bool changed = false;         // false: nothing to do at all
    std::optional<int> rowCount;  // the grid's rows, header included
    std::optional<int> cellsRow;  // the row whose three cells are written
    std::array<std::string, kChainGridColumns> cells;
    std::optional<int> currentRow;  // the row made current
    std::string segmentLabel;       // the label's new text

    bool Refused() const { return refusal.reason != Reason::kNone; }

    friend bool operator==(const ChainChange&, const ChainChange&) = default;
};

// Rows opened from a file or pasted from the clipboard: the changes the window makes to its grid and label,
// in order, exactly as if the rows had been added one by one, and what the length field and the kind chooser
// then show (the last row's). Refused as a whole, changing nothing, when a row could not be added.
struct ChainBatch {
    Cause refusal;
    std::vector<ChainChange> changes;
    std::string lengthText;
    std::string kindText;

    bool Refused() const { return refusal.reason != Reason::kNone; }
};

// "L<segment>=": the name of a segment, the number written as a plain integer.
std::string SegmentLabel(int segment);

class ChainList {
public:
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<ChainRow>& Rows() const { return rows_; }

    // Add: the length text as typed and the chosen kind become the row after the last. Refused for an empty
    // length and when MaxChainRows rows are listed.
    ChainChange Add(std::string_view lengthText, std::string_view kindText);

    // Remove: always the last row; with no rows nothing happens. The grid keeps its three body rows.
    ChainChange Remove();

    // Open: the rows replace the list's. Paste: they are added after its rows. Each row is added as Add
    // adds it (a kind that is not a list name is refused like an empty length), all or none.
    ChainBatch Replace(const std::vector<ChainRow>& rows);
    ChainBatch Append(const std::vector<ChainRow>& rows);

    // Calculate: with no rows, the input error. Otherwise the chain calculation over the rows and the
    // resistance text, converted with the separators given: each text is converted and each kind looked
    // up once, when the calculation first asks for it, and given again in later passes. The first text that
    // fails, in the order the calculation asks, ends it with its conversion error, naming the field or row;
    // an arithmetic error ends it likewise. A negative resistance or length, met in that same order, ends it
    // with the input error naming it. Details, when asked for, receive what the chain calculation's last pass
    // stored.
    Outcome Calculate(std::string_view resistanceText, const NumberSeparators& separators,
                      ChainDetails* details = nullptr) const;

private:
    // Adds rows a batch has already found acceptable, each as Add adds it, to the batch's changes.
    ChainBatch AddAll(const std::vector<ChainRow>& rows, ChainBatch batch);

    std::vector<ChainRow> rows_;
};

// What Calculate does, for rows given (1 to MaxChainRows of them): the rules that work out chains of their
// own (the design answers) report every outcome as the page does.
Outcome CalculateRows(const std::vector<ChainRow>& rows, std::string_view resistanceText,
                      const NumberSeparators& separators, ChainDetails* details = nullptr);

}  // namespace zelta::pages
