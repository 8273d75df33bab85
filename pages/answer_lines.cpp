/*
 * Builds the one-line texts for the design answers. Each function picks a refused, found or other
 * wording by the answer's kind and joins the fixed texts from texts.h with the answer's figures.
 * Lines that give a figure end with the supply voltage. Lengths and voltages are formatted with
 * the separators passed in, while counts, ohms per kilometre and row numbers go through
 * std::to_string and never take a locale separator.
 */
#include "pages/answer_lines.h"

#include "pages/texts.h"

namespace zelta::pages {

namespace {

// ", напряжение питания V0 28,345 В": the supply voltage an answer takes, ending its line.
std::string SupplyVoltageText(float supplyVoltage, const NumberSeparators& separators) {
    // The voltage goes through FigureText with the caller's separators, so its decimal separator
    // is the one the page reads with.
    return std::string(kSupplyVoltagePrefix) + FigureText(supplyVoltage, separators) +
           std::string(kVoltageSuffix);
}

}  // namespace

std::string LongestSegmentResultLine(int row, const LongestSegmentAnswer& answer,
                                     const NumberSeparators& separators) {
    const std::string segment = std::string(kSegmentPrefix) + std::to_string(row);
    // A refused answer names only the segment, with no length or voltage after it.
    if (answer.kind == LengthAnswer::kNone) {
        return std::string(kSegmentRefusedPrefix) + segment;
    }
    // Any kind other than kNone and kLength takes the kSegmentUnlimited texts, yet still writes a
    // length and a voltage.
    const bool found = answer.kind == LengthAnswer::kLength;
    return std::string(found ? kLongestSegmentPrefix : kSegmentUnlimitedPrefix) + segment +
           std::string(found ? kLongestSegmentInfix : kSegmentUnlimitedInfix) +
           FormatLength(answer.length, separators) + std::string(kLengthSuffix) +
           SupplyVoltageText(answer.supplyVoltage, separators);
}

std::string HighestResistanceResultLine(const HighestResistanceAnswer& answer,
                                        const NumberSeparators& separators) {
    if (answer.kind == ResistanceAnswer::kNone) {
        return std::string(kResistanceRefusedText);
    }
    const bool found = answer.kind == ResistanceAnswer::kResistance;
    // The ohms per kilometre are written by std::to_string, not with the separators.
    return std::string(found ? kHighestResistancePrefix : kResistanceUnlimitedPrefix) +
           std::to_string(answer.ohmsPerKilometre) + std::string(kResistanceSuffix) +
           SupplyVoltageText(answer.supplyVoltage, separators);
}

std::string MostSensorsResultLine(TSensorKind kind, const MostSensorsAnswer& answer,
                                  const NumberSeparators& separators) {
    const std::string shortName(ShortName(kind));
    if (answer.kind == CountAnswer::kNone) {
        return std::string(kOneSensorRefusedPrefix) + shortName;
    }
    return std::string(kMostSensorsPrefix) + shortName + std::string(kMostSensorsInfix) +
           std::to_string(answer.count) + SupplyVoltageText(answer.supplyVoltage, separators);
}

std::string SplitResultLine(const RouteSplit& split) {
    // A refusal names the row that no split reaches, and a split found gives only how many
    // sections it has.
    if (split.kind == SplitAnswer::kNone) {
        return std::string(kSplitRefusedPrefix) + std::to_string(split.unfedRow);
    }
    return std::string(kSplitPrefix) + std::to_string(split.sections.size());
}

}  // namespace zelta::pages
