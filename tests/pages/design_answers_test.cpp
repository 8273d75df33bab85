#include "pages/design_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "pages/answer_lines.h"
#include "pages/chain_list.h"
#include "pages/outcome.h"
#include "pages/texts.h"
#include "tests/pages/split_oracle.h"

namespace zelta::pages {
namespace {

const NumberSeparators kFullStop{".", ","};
const NumberSeparators kCommaBlank{",", " "};
const NumberSeparators kArabic{"\u066B", "\u066C"};  // a separator of two bytes
const NumberSeparators kDigitFive{"5", ""};          // no locale has it: "12" "5" "34" reads 12534
const std::string kLir(ListName(TSensorKind::skLir));
const std::string kLif(ListName(TSensorKind::skLif));
const std::string kLiv(ListName(TSensorKind::skLiv));
const std::string kLiz(ListName(TSensorKind::skLiz));

using Rows = std::vector<ChainRow>;

Rows Repeat(int count, const ChainRow& row) {
    return Rows(static_cast<std::size_t>(count), row);
}
Rows Join(Rows near, const Rows& far) {
    near.insert(near.end(), far.begin(), far.end());
    return near;
}

using oracle::Fed;

// The definition of the stepped answers: the chain of each step from 0 upwards, worked out by the chain page,
// until one is not fed.
struct Enumerated {
    std::optional<int> firstNotFed;  // none when every step up to the last is fed
    Outcome outcome;                 // of that step
    ChainDetails lastFed;            // of the step before it
};
template <class ChainAt>
Enumerated Enumerate(int last, ChainAt chainAt) {
    Enumerated enumerated;
    for (int step = 0; step <= last; ++step) {
        ChainDetails details;
        const Outcome outcome = chainAt(step, details);
        if (!Fed(outcome)) {
            enumerated.firstNotFed = step;
            enumerated.outcome = outcome;
            return enumerated;
        }
        enumerated.lastFed = details;
    }
    return enumerated;
}

Rows WithLength(Rows rows, int row, int centimetres, const NumberSeparators& separators) {
    rows[static_cast<std::size_t>(row - 1)].length = CentimetresText(centimetres, separators);
    return rows;
}

TEST(CentimetresText, WritesMetresWithTwoDecimalsAndTheSeparatorGiven) {
    struct Case {
        int centimetres;
        const NumberSeparators& separators;
        const char* text;
    } const cases[] = {
        {0, kFullStop, "0.00"},
        {5, kFullStop, "0.05"},
        {123456, kFullStop, "1234.56"},
        {123456, kCommaBlank, "1234,56"},
        {10'000'000, kFullStop, "100000.00"},
        {130, kArabic, "1\u066B30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentimetresText(c.centimetres, c.separators), c.text);
    }
}

// The chains where the verdict turns back were found by a search: random chains of 4 to 15 rows whose powers
// add up to 20 to 60 W, segments up to 50 m and 11 to 20 ohm/km; for each the answer was followed by the
// chain calculation over the next few thousand centimetres, and where one of them was fed again the chain was
// shrunk (rows dropped, lengths set to 0 or rounded) as long as the turn remained. Turns are common where the
// far end is stepped: one centimetre more lowers the currents enough to save a 0.1 V step, and V0 falls back.
TEST(LongestSegment, IsWhereEnumerationFirstMeetsARefusal) {
    struct Case {
        const char* what;
        Rows rows;
        int row;
        const char* resistance;
        const NumberSeparators& separators;
        int centimetres;                // the answer
        std::optional<int> fedAgainAt;  // a longer length that is fed again
    } const cases[] = {
        {"one sensor", {{"?", kLir}}, 1, "1000", kFullStop, 3333, {}},
        {"row 2 of 3, its own text unused",
         {{"0,5", kLir}, {"x", kLif}, {"0,25", kLiv}},
         2,
         "600",
         kCommaBlank,
         2315,
         {}},
        {"a separator of two bytes", {{"1\u066B5", kLiz}, {"", kLif}}, 2, "800", kArabic, 6023, {}},
        // The lengths read 0500 = 500 m, ..., 0599 = 599 m, 1500 = 1500 m: not the metres the texts spell,
        // so LengthTextsAscend does not vouch for them and each is worked out alone.
        {"a separator that is a digit",
         {{"100", kLir}, {"?", kLif}, {"50", kLiv}},
         2,
         "10",
         kDigitFive,
         99,
         {}},
        {"turns back at row 6",
         {{"2", kLiv},
          {"8", kLir},
          {"0", kLir},
          {"30", kLir},
          {"10", kLir},
          {"0", kLif},
          {"40", kLir},
          {"10", kLiz},
          {"20", kLiv},
          {"0", kLiz},
          {"0", kLir},
          {"4", kLiv},
          {"18.64", kLiz},
          {"0", kLir},
          {"20", kLir}},
         6,
         "17",
         kFullStop,
         1958,
         1960},
        {"turns back at row 5",
         {{"50", kLiz},
          {"17", kLiv},
          {"5", kLiv},
          {"20", kLiz},
          {"0", kLiv},
          {"24", kLir},
          {"0", kLiz},
          {"44.71", kLiv},
          {"0", kLif},
          {"0", kLiz},
          {"0", kLiv},
          {"0", kLiz},
          {"0", kLiv}},
         5,
         "11",
         kFullStop,
         2493,
         2503},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = LongestSegment(c.rows, c.row, c.resistance, c.separators);
        ASSERT_EQ(result.finish, Finish::kAnswered);
        EXPECT_EQ(result.answer.kind, LengthAnswer::kLength);
        EXPECT_EQ(result.answer.centimetres, c.centimetres);
        EXPECT_EQ(result.answer.firstFailingCentimetres, c.centimetres + 1);

        const Enumerated enumerated =
            Enumerate(c.centimetres + 1, [&](int centimetres, ChainDetails& details) {
                return CalculateRows(WithLength(c.rows, c.row, centimetres, c.separators), c.resistance,
                                     c.separators, &details);
            });
        EXPECT_EQ(enumerated.firstNotFed, c.centimetres + 1);
        EXPECT_EQ(enumerated.outcome.kind, OutcomeKind::kRefusal);
        EXPECT_EQ(FloatBits(result.answer.supplyVoltage), FloatBits(enumerated.lastFed.supplyVoltage));
        EXPECT_EQ(FloatBits(result.answer.length),
                  FloatBits(enumerated.lastFed.rows[static_cast<std::size_t>(c.row - 1)].length));
        if (c.fedAgainAt) {
            EXPECT_TRUE(Fed(CalculateRows(WithLength(c.rows, c.row, *c.fedAgainAt, c.separators),
                                          c.resistance, c.separators)));
        }
    }
}

TEST(LongestSegment, NoneWhenRefusedAtZeroAnyWhenNoLengthMatters) {
    const Rows thirteenLiv = Repeat(13, {"0", kLiv});  // 65 W: the far end climbs past 30 V
    const auto none = LongestSegment(thirteenLiv, 7, "10", kFullStop);
    ASSERT_EQ(none.finish, Finish::kAnswered);
    EXPECT_EQ(none.answer.kind, LengthAnswer::kNone);
    EXPECT_EQ(none.answer.firstFailingCentimetres, std::nullopt);

    // At 0 ohm/km (also written "-0") no segment loses anything, so every length gives the chain of 0 m.
    const Rows rows = {{"100", kLir}, {"x", kLiv}, {"250", kLif}};
    for (const char* zero : {"0", "-0", "0e7"}) {
        SCOPED_TRACE(zero);
        const auto any = LongestSegment(rows, 2, zero, kFullStop);
        ASSERT_EQ(any.finish, Finish::kAnswered);
        EXPECT_EQ(any.answer.kind, LengthAnswer::kAny);
        EXPECT_EQ(any.answer.centimetres, kLongestSegmentCentimetres);
        EXPECT_EQ(any.answer.firstFailingCentimetres, std::nullopt);
        EXPECT_EQ(any.answer.length, 100000.0f);
        for (const int centimetres : {0, 123456, kLongestSegmentCentimetres}) {
            ChainDetails details;
            EXPECT_TRUE(
                Fed(CalculateRows(WithLength(rows, 2, centimetres, kFullStop), zero, kFullStop, &details)));
            EXPECT_EQ(FloatBits(any.answer.supplyVoltage), FloatBits(details.supplyVoltage));
        }
    }
}

// Every error is the one the chain page shows for the chain with the segment at 0 m.
TEST(LongestSegment, FailsWithTheChainPagesOwnError) {
    struct Case {
        Rows rows;
        const char* resistance;
        Outcome failure;
    } const cases[] = {
        {{}, "10", {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNoRows}}},
        {{{"1", kLir}, {"?", kLir}},
         "",
         {OutcomeKind::kError,
          "'' is not a valid floating point value",
          {Reason::kNotANumber, Field::kResistance}}},
        {{{"1", kLir}, {"?", kLir}},
         "-1",
         {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNegative, Field::kResistance}}},
        {{{"2 m", kLir}, {"?", kLir}},
         "10",
         {OutcomeKind::kError,
          "'2 m' is not a valid floating point value",
          {Reason::kNotANumber, Field::kLength, 1}}},
        {{{"-2", kLir}, {"?", kLir}},
         "10",
         {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNegative, Field::kLength, 1}}},
        {{{"1", kLir}, {"?", kLir}},
         "1e50",
         {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}},
        {{{"1e39", kLir}, {"?", kLir}},
         "10",
         {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}},
        {{{"1", "ЛИР"}, {"?", kLir}},
         "10",
         {OutcomeKind::kError, "'ЛИР' is not a sensor kind", {Reason::kUnknownKind, Field::kKind, 1}}},
    };
    for (const Case& c : cases) {
        const auto result = LongestSegment(c.rows, static_cast<int>(c.rows.size()), c.resistance, kFullStop);
        EXPECT_EQ(result.finish, Finish::kFailed);
        EXPECT_EQ(result.failure, c.failure);
        if (!c.rows.empty()) {
            EXPECT_EQ(result.failure,
                      CalculateRows(WithLength(c.rows, 2, 0, kFullStop), c.resistance, kFullStop));
        }
    }
}

