/*
 * Builds what a reader sees of a calculation. The star's and chain's stored figures become label
 * and value lines, each written by FigureText with its unit. The chain's table is built from the
 * unit outwards, with the lowest-voltage row marked. The design answers become one line each.
 * Every answer line first passes its result through Unanswered, so that a failed or cancelled
 * search shows its text and only an answered result is read by kind. Labels are built by shared
 * functions, so a line shown while working, or shown instead of an answer, carries the same label
 * as a found answer.
 */
#include "pages/details.h"

#include <optional>
#include <utility>

#include "pages/details_texts.h"
#include "platform/text.h"

namespace zelta::pages {

namespace {

// The row whose sensor has the lowest voltage, from 1; of equal ones the farthest from the unit. With no
// segment shorter than 0 m the node voltages never rise outwards (every segment adds its loss on the way in),
// so it is the farthest sensor; the scan holds whatever lengths the calculation was given. None (0) when the
// calculation stored no rows.
int LowestVoltageRow(const ChainDetails& details) {
    // 0 means no row yet, so the first row is always taken.
    int lowest = 0;
    for (std::size_t i = 0; i < details.rows.size(); ++i) {
        if (lowest == 0 ||
            details.rows[i].voltage <= details.rows[static_cast<std::size_t>(lowest - 1)].voltage) {
            lowest = static_cast<int>(i) + 1;
        }
    }
    return lowest;
}

std::string WithUnit(float value, std::string_view unit, const NumberSeparators& separators) {
    // The unit text is appended directly after the figure.
    return FigureText(value, separators) + std::string(unit);
}

}  // namespace

DetailsSheet StarSheet(const StarDetails& details, OutcomeKind outcome, const NumberSeparators& separators) {
    DetailsSheet sheet;
    sheet.title = kStarDetailsTitle;
    // The lines are listed in the order the sheet shows them.
    sheet.lines = {
        {std::string(kTotalPowerLabel), WithUnit(details.power, kWatts, separators)},
        {std::string(kFarEndVoltageLabel), WithUnit(details.farEndVoltage, kVolts, separators)},
        {std::string(kStarCurrentLabel), WithUnit(details.current, kAmperes, separators)},
        {std::string(kVoltStepsLabel), std::to_string(details.steps)},
    };
    // The cable length is added only for kResult; a power refusal stored no length.
    if (outcome == OutcomeKind::kResult) {
        sheet.lines.push_back(
            {std::string(kCableLengthLabel), WithUnit(details.length, kMetres, separators)});
    }
    return sheet;
}

DetailsSheet ChainSheet(const ChainDetails& details, const NumberSeparators& separators) {
    DetailsSheet sheet;
    sheet.title = kChainDetailsTitle;
    // These headers must stay in the same order as the cells pushed below, and
    // kChainSheetKindColumn (2) must point at the kind column.
    sheet.headers = {std::string(kRowHeader),           std::string(kSegmentLengthHeader),
                     std::string(kSensorKindHeader),    std::string(kSensorVoltageHeader),
                     std::string(kSensorCurrentHeader), std::string(kSegmentCurrentHeader),
                     std::string(kVoltageLostHeader)};
    const int lowest = LowestVoltageRow(details);
    for (std::size_t i = 0; i < details.rows.size(); ++i) {
        const ChainRowDetails& row = details.rows[i];
        // Rows are numbered from 1, the same way LowestVoltageRow counts, which is why the marked
        // row compares i + 1 with lowest.
        sheet.rows.push_back(
            {{std::to_string(i + 1), FigureText(row.length, separators), std::string(ListName(row.kind)),
              FigureText(row.voltage, separators), FigureText(row.sensorCurrent, separators),
              FigureText(row.segmentCurrent, separators), FigureText(row.voltageLost, separators)},
             static_cast<int>(i) + 1 == lowest});
    }
    sheet.lines = {
        {std::string(kFarEndVoltageLabel), WithUnit(details.farEndVoltage, kVolts, separators)},
        {std::string(kSupplyVoltageLabel), WithUnit(details.supplyVoltage, kVolts, separators)},
        {std::string(kSupplyMarginLabel), WithUnit(details.margin, kVolts, separators)},
        {std::string(kUnitCurrentLabel), WithUnit(details.current, kAmperes, separators)},
        {std::string(kCurrentMarginLabel), WithUnit(details.spareCurrent, kAmperes, separators)},
        {std::string(kPassesLabel), std::to_string(details.passes)},
    };
    return sheet;
}

namespace {

// An answer that was not found: the failure the chain page shows, or the cancelled search.
template <class Answer>
std::optional<std::string> Unanswered(const DesignResult<Answer>& result) {
    // A failure shows the chain page's own text and a cancellation shows kCancelledText. Only
    // kAnswered gives nullopt, which tells the caller to read the answer.
    switch (result.finish) {
        case Finish::kFailed:
            return result.failure.text;
        case Finish::kCancelled:
            return std::string(kCancelledText);
        case Finish::kAnswered:
            break;
    }
    return std::nullopt;
}

}  // namespace

bool HasFigures(OutcomeKind outcome) {
    // Only these two outcomes reached a verdict and stored figures.
    return outcome == OutcomeKind::kResult || outcome == OutcomeKind::kRefusal;
}

std::string LongestSegmentLabel(int row) {
    return std::string(kLongestSegmentLabel) + std::to_string(row);
}

std::string MostSensorsLabel(const ChainRow& sensor) {
    // With no length typed, the label names the kind alone; otherwise it is filled with both the
    // kind and the length.
    return sensor.length.empty() ? text::Filled(kMostSensorsOfKindLabel, {sensor.kind})
                                 : text::Filled(kMostSensorsLabel, {sensor.kind, sensor.length});
}

std::string RowNotInChainText(int row) {
    return text::Filled(kRowNotInChainText, {std::to_string(row)});
}

SheetLine LongestSegmentLine(int row, const DesignResult<LongestSegmentAnswer>& result,
                             const NumberSeparators& separators) {
    SheetLine line{LongestSegmentLabel(row), {}};
    // The answer is never read for a failed or cancelled search.
    if (const auto text = Unanswered(result)) {
        line.value = *text;
        return line;
    }
    const LongestSegmentAnswer& answer = result.answer;
    switch (answer.kind) {
        case LengthAnswer::kNone:
            line.value = kNoLengthText;
            break;
        case LengthAnswer::kAny:
            line.value = kAnyLengthText;
            break;
        case LengthAnswer::kLength:
            // For example, 123456 cm reads "1234.56" with the metres unit, followed by the
            // not-beyond text filled with "1234.57". Both use the given decimal separator.
            line.value = CentimetresText(answer.centimetres, separators) + std::string(kMetres) +
                         text::Filled(kNotBeyondText, {CentimetresText(answer.centimetres + 1, separators) +
                                                       std::string(kMetres)});
            break;
    }
    return line;
}

SheetLine HighestResistanceLine(const DesignResult<HighestResistanceAnswer>& result) {
    SheetLine line{std::string(kHighestResistanceLabel), {}};
    if (const auto text = Unanswered(result)) {
        line.value = *text;
        return line;
    }
    const HighestResistanceAnswer& answer = result.answer;
    switch (answer.kind) {
        case ResistanceAnswer::kNone:
            line.value = kNoResistanceText;
            break;
        case ResistanceAnswer::kAny:
            line.value = kAnyResistanceText;
            break;
        case ResistanceAnswer::kResistance:
            // For example, 250 reads "250" with the unit, followed by the not-beyond text filled
            // with "251".
            line.value = std::to_string(answer.ohmsPerKilometre) + std::string(kOhmsPerKilometre) +
                         text::Filled(kNotBeyondText, {std::to_string(answer.ohmsPerKilometre + 1) +
                                                       std::string(kOhmsPerKilometre)});
            break;
    }
    return line;
}

SheetLine MostSensorsLine(const ChainRow& sensor, const DesignResult<MostSensorsAnswer>& result) {
    SheetLine line{MostSensorsLabel(sensor), {}};
    if (const auto text = Unanswered(result)) {
        line.value = *text;
        return line;
    }
    const MostSensorsAnswer& answer = result.answer;
    if (answer.kind == CountAnswer::kNone) {
        line.value = kNoSensorText;
    } else {
        line.value = std::to_string(answer.count);
        // firstFailing is absent when the count reached kMostSensors, so then no refused sensor is
        // named.
        if (answer.firstFailing) {
            line.value += text::Filled(kNextSensorRefusedText, {std::to_string(*answer.firstFailing)});
        }
    }
    return line;
}

}  // namespace zelta::pages
