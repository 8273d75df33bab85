#include "pages/star_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "pages/texts.h"

namespace zelta::pages {
namespace {

const NumberSeparators kCommaBlank{",", " "};
const NumberSeparators kFullStopComma{".", ","};

using Resets = std::array<bool, kCountSelectors>;

TEST(SelectorsToReset, KeepsTheFourthKindApartFromTheOtherThree) {
    struct Case {
        std::size_t changed;
        CountTexts texts;
        Resets reset;
    } const cases[] = {
        {3, {"0", "7", "0", "5"}, {true, true, true, false}},    // a ЛИЗ count clears the other kinds
        {0, {"3", "0", "0", "5"}, {false, false, false, true}},  // and a count of another kind clears ЛИЗ
        {1, {"0", "30", "0", "0"}, {false, false, false, true}},
        {2, {"0", "0", "12", "1"}, {false, false, false, true}},
        {3, {"1", "1", "1", "0"}, {}},  // "0" changes nothing else
        {0, {"0", "0", "0", "16"}, {}},
        {4, {"1", "1", "1", "1"}, {}},  // no such selector
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectorsToReset(c.changed, c.texts), c.reset) << c.changed << ' ' << c.texts[c.changed];
    }
}

// A view hands its selectors' texts as it holds them; one too few or too many is the view's fault, never a
// missing count read as empty or an extra one dropped.
TEST(CountTextsOf, ViewsOneTextPerSelectorAndRefusesAnyOtherNumber) {
    const std::vector<std::string> held{"1", "0", "12", "0"};
    EXPECT_EQ(CountTextsOf(held), (CountTexts{"1", "0", "12", "0"}));
    for (const std::size_t count : {0, 3, 5}) {
        EXPECT_THROW(CountTextsOf(std::vector<std::string>(count, "0")), Exception) << count;
    }
}

Outcome Result(const std::string& length) {
    return {OutcomeKind::kResult, std::string(kLengthPrefix) + length + std::string(kLengthSuffix), {}};
}

TEST(CalculateStarPage, ShowsTheLengthInTheFixedFormatOrRefusesNamingWhy) {
    const Outcome powerExceeded{OutcomeKind::kRefusal, std::string(kPowerExceededText), {}};
    const Outcome noSensors = InputError({Reason::kNoSensors});
    const Outcome negative = InputError({Reason::kNegative, Field::kResistance});
    struct Case {
        CountTexts counts;
        const char* resistance;
        NumberSeparators separators;
        Outcome outcome;
    } const cases[] = {
        {{"1", "0", "0", "0"}, "10", kCommaBlank, Result("3 333,33")},
        {{"1", "0", "0", "0"}, "10", kFullStopComma, Result("3,333.33")},
        {{"20", "0", "0", "0"}, "10", kCommaBlank, Result("2,50")},
        {{"0", "1", "0", "0"}, "1", kCommaBlank, Result("50 000,00")},
        {{"7", "0", "0", "0"}, "10", kCommaBlank, Result("500,24")},
        {{"1", "0", "0", "0"}, "1", {"?", ""}, Result("33333?33")},  // no thousands character at all
        {{"20", "1", "0", "0"}, "10", kCommaBlank, powerExceeded},   // 62 W: the rule allows the mix
        {{"0", "0", "0", "0"}, "10", kCommaBlank, noSensors},
        {{"0", "0", "0", "0"}, "0", kCommaBlank, noSensors},
        {{"1", "0", "0", "0"}, " 12 ", kCommaBlank, Result("2 777,78")},  // blanks around the number
        // A negative resistance, pasted past the filters, describes no cable; "-0" is zero.
        {{"1", "0", "0", "0"}, "-5", kCommaBlank, negative},
        {{"0", "0", "0", "0"}, "-5", kCommaBlank, negative},
        {{"1", "0", "0", "0"}, "-1e50", kCommaBlank, negative},  // refused before it is scaled
        {{"0", "0", "0", "0"}, "-0,0", kCommaBlank, noSensors},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalculateStarPage(c.counts, c.resistance, c.separators), c.outcome) << c.resistance;
    }
}

// Errors raised underneath end the calculation with their own messages, naming the text that failed or the
// arithmetic; the resistance is converted before the empty selection is noticed, and scaled before it too.
TEST(CalculateStarPage, EndsInTheErrorFromUnderneathNamingItsCause) {
    const Cause resistance{Reason::kNotANumber, Field::kResistance};
    const Cause arithmetic{Reason::kArithmetic};
    struct Case {
        CountTexts counts;
        const char* resistance;
        const char* message;
        Cause cause;
    } const cases[] = {
        {{"0", "0", "0", "0"}, "", "'' is not a valid floating point value", resistance},
        {{"3", "0", "0", "0"}, "", "'' is not a valid floating point value", resistance},
        {{"1", "0", "0", "0"},
         "1.5",
         "'1.5' is not a valid floating point value",
         resistance},  // comma current
        {{"1", "0", "0", "0"}, "0", "Floating point division by zero", arithmetic},
        {{"1", "0", "0", "0"}, "-0", "Floating point division by zero", arithmetic},  // minus zero is zero
        {{"1", "0", "0", "0"}, "-", "'-' is not a valid floating point value", resistance},
        {{"0", "0", "0", "0"},
         "1000000000000000000000000000000000000000000",
         "Floating point overflow",
         arithmetic},
        {{"0", "x", "0", "0"},
         "",
         "'x' is not a valid floating point value",
         {Reason::kNotANumber, Field::kCount, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalculateStarPage(c.counts, c.resistance, kCommaBlank),
                  (Outcome{OutcomeKind::kError, c.message, c.cause}))
            << c.resistance;
    }
}

TEST(CountsNeverShownTogether, NamesTheFirstPairTheExclusivityRuleKeepsApart) {
    using Pair = std::optional<std::pair<std::size_t, std::size_t>>;
    EXPECT_EQ(CountsNeverShownTogether({"20", "30", "12", "0"}), Pair());
    EXPECT_EQ(CountsNeverShownTogether({"0", "0", "0", "16"}), Pair());
    EXPECT_EQ(CountsNeverShownTogether({"1", "0", "0", "2"}), Pair({0, 3}));
    EXPECT_EQ(CountsNeverShownTogether({"0", "0", "5", "1"}), Pair({2, 3}));
}

}  // namespace
}  // namespace zelta::pages