// The chain where the verdict turns back as the resistance grows was found as those of the longest segment
// were, with segments up to 3 m: its answer was followed over the next few hundred ohms.
TEST(HighestResistance, IsWhereEnumerationFirstMeetsARefusal) {
    struct Case {
        const char* what;
        Rows rows;
        const NumberSeparators& separators;
        int ohms;                       // the answer
        std::optional<int> fedAgainAt;  // a higher resistance that is fed again
    } const cases[] = {
        {"three sensors", Repeat(3, {"100", kLir}), kFullStop, 68, {}},
        {"two kinds, a decimal comma", {{"500", kLiv}, {"200,5", kLif}}, kCommaBlank, 29, {}},
        {"turns back",
         {{"0", kLir},
          {"0", kLiv},
          {"1", kLiv},
          {"0", kLiv},
          {"1.92", kLir},
          {"0", kLiz},
          {"0", kLiv},
          {"2.82", kLiz},
          {"0", kLiv},
          {"0", kLiv}},
         kFullStop,
         1065,
         1067},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = HighestResistance(c.rows, c.separators);
        ASSERT_EQ(result.finish, Finish::kAnswered);
        EXPECT_EQ(result.answer.kind, ResistanceAnswer::kResistance);
        EXPECT_EQ(result.answer.ohmsPerKilometre, c.ohms);
        EXPECT_EQ(result.answer.firstFailing, c.ohms + 1);

        const Enumerated enumerated = Enumerate(c.ohms + 1, [&](int ohms, ChainDetails& details) {
            return CalculateRows(c.rows, std::to_string(ohms), c.separators, &details);
        });
        EXPECT_EQ(enumerated.firstNotFed, c.ohms + 1);
        EXPECT_EQ(enumerated.outcome.kind, OutcomeKind::kRefusal);
        EXPECT_EQ(FloatBits(result.answer.supplyVoltage), FloatBits(enumerated.lastFed.supplyVoltage));
        if (c.fedAgainAt) {
            EXPECT_TRUE(Fed(CalculateRows(c.rows, std::to_string(*c.fedAgainAt), c.separators)));
        }
    }
}

