#pragma once
// The star page's rules: every sensor on the far end of one cable, the page finds the longest admissible
// cable. The four count selectors are numbered in catalogue order (ЛИР, ЛИФ, ЛИВ, ЛИЗ).

#include <array>
#include <cstddef>
#include <string_view>

#include "core/core.h"
#include "pages/outcome.h"
#include "platform/number_text.h"

namespace zelta::pages {

inline constexpr std::size_t kCountSelectors = 4;

// The selectors' texts, each one of its items "0", "1", ...
using CountTexts = std::array<std::string_view, kCountSelectors>;

// ЛИЗ sensors are never counted together with the other three kinds: after the user changed selector
// `changed` (its new text already among `texts`), the selectors marked true go back to their first item, "0".
std::array<bool, kCountSelectors> SelectorsToReset(std::size_t changed, const CountTexts& texts);

// The calculate button: the counts converted in catalogue order, then the resistance (so an empty field
// reports its conversion error even with no sensor counted), then the star calculation. A negative
// resistance is the input error, once all texts have converted. Errors of the conversion and of the
// arithmetic pass through unchanged. Details, when asked for, receive what the star calculation stored.
Outcome CalculateStarPage(const CountTexts& counts, std::string_view resistance,
                          const NumberSeparators& separators, StarDetails* details = nullptr);

}  // namespace zelta::pages
