#pragma once
// A calculation's details as a reader sees them, for the window of details, the page's panel and the report:
// the figures the calculation stored (core/core.h's StarDetails, ChainDetails), each written with the fewest
// digits that read back to it and its unit, the chain's table from the unit outwards with its lowest voltage
// marked. The figures are the calculation's own bits, so they equal zelta7-calc's --details and --json.

#include <cstddef>
#include <string>
#include <vector>

#include "core/core.h"
#include "pages/design_answers.h"
#include "pages/outcome.h"
#include "platform/number_text.h"

namespace zelta::pages {

// One figure: what it is and its value with its unit ("Напряжение питания V0", "17,42963 В").
struct SheetLine {
    std::string label;
    std::string value;

    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};

// One row of the chain's table, its cells in the order of ChainTableHeaders.
struct SheetRow {
    std::vector<std::string> cells;
    bool lowest = false;  // the sensor with the lowest voltage, the one the far-end voltage is set for

    friend bool operator==(const SheetRow&, const SheetRow&) = default;
};

struct DetailsSheet {
    std::string title;
    std::vector<std::string> headers;  // the chain's table; none for the star
    std::vector<SheetRow> rows;
    std::vector<SheetLine> lines;  // the figures below the table
};

// The star's figures. A power refusal has no length.
DetailsSheet StarSheet(const StarDetails& details, OutcomeKind outcome, const NumberSeparators& separators);

// The chain's table and figures. Its column of kinds holds names among the figures.
inline constexpr std::size_t kChainSheetKindColumn = 2;
DetailsSheet ChainSheet(const ChainDetails& details, const NumberSeparators& separators);

// A calculation that came to a verdict stored its figures; one that an error ended did not, and the page's
// result line still shows the verdict before it.
bool HasFigures(OutcomeKind outcome);

// The design answers for a chain, as the details show them: each found answer with the first step that fails,
// the ends ("none", "any"), the failure the chain page would show, or that the search was cancelled.
SheetLine LongestSegmentLine(int row, const DesignResult<LongestSegmentAnswer>& result,
                             const NumberSeparators& separators);
SheetLine HighestResistanceLine(const DesignResult<HighestResistanceAnswer>& result);
SheetLine MostSensorsLine(const ChainRow& sensor, const DesignResult<MostSensorsAnswer>& result);

// The answers' labels, for a line shown while its answer is worked out (kWorkingText) or instead of it: the
// longest segment of a row the calculated chain does not have (RowNotInChainText), the most sensors when no
// spacing is typed (kNoSpacingText; the label then names the kind alone).
std::string LongestSegmentLabel(int row);
std::string MostSensorsLabel(const ChainRow& sensor);
std::string RowNotInChainText(int row);

}  // namespace zelta::pages