TEST(HighestResistance, NoneWhenRefusedAtZeroAnyWhenNoSegmentHasLength) {
    const auto none = HighestResistance(Repeat(13, {"0", kLiv}), kFullStop);
    ASSERT_EQ(none.finish, Finish::kAnswered);
    EXPECT_EQ(none.answer.kind, ResistanceAnswer::kNone);

    // Segments of 0 m lose nothing whatever the resistance: V0 is the far-end voltage, 10 V.
    const auto any = HighestResistance({{"0", kLiv}, {",", kLif}, {"-0", kLir}}, kCommaBlank);
    ASSERT_EQ(any.finish, Finish::kAnswered);
    EXPECT_EQ(any.answer.kind, ResistanceAnswer::kAny);
    EXPECT_EQ(any.answer.ohmsPerKilometre, kHighestResistance);
    EXPECT_EQ(any.answer.firstFailing, std::nullopt);
    EXPECT_EQ(any.answer.supplyVoltage, 10.0f);
}

TEST(HighestResistance, FailsWithTheChainPagesOwnError) {
    struct Case {
        Rows rows;
        Outcome failure;
    } const cases[] = {
        {{}, {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNoRows}}},
        {{{"x", kLir}, {"1", kLir}},
         {OutcomeKind::kError,
          "'x' is not a valid floating point value",
          {Reason::kNotANumber, Field::kLength, 1}}},
        {{{"1", kLir}, {"-1", kLir}},
         {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNegative, Field::kLength, 2}}},
        {{{"x", kLir}, {"1e39", kLir}},
         {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}},
    };
    for (const Case& c : cases) {
        const auto result = HighestResistance(c.rows, kFullStop);
        EXPECT_EQ(result.finish, Finish::kFailed);
        EXPECT_EQ(result.failure, c.failure);
    }
}

