#pragma once
// The design answers the details show beside a calculated chain, asked as the window and the page ask them:
// the longest length of the row current in the grid, the highest resistance, and the most sensors like the
// one the length field and the kind list describe. Which of them is sought, the key each is kept under and
// the line shown when one is not sought are decided here once; the views only run the searches and show the
// lines.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pages/chain_list.h"
#include "pages/design_answers.h"
#include "pages/details.h"
#include "platform/number_text.h"

namespace zelta::pages {

enum class DesignQuestion { kLongestSegment, kHighestResistance, kMostSensors };

// In the order the details show them.
inline constexpr std::array<DesignQuestion, 3> kDesignQuestions = {
    DesignQuestion::kLongestSegment, DesignQuestion::kHighestResistance, DesignQuestion::kMostSensors};

// The chain as it was calculated, and what the grid and the fields say at the moment of asking.
struct DesignRequest {
    std::vector<ChainRow> rows;
    std::string resistance;
    NumberSeparators separators;
    int currentRow = 0;  // the grid's current row, from 1
    ChainRow sensor;     // the length field's text and the kind list's name
};

// One question as the details put it: its label; a key that changes only when its answer may (the row, or
// the sensor; the views add the calculation); and, when it is not to be sought (a row the calculated chain
// does not have, no spacing typed), the line shown instead.
struct DesignAsk {
    std::string label;
    std::string key;
    std::optional<std::string> instead;
};
DesignAsk AskOf(DesignQuestion question, const DesignRequest& request);

// The search for a question that is to be sought, and the line it ends in: the answer, the failure the chain
// page shows, or, when `progress` stopped it, that it was cancelled (then not `finished`).
struct DesignLine {
    SheetLine line;
    bool finished = false;
};
DesignLine Seek(DesignQuestion question, const DesignRequest& request, const DesignProgress& progress);

}  // namespace zelta::pages
