/*
 * Backs the star page. It checks the count selectors' texts and lists their items, and it works
 * out which selectors a non-zero count clears, since a ЛИЗ count and counts of the other kinds
 * exclude each other. CountsNeverShownTogether finds a pair of non-zero texts where one would
 * clear the other. CalculateStarPage converts the counts and the resistance, runs CalculateStar,
 * and turns its verdict or any thrown error into the page's Outcome.
 */
#include "pages/star_page.h"

#include <algorithm>
#include <string>

#include "core/core.h"
#include "pages/number.h"
#include "pages/texts.h"

namespace zelta::pages {

namespace {

// The ЛИЗ selector's index is the kind's enumerator value, so selectors stand in the order of
// TSensorKind, as the conversion loop's counts[kind] also assumes.
constexpr std::size_t kLizSelector = static_cast<std::size_t>(TSensorKind::skLiz);

// A count selector's text counts as non-zero when it compares above "0": every item but "0".
bool IsNonZero(std::string_view count) {
    return count > std::string_view("0");
}

}  // namespace

CountTexts CountTextsOf(std::span<const std::string> texts) {
    // The page must pass exactly one text per selector. Any other number throws before the copy
    // into the fixed-size CountTexts.
    if (texts.size() != kCountSelectors) {
        throw Exception("the star page has " + std::to_string(kCountSelectors) + " count selectors, not " +
                        std::to_string(texts.size()));
    }
    CountTexts views;
    std::copy(texts.begin(), texts.end(), views.begin());
    return views;
}

std::vector<std::string> CountItems(TSensorKind kind) {
    std::vector<std::string> items;
    // Items run from "0" up to the kind's largest count inclusive, so a largest count of 3 gives
    // 0, 1, 2 and 3.
    for (int count = 0; count <= LargestCount(kind); ++count) {
        items.push_back(std::to_string(count));
    }
    return items;
}

std::array<bool, kCountSelectors> SelectorsToReset(std::size_t changed, const CountTexts& texts) {
    std::array<bool, kCountSelectors> reset{};
    // An out-of-range index or a zero count clears nothing, so setting a selector back to 0 never
    // resets another.
    if (changed >= kCountSelectors || !IsNonZero(texts[changed])) {
        return reset;
    }
    for (std::size_t selector = 0; selector < kCountSelectors; ++selector) {
        // A ЛИЗ count clears the other three kinds; a count of any other kind clears ЛИЗ.
        reset[selector] = (changed == kLizSelector) ? selector != kLizSelector : selector == kLizSelector;
    }
    return reset;
}

// Every selector is tried as the changed one, and the first clash found is returned, the changed
// selector first. With ЛИР and ЛИЗ both non-zero, the pair is reported from whichever of the two
// has the lower index.
std::optional<std::pair<std::size_t, std::size_t>> CountsNeverShownTogether(const CountTexts& texts) {
    for (std::size_t changed = 0; changed < kCountSelectors; ++changed) {
        const auto reset = SelectorsToReset(changed, texts);
        for (std::size_t other = 0; other < kCountSelectors; ++other) {
            if (reset[other] && IsNonZero(texts[other])) {
                return std::pair{changed, other};
            }
        }
    }
    return std::nullopt;
}

Outcome CalculateStarPage(const CountTexts& counts, std::string_view resistance,
                          const NumberSeparators& separators, StarDetails* details) {
    // converting always names the text being converted, with index set to the selector, so a throw
    // from ToNumber is reported against that count or the resistance. It is emptied before
    // CalculateStar, so the calculation's own errors name no field.
    Cause converting{Reason::kNotANumber, Field::kCount, 0};
    StarResult result{};
    try {
        StarInput input{};
        for (std::size_t kind = 0; kind < kCountSelectors; ++kind) {
            converting.index = static_cast<int>(kind);
            input.counts[kind] = ToNumber(counts[kind], separators);
        }
        converting = {Reason::kNotANumber, Field::kResistance};
        input.resistance = ToNumber(resistance, separators);
        // Refused once every text has converted, so a text that is no number still reports that first.
        if (IsNegative(input.resistance)) {
            return InputError({Reason::kNegative, Field::kResistance});
        }
        converting = {};
        result = CalculateStar(input, details);
    } catch (const Exception& error) {
        return ErrorOutcome(error, converting);
    }
    // Only a found length is formatted into a result. The other verdicts return an input error or
    // a refusal text.
    switch (result.verdict) {
        case TStarVerdict::srNoSensors:
            return InputError({Reason::kNoSensors});
        case TStarVerdict::srPowerExceeded:
            return {OutcomeKind::kRefusal, std::string(kPowerExceededText), {}};
        case TStarVerdict::srLengthFound:
            break;
    }
    return {OutcomeKind::kResult,
            std::string(kLengthPrefix) + FormatLength(result.length, separators) + std::string(kLengthSuffix),
            {}};
}

}  // namespace zelta::pages