// Each answer against the chains of 1 to count + 1 rows worked out by the chain page; a fed chain draws at
// least 2/30 A per sensor at its end, so about thirty is the most there can be.
TEST(MostSensors, IsTheLastCountOfAnUnbrokenRunOfFedChains) {
    struct Case {
        ChainRow sensor;
        const char* resistance;
        int count;  // 0: none
    } const cases[] = {
        {{"0", kLif}, "10", 29},  // 60 W would need the far end at 30 V, and the steps overshoot it
        {{"0", kLiv}, "10", 11},    {{"0", kLir}, "10", 19},
        {{"100", kLir}, "10", 8},   {{"100", kLiz}, "10", 8},   // the same power, though fewer are offered
        {{"30", kLif}, "1", 28},    {{"1000", kLiv}, "10", 1},  // 0.5 A over 1 km: V0 exactly 20 V
        {{"10000", kLiv}, "10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sensor.length + " m " + c.sensor.kind);
        const auto result = MostSensors(c.sensor, c.resistance, kFullStop);
        ASSERT_EQ(result.finish, Finish::kAnswered);
        const Enumerated enumerated = Enumerate(kMostSensors - 1, [&](int more, ChainDetails& details) {
            return CalculateRows(Repeat(more + 1, c.sensor), c.resistance, kFullStop, &details);
        });
        ASSERT_EQ(enumerated.firstNotFed, c.count);
        EXPECT_EQ(enumerated.outcome.kind, OutcomeKind::kRefusal);
        if (c.count == 0) {
            EXPECT_EQ(result.answer.kind, CountAnswer::kNone);
            EXPECT_EQ(result.answer.firstFailing, std::nullopt);
            continue;
        }
        EXPECT_EQ(result.answer.kind, CountAnswer::kCount);
        EXPECT_EQ(result.answer.count, c.count);
        EXPECT_EQ(result.answer.firstFailing, c.count + 1);
        EXPECT_EQ(FloatBits(result.answer.supplyVoltage), FloatBits(enumerated.lastFed.supplyVoltage));
    }
}

TEST(MostSensors, FailsWithTheChainPagesOwnError) {
    struct Case {
        ChainRow sensor;
        const char* resistance;
        Outcome failure;
    } const cases[] = {
        {{"1", kLir},
         "x",
         {OutcomeKind::kError,
          "'x' is not a valid floating point value",
          {Reason::kNotANumber, Field::kResistance}}},
        {{"-1", kLir},
         "10",
         {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNegative, Field::kLength, 1}}},
        {{"1e39", kLir}, "10", {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}},
        {{"1", "ЛИФ"},
         "10",
         {OutcomeKind::kError, "'ЛИФ' is not a sensor kind", {Reason::kUnknownKind, Field::kKind, 1}}},
    };
    for (const Case& c : cases) {
        const auto result = MostSensors(c.sensor, c.resistance, kFullStop);
        EXPECT_EQ(result.finish, Finish::kFailed);
        EXPECT_EQ(result.failure, c.failure);
    }
}

