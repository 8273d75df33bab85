#pragma once
// The design answers' result lines, in the style of the pages' result lines, as zelta7-calc prints them (the
// details write theirs from details_texts.h): the answer, its unit, and after an answer found the supply
// voltage V0 it takes. A segment is named as the length field's label names it ("L3").

#include <string>

#include "core/core.h"
#include "pages/design_answers.h"
#include "platform/number_text.h"

namespace zelta::pages {

// "Максимальная длина участка L3 составит  19,58 м, напряжение питания V0 28,345 В".
std::string LongestSegmentResultLine(int row, const LongestSegmentAnswer& answer,
                                     const NumberSeparators& separators);
std::string HighestResistanceResultLine(const HighestResistanceAnswer& answer,
                                        const NumberSeparators& separators);
// The kind named by its short name, as the star page's labels name it.
std::string MostSensorsResultLine(TSensorKind kind, const MostSensorsAnswer& answer,
                                  const NumberSeparators& separators);
// The fewest units (their sections are the view's to show), or the row no split from the start reaches.
std::string SplitResultLine(const RouteSplit& split);

}  // namespace zelta::pages
