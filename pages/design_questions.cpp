/*
 * Turns one design question and what the grid and fields say into what the details show, with no
 * state of its own. AskOf gives the label, a key that changes only when the answer may, and, when
 * the search is not to be run, the line shown instead. Seek runs the matching search from
 * design_answers.h and hands its result to the line builders in details.cpp.
 */
#include "pages/design_questions.h"

#include "pages/details_texts.h"

namespace zelta::pages {

namespace {

// Only a cancelled search leaves the line unfinished. A failed search is still finished, since its
// line holds the failure text the chain page shows.
template <class Answer>
DesignLine Ended(SheetLine line, const DesignResult<Answer>& result) {
    return {std::move(line), result.finish != Finish::kCancelled};
}

}  // namespace

DesignAsk AskOf(DesignQuestion question, const DesignRequest& request) {
    switch (question) {
        case DesignQuestion::kLongestSegment: {
            const int row = request.currentRow;
            // The key is the row number alone, so the answer is sought again only when the current
            // row changes. A row outside 1 to rows.size() (row 5 of a 4-row chain, or 0) gets the
            // not-in-chain line instead.
            DesignAsk ask{LongestSegmentLabel(row), std::to_string(row), std::nullopt};
            if (row < 1 || row > static_cast<int>(request.rows.size())) {
                ask.instead = RowNotInChainText(row);
            }
            return ask;
        }
        case DesignQuestion::kHighestResistance:
            return {std::string(kHighestResistanceLabel), {}, std::nullopt};
        case DesignQuestion::kMostSensors: {
            const ChainRow& sensor = request.sensor;
            // The newline between length and kind keeps the two texts apart in the key, so a
            // change in either one changes it.
            DesignAsk ask{MostSensorsLabel(sensor), sensor.length + '\n' + sensor.kind, std::nullopt};
            if (sensor.length.empty()) {
                ask.instead = std::string(kNoSpacingText);
            }
            return ask;
        }
    }
    // Reached only for a value outside the enum; the ask is then empty.
    return {};
}

DesignLine Seek(DesignQuestion question, const DesignRequest& request, const DesignProgress& progress) {
    switch (question) {
        case DesignQuestion::kLongestSegment: {
            // LongestSegment raises std::out_of_range for a row outside 1 to rows.size(); this is
            // the same case for which AskOf gives a line instead.
            const auto result = LongestSegment(request.rows, request.currentRow, request.resistance,
                                               request.separators, progress);
            return Ended(LongestSegmentLine(request.currentRow, result, request.separators), result);
        }
        case DesignQuestion::kHighestResistance: {
            const auto result = HighestResistance(request.rows, request.separators, progress);
            return Ended(HighestResistanceLine(result), result);
        }
        case DesignQuestion::kMostSensors: {
            const auto result = MostSensors(request.sensor, request.resistance, request.separators, progress);
            return Ended(MostSensorsLine(request.sensor, result), result);
        }
    }
    return {};
}

}  // namespace zelta::pages
