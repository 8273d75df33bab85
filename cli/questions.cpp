/*
 * Builds the supply-voltage text and a segment's name from the pages' texts.
 */
#include "cli/questions.h"

#include "pages/texts.h"

namespace zelta::cli {

std::string SupplyVoltageText(float supplyVoltage, const NumberSeparators& separators) {
    return std::string(pages::kSupplyVoltagePrefix) + FigureText(supplyVoltage, separators) +
           std::string(pages::kVoltageSuffix);
}

// For example, row 3 gives the segment prefix followed by 3.
std::string SegmentName(int row) {
    return std::string(pages::kSegmentPrefix) + std::to_string(row);
}

}  // namespace zelta::cli
