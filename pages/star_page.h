#pragma once
// The star page's rules: every sensor on the far end of one cable, the page finds the longest admissible
// cable. The four count selectors are numbered in catalogue order (ЛИР, ЛИФ, ЛИВ, ЛИЗ).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/core.h"
#include "pages/outcome.h"
#include "platform/number_text.h"

namespace zelta::pages {

inline constexpr std::size_t kCountSelectors = kAllSensorKinds.size();

// The selectors' texts, each one of its items "0", "1", ...
using CountTexts = std::array<std::string_view, kCountSelectors>;

// The selectors' texts as the rules read them, from the texts a view holds, one per kind in catalogue order.
// A view that hands any other number of texts is at fault: that throws rather than guessing the missing ones.
CountTexts CountTextsOf(std::span<const std::string> texts);

// The items of a kind's count selector: "0" to the catalogue's largest count offered, "0" selected at start.
std::vector<std::string> CountItems(TSensorKind kind);

// ЛИЗ sensors are never counted together with the other three kinds: after the user changed selector
// `changed` (its new text already among `texts`), the selectors marked true go back to their first item, "0".
std::array<bool, kCountSelectors> SelectorsToReset(std::size_t changed, const CountTexts& texts);

// Counts the selectors can never show together, because the rule above resets one when the other is chosen:
// the first such pair of selectors (the one whose change would reset, the one reset), or none.
std::optional<std::pair<std::size_t, std::size_t>> CountsNeverShownTogether(const CountTexts& texts);

// The calculate button: the counts converted in catalogue order, then the resistance (so an empty field
// reports its conversion error even with no sensor counted), then the star calculation. A negative
// resistance is the input error, once all texts have converted. An error of the conversion or of the
// arithmetic becomes the error outcome with its message unchanged. Details, when asked for, receive what the
// star calculation stored.
Outcome CalculateStarPage(const CountTexts& counts, std::string_view resistance,
                          const NumberSeparators& separators, StarDetails* details = nullptr);

}  // namespace zelta::pages