// ---- Split ----

using oracle::BestOfEverySplit;
using oracle::Sections;

// The sections cut as far as possible from the start, each in turn; none when that leaves a row unfed.
std::vector<int> FarthestFirst(Sections& sections) {
    const int rows = sections.Rows();
    std::vector<int> lengths;
    for (int first = 1; first <= rows;) {
        int last = std::min(rows, first + kLongestSection - 1);
        while (last >= first && !sections.Fed(first, last)) {
            --last;
        }
        if (last < first) {
            return {};
        }
        lengths.push_back(last - first + 1);
        first = last + 1;
    }
    return lengths;
}

std::vector<int> LengthsOf(const RouteSplit& split) {
    std::vector<int> lengths;
    for (const Section& section : split.sections) {
        lengths.push_back(section.lastRow - section.firstRow + 1);
    }
    return lengths;
}

// Eight ЛИВ and two ЛИР at 0 m step the far end of their section to 13.3 V, at which a ЛИВ 2000.01 m beyond
// them is fed (V0 28.34 V), although alone, at 10 V, it would need 30.0001 V.
const Rows kCompanions = Join(Repeat(8, {"0", kLiv}), Repeat(2, {"0", kLir}));
const ChainRow kNeedsCompanions{"2000.01", kLiv};

// A split where cutting as far as possible from the start is not the fewest. The route was found by a search
// over routes built around the companions above (a few random rows before, 6 to 12 random rows of mostly
// 0 m, one row of 1500 to 2500 m, a few after, at 10 ohm/km), compared with every split, and then shrunk
// while the farthest first cut still took more sections. The farthest first cut feeds rows 1 to 14
// together; the 1700 m ЛИЗ after them is then fed only alone (with the last ЛИЗ beyond it, 0.6 A over
// 1700 m needs 30.4 V), and the last row needs a third unit. Cut after row 2, rows 3 to 14 step the far end
// of their section high enough for both ЛИЗ to be fed beyond them.
const Rows kFarthestFirstTakesThree = {{"10", kLiv}, {"40", kLiz}, {"0", kLir},    {"0", kLiv},
                                       {"0", kLir},  {"0", kLiv},  {"0", kLiv},    {"0", kLiv},
                                       {"0", kLiz},  {"0", kLiz},  {"0", kLiz},    {"0", kLiv},
                                       {"0", kLiz},  {"0", kLif},  {"1700", kLiz}, {"0", kLiz}};

