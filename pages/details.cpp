#include "pages/details.h"

#include "pages/details_texts.h"

namespace zelta::pages {

namespace {

std::string WithUnit(float value, std::string_view unit, const NumberSeparators& separators) {
    return FigureText(value, separators) + std::string(unit);
}

}  // namespace

DetailsSheet StarSheet(const StarDetails& details, OutcomeKind outcome, const NumberSeparators& separators) {
    DetailsSheet sheet;
    sheet.title = kStarDetailsTitle;
    sheet.lines = {
        {std::string(kTotalPowerLabel), WithUnit(details.power, kWatts, separators)},
        {std::string(kFarEndVoltageLabel), WithUnit(details.farEndVoltage, kVolts, separators)},
        {std::string(kStarCurrentLabel), WithUnit(details.current, kAmperes, separators)},
        {std::string(kVoltStepsLabel), std::to_string(details.steps)},
    };
    if (outcome == OutcomeKind::kResult) {
        sheet.lines.push_back(
            {std::string(kCableLengthLabel), WithUnit(details.length, kMetres, separators)});
    }
    return sheet;
}

DetailsSheet ChainSheet(const ChainDetails& details, const NumberSeparators& separators) {
    DetailsSheet sheet;
    sheet.title = kChainDetailsTitle;
    sheet.headers = {std::string(kRowHeader),           std::string(kSegmentLengthHeader),
                     std::string(kSensorKindHeader),    std::string(kSensorVoltageHeader),
                     std::string(kSensorCurrentHeader), std::string(kSegmentCurrentHeader),
                     std::string(kVoltageLostHeader)};
    const int lowest = LowestVoltageRow(details);
    for (std::size_t i = 0; i < details.rows.size(); ++i) {
        const ChainRowDetails& row = details.rows[i];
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

int LowestVoltageRow(const ChainDetails& details) {
    int lowest = 0;
    for (std::size_t i = 0; i < details.rows.size(); ++i) {
        if (lowest == 0 ||
            details.rows[i].voltage <= details.rows[static_cast<std::size_t>(lowest - 1)].voltage) {
            lowest = static_cast<int>(i) + 1;
        }
    }
    return lowest;
}

}  // namespace zelta::pages