TEST(SplitRoute, IsTheBestOfEverySplit) {
    struct Case {
        const char* what;
        Rows route;
        const char* resistance;
        std::vector<int> sections;       // lengths, from the start
        std::vector<int> farthestFirst;  // cutting as far as possible from the start; empty: it strands a row
    } const cases[] = {
        {"one section", {{"100", kLir}, {"100", kLir}, {"100", kLir}}, "10", {3}, {3}},
        {"sections of one", Repeat(4, {"1000", kLiv}), "10", {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"by power", Repeat(15, {"5", kLiv}), "10", {11, 4}, {11, 4}},
        {"a row fed only beyond others", Join(kCompanions, {kNeedsCompanions}), "10", {11}, {11}},
        {"farthest first strands a row",
         Join(Repeat(2, {"0", kLiv}), Join(kCompanions, {kNeedsCompanions})),
         "10",
         {2, 11},
         {}},
        {"farthest first takes three", kFarthestFirstTakesThree, "10", {2, 14}, {14, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = SplitRoute(c.route, c.resistance, kFullStop);
        ASSERT_EQ(result.finish, Finish::kAnswered);
        EXPECT_EQ(result.answer.kind, SplitAnswer::kSections);
        EXPECT_EQ(LengthsOf(result.answer), c.sections);
        Sections sections(c.route, c.resistance, kFullStop);
        EXPECT_EQ(BestOfEverySplit(sections), c.sections);
        EXPECT_EQ(FarthestFirst(sections), c.farthestFirst);
        // Each section's figures are the chain calculation's over its rows.
        int first = 1;
        for (const Section& section : result.answer.sections) {
            EXPECT_EQ(section.firstRow, first);
            ChainDetails details;
            const Rows rows(c.route.begin() + section.firstRow - 1, c.route.begin() + section.lastRow);
            EXPECT_TRUE(Fed(CalculateRows(rows, c.resistance, kFullStop, &details)));
            EXPECT_EQ(FloatBits(section.supplyVoltage), FloatBits(details.supplyVoltage));
            EXPECT_EQ(FloatBits(section.margin), FloatBits(details.margin));
            EXPECT_EQ(section.passes, details.passes);
            first = section.lastRow + 1;
        }
        EXPECT_EQ(first, static_cast<int>(c.route.size()) + 1);
    }
}

TEST(SplitRoute, NoneNamesTheRowThatNoSplitFromTheStartReaches) {
    struct Case {
        const char* what;
        Rows route;
        int unfedRow;
    } const cases[] = {
        {"the first row", {{"10000", kLiv}, {"100", kLir}}, 1},
        {"a row in the middle", {{"100", kLir}, {"100", kLir}, {"10000", kLiv}, {"100", kLir}}, 3},
        // Row 11 cannot be fed alone, but is fed beyond rows 1 to 10; row 12 is in no section that is fed.
        {"a row past one fed only beyond others", Join(kCompanions, {kNeedsCompanions, {"10000", kLiv}}), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = SplitRoute(c.route, "10", kFullStop);
        ASSERT_EQ(result.finish, Finish::kAnswered);
        EXPECT_EQ(result.answer.kind, SplitAnswer::kNone);
        EXPECT_EQ(result.answer.unfedRow, c.unfedRow);
        EXPECT_TRUE(result.answer.sections.empty());
        Sections sections(c.route, "10", kFullStop);
        EXPECT_EQ(BestOfEverySplit(sections), std::vector<int>{});
    }
}

// The texts are read as the chain calculation would read them over the whole route: the resistance, then the
// rows from the last; a row that no split reaches is then worked out alone, and its overflow is the failure.
TEST(SplitRoute, FailsWithTheChainPagesOwnErrorInTheChainsOrder) {
    struct Case {
        Rows route;
        const char* resistance;
        Outcome failure;
    } const cases[] = {
        {{}, "10", {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNoRows}}},
        {{{"x", kLir}},
         "",
         {OutcomeKind::kError,
          "'' is not a valid floating point value",
          {Reason::kNotANumber, Field::kResistance}}},
        {{{"1", kLir}}, "1e50", {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}},
        {{{"1", kLir}, {"x", kLir}, {"1", kLir}, {"y", kLir}, {"1", kLir}},
         "10",
         {OutcomeKind::kError,
          "'y' is not a valid floating point value",
          {Reason::kNotANumber, Field::kLength, 4}}},
        {{{"x", kLir}, {"1", kLir}, {"-5", kLir}},
         "10",
         {OutcomeKind::kInputError, std::string(kInputErrorText), {Reason::kNegative, Field::kLength, 3}}},
        {{{"x", kLir}, {"1e39", kLir}},
         "10",
         {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}},
        {{{"1", kLir}, {"1", "lir"}},
         "10",
         {OutcomeKind::kError, "'lir' is not a sensor kind", {Reason::kUnknownKind, Field::kKind, 2}}},
        {{{"0", kLir}, {"1e38", kLiv}},
         "1e30",
         {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}},
    };
    for (const Case& c : cases) {
        const auto result = SplitRoute(c.route, c.resistance, kFullStop);
        EXPECT_EQ(result.finish, Finish::kFailed);
        EXPECT_EQ(result.failure, c.failure);
    }
}

// ---- Progress ----

// Each question, run with a progress callback.
struct Question {
    const char* name;
    Finish (*run)(const DesignProgress&);
};
const Question kQuestions[] = {
    {"longest segment",
     [](const DesignProgress& p) {
         return LongestSegment({{"100", kLir}, {"?", kLif}, {"50", kLiv}}, 2, "1", kFullStop, p).finish;
     }},
    {"highest resistance",
     [](const DesignProgress& p) {
         return HighestResistance(Repeat(3, {"1", kLir}), kFullStop, p).finish;
     }},
    {"most sensors",
     [](const DesignProgress& p) {
         return MostSensors({"0", kLif}, "10", kFullStop, p).finish;
     }},
    {"split",
     [](const DesignProgress& p) {
         return SplitRoute(Repeat(300, {"20", kLif}), "10", kFullStop, p).finish;
     }},
};

TEST(DesignAnswers, ReportProgressUpToTheEndAndStopWhenAsked) {
    for (const Question& question : kQuestions) {
        SCOPED_TRACE(question.name);
        std::vector<double> fractions;
        EXPECT_EQ(question.run([&](double done) {
            fractions.push_back(done);
            return true;
        }),
                  Finish::kAnswered);
        ASSERT_GE(fractions.size(), 2u);
        EXPECT_EQ(fractions.back(), 1.0);
        for (std::size_t i = 1; i < fractions.size(); ++i) {
            EXPECT_LE(fractions[i - 1], fractions[i]);
        }
        EXPECT_GE(fractions.front(), 0.0);

        // Stopped at the first report, and at the third.
        for (const int reports : {1, 3}) {
            int left = reports;
            EXPECT_EQ(question.run([&](double) { return --left > 0; }), Finish::kCancelled);
            EXPECT_EQ(left, 0);
        }
    }
}

// Each answer's line, in the words of the pages' result lines, with its figures as the pages write them.
TEST(AnswerLines, ReadTheAnswerItsUnitAndTheSupplyVoltageItTakes) {
    using enum LengthAnswer;
    EXPECT_EQ(LongestSegmentResultLine(3, {kLength, 123456, 123457, 1234.56f, 28.345f}, kCommaBlank),
              "Максимальная длина участка L3 составит  1 234,56 м, напряжение питания V0 28,345 В");
    EXPECT_EQ(
        LongestSegmentResultLine(1, {kAny, 10'000'000, std::nullopt, 100000.0f, 12.5f}, kFullStop),
        "Подключение допустимо при любой длине участка L1 до  100,000.00 м, напряжение питания V0 12.5 В");
    EXPECT_EQ(LongestSegmentResultLine(2, {}, kCommaBlank),
              "Недопустимый вариант подключения даже при нулевой длине участка L2");

    EXPECT_EQ(HighestResistanceResultLine({ResistanceAnswer::kResistance, 30, 31, 29.5f}, kCommaBlank),
              "Максимальное сопротивление кабеля составит  30 Ом/км, напряжение питания V0 29,5 В");
    EXPECT_EQ(
        HighestResistanceResultLine({ResistanceAnswer::kAny, 1'000'000, std::nullopt, 10.0f}, kCommaBlank),
        "Подключение допустимо при любом сопротивлении кабеля до  1000000 Ом/км, напряжение питания V0 10 В");
    EXPECT_EQ(HighestResistanceResultLine({}, kCommaBlank),
              "Недопустимый вариант подключения даже при нулевом сопротивлении кабеля");

    EXPECT_EQ(MostSensorsResultLine(TSensorKind::skLiv, {CountAnswer::kCount, 11, 12, 29.5f}, kCommaBlank),
              "Максимальное количество датчиков ЛИВ составит  11, напряжение питания V0 29,5 В");
    EXPECT_EQ(MostSensorsResultLine(TSensorKind::skLiz, {}, kCommaBlank),
              "Недопустимый вариант подключения даже для одного датчика ЛИЗ");

    EXPECT_EQ(SplitResultLine({SplitAnswer::kSections, std::vector<Section>(3), 0}),
              "Наименьшее количество блоков составит  3");
    EXPECT_EQ(SplitResultLine({SplitAnswer::kNone, {}, 17}),
              "Недопустимый вариант подключения: ни при каком разбиении трассы не удаётся питать строку 17");
}

}  // namespace
}  // namespace zelta::pages
