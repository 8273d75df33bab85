#include "pages/chain_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/bit_cast.h"
#include "core/core.h"
#include "core/errors.h"
#include "pages/texts.h"

namespace zelta::pages {
namespace {

const NumberSeparators kCommaBlank{",", " "};
const NumberSeparators kFullStopComma{".", ","};
const std::string kLir(ListName(TSensorKind::skLir));
const std::string kLif(ListName(TSensorKind::skLif));
const std::string kLiv(ListName(TSensorKind::skLiv));
const std::string kLiz(ListName(TSensorKind::skLiz));

ChainChange Added(std::optional<int> rowCount, int row, const std::string& length, const std::string& kind) {
    ChainChange change;
    change.changed = true;
    change.rowCount = rowCount;
    change.cellsRow = row;
    change.cells = {std::to_string(row), length, kind};
    change.currentRow = row;
    change.segmentLabel = "L" + std::to_string(row + 1) + "=";
    return change;
}

ChainChange Removed(std::optional<int> rowCount, std::optional<int> blankedRow, std::optional<int> currentRow,
                    const std::string& label) {
    ChainChange change;
    change.changed = true;
    change.rowCount = rowCount;
    change.cellsRow = blankedRow;
    change.currentRow = currentRow;
    change.segmentLabel = label;
    return change;
}

TEST(ChainList, AddingGrowsTheGridFromTheFourthRowAndNamesTheNextSegment) {
    ChainList list;
    EXPECT_EQ(list.Add("100", kLir), Added(std::nullopt, 1, "100", kLir));
    EXPECT_EQ(list.Add("12,5", kLif), Added(std::nullopt, 2, "12,5", kLif));
    EXPECT_EQ(list.Add(",", kLiv), Added(std::nullopt, 3, ",", kLiv));  // stored as typed, not converted
    EXPECT_EQ(list.Add("7", kLiz), Added(5, 4, "7", kLiz));
    EXPECT_EQ(list.RowCount(), 4);
    EXPECT_EQ(list.Rows(), (std::vector<ChainRow>{{"100", kLir}, {"12,5", kLif}, {",", kLiv}, {"7", kLiz}}));
}

ChainChange Refused(Cause cause) {
    ChainChange change;
    change.refusal = cause;
    return change;
}

TEST(ChainList, AddIsRefusedForAnEmptyLengthAndAfterAHundredRowsNamingWhy) {
    ChainList list;
    EXPECT_EQ(list.Add("", kLir), Refused({Reason::kEmptyLength, Field::kLength, 1}));
    EXPECT_EQ(list.RowCount(), 0);
    for (int row = 1; row <= MaxChainRows; ++row) {
        ASSERT_TRUE(list.Add("1", kLiv).changed) << row;
    }
    EXPECT_EQ(list.Add("", kLiv), Refused({Reason::kEmptyLength, Field::kLength, MaxChainRows + 1}));
    EXPECT_EQ(list.Add("1", kLiv), Refused({Reason::kListFull, Field::kNone, MaxChainRows + 1}));
    EXPECT_EQ(list.RowCount(), MaxChainRows);
    EXPECT_EQ(SegmentLabel(list.RowCount() + 1), "L101=");
}

TEST(ChainList, RemovingTakesTheLastRowAndKeepsThreeBodyRows) {
    ChainList list;
    for (const char* length : {"1", "2", "3", "4"}) {
        list.Add(length, kLir);
    }
    EXPECT_EQ(list.Remove(), Removed(4, std::nullopt, 3, "L4="));
    EXPECT_EQ(list.Rows(), (std::vector<ChainRow>{{"1", kLir}, {"2", kLir}, {"3", kLir}}));
    EXPECT_EQ(list.Remove(), Removed(std::nullopt, 3, 2, "L3="));
    EXPECT_EQ(list.Remove(), Removed(std::nullopt, 2, 1, "L2="));
    EXPECT_EQ(list.Remove(), Removed(std::nullopt, 1, std::nullopt, "L1="));
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.Remove(), ChainChange{});  // nothing to remove: nothing happens
    EXPECT_EQ(list.RowCount(), 0);
}

// Opening and pasting leave the window exactly as adding the rows one by one would: the same changes in the
// same order, and the last row's length and kind in the field and the chooser.
TEST(ChainList, ReplaceAndAppendChangeTheGridAsAddingOneByOneWould) {
    const std::vector<ChainRow> opened = {
        {"500", kLiv}, {"12,5", kLif}, {",", kLir}, {"7", kLiz}, {"1", kLiv}};
    ChainList list;
    list.Add("1", kLir);
    list.Add("2", kLir);
    ChainList byHand;
    byHand.Add("1", kLir);
    byHand.Add("2", kLir);
    std::vector<ChainChange> expected = {byHand.Remove(), byHand.Remove()};
    for (const ChainRow& row : opened) {
        expected.push_back(byHand.Add(row.length, row.kind));
    }
    const ChainBatch replaced = list.Replace(opened);
    EXPECT_FALSE(replaced.Refused());
    EXPECT_EQ(replaced.changes, expected);
    EXPECT_EQ(replaced.lengthText, "1");
    EXPECT_EQ(replaced.kindText, kLiv);
    EXPECT_EQ(list.Rows(), opened);

    const ChainBatch appended = list.Append({{"9", kLiz}});
    EXPECT_EQ(appended.changes, std::vector<ChainChange>{byHand.Add("9", kLiz)});
    EXPECT_EQ(list.Rows(), byHand.Rows());
}

TEST(ChainList, ABatchThatCannotBeAddedWholeChangesNothing) {
    struct Case {
        std::vector<ChainRow> rows;
        Cause refusal;
    } const cases[] = {
        {{{"1", kLiv}, {"", kLiv}}, {Reason::kEmptyLength, Field::kLength, 3}},
        {{{"1", kLiv}, {"2", "ЛИВ-2"}}, {Reason::kUnknownKind, Field::kKind, 3}},
        {std::vector<ChainRow>(MaxChainRows, {"1", kLiv}),
         {Reason::kListFull, Field::kNone, MaxChainRows + 1}},
    };
    for (const Case& c : cases) {
        ChainList list;
        list.Add("5", kLir);
        const ChainBatch appended = list.Append(c.rows);
        EXPECT_EQ(appended.refusal, c.refusal);
        EXPECT_TRUE(appended.changes.empty());
        EXPECT_EQ(list.Rows(), (std::vector<ChainRow>{{"5", kLir}}));
        const ChainBatch replaced = list.Replace(c.rows);
        EXPECT_EQ(replaced.Refused(), c.refusal.reason != Reason::kListFull);  // a hundred fit when replaced
        if (replaced.Refused()) {
            EXPECT_TRUE(replaced.changes.empty());
            EXPECT_EQ(list.Rows(), (std::vector<ChainRow>{{"5", kLir}}));
        }
    }
}

// The outcome as a short word, and for an input error the cause: "input error negative length 2".
std::string Verdict(const ChainList& list, const char* resistance, const NumberSeparators& separators) {
    const Outcome outcome = list.Calculate(resistance, separators);
    switch (outcome.kind) {
        case OutcomeKind::kResult:
            EXPECT_EQ(outcome.text, kChainAcceptedText);
            return "accepted";
        case OutcomeKind::kRefusal:
            EXPECT_EQ(outcome.text, kChainRefusedText);
            return "refused";
        case OutcomeKind::kInputError:
            EXPECT_EQ(outcome.text, kInputErrorText);
            return "input error " + std::string(ReasonName(outcome.cause.reason)) + " " +
                   std::string(FieldName(outcome.cause.field)) + " " + std::to_string(outcome.cause.index);
        case OutcomeKind::kError:
            return "error " + outcome.text;
    }
    return {};
}

TEST(ChainList, CalculateGivesTheVerdictOfTheListedRows) {
    struct Case {
        std::vector<ChainRow> rows;
        const char* resistance;
        const char* verdict;
    } const cases[] = {
        {{}, "10", "input error noRows none 0"},
        {{}, "", "input error noRows none 0"},  // nothing is converted without rows
        {{{"500", kLiv}, {"200", kLif}}, "10", "accepted"},
        {{{"1000", kLir}, {"1000", kLir}, {"1000", kLir}}, "10", "refused"},
        {{{"10000", kLiv}}, "10", "refused"},
        {{{"10000", kLiv}}, "0", "accepted"},  // a resistance of 0: only the far-end voltage counts
        {{{",", kLiv}}, "10", "accepted"},     // a lone separator is 0 m
        {std::vector<ChainRow>(MaxChainRows, {"1", kLiv}), "10", "refused"},
        {std::vector<ChainRow>(MaxChainRows, {"0", kLiv}), "10", "refused"},  // the longest run there is
        // A negative length or resistance, pasted past the filters, describes no cable; minus zero is zero.
        {{{"-1", kLir}, {"100", kLir}, {"100", kLir}}, "10", "input error negative length 1"},
        {{{"100", kLir}}, "-10", "input error negative resistance 0"},
        {{{"x", kLir}, {"-1", kLir}}, "10", "input error negative length 2"},  // row 2 is asked for first
        {{{"-0", kLiv}}, "-0,0", "accepted"},
    };
    for (const Case& c : cases) {
        ChainList list;
        for (const ChainRow& row : c.rows) {
            list.Add(row.length, row.kind);
        }
        EXPECT_EQ(Verdict(list, c.resistance, kCommaBlank), c.verdict) << c.rows.size() << " rows";
    }
}

// The first text that fails is reported, in the order the calculation asks: the resistance, then the rows
// from the far end; an overflow at a node comes before a bad text nearer the unit. The outcome names the
// field or row whose text failed, or the arithmetic.
TEST(ChainList, CalculateEndsInTheFirstErrorNamingItsCauseAndKeepsTheList) {
    struct Case {
        std::vector<ChainRow> rows;
        const char* resistance;
        NumberSeparators separators;
        const char* message;
        Cause cause;
    } const cases[] = {
        {{{"x1", kLir}, {"2 3", kLir}, {"100", kLir}},
         "",
         kCommaBlank,
         "'' is not a valid floating point value",
         {Reason::kNotANumber, Field::kResistance, 0}},
        {{{"x1", kLir}, {"2 3", kLir}, {"100", kLir}},
         "10",
         kCommaBlank,
         "'2 3' is not a valid floating point value",
         {Reason::kNotANumber, Field::kLength, 2}},
        {{{"12,5", kLir}},
         "10",
         kFullStopComma,
         "'12,5' is not a valid floating point value",
         {Reason::kNotANumber, Field::kLength, 1}},
        {{{"1", kLir}}, "1e50", kCommaBlank, "Floating point overflow", {Reason::kArithmetic}},
        {{{"x", kLir}, {"1e39", kLir}}, "10", kCommaBlank, "Floating point overflow", {Reason::kArithmetic}},
        {{{"1", "ЛИР"}},  // a short name is no list name
         "10",
         kCommaBlank,
         "'ЛИР' is not a sensor kind",
         {Reason::kUnknownKind, Field::kKind, 1}},
        // A negative value is found only when it is asked for: what comes earlier is reported first.
        {{{"-1", kLir}},
         "",
         kCommaBlank,
         "'' is not a valid floating point value",
         {Reason::kNotANumber, Field::kResistance, 0}},
        {{{"-1", kLir}, {"x", kLir}},
         "10",
         kCommaBlank,
         "'x' is not a valid floating point value",
         {Reason::kNotANumber, Field::kLength, 2}},
        {{{"-5", kLir}, {"1e39", kLir}}, "10", kCommaBlank, "Floating point overflow", {Reason::kArithmetic}},
    };
    for (const Case& c : cases) {
        ChainList list;
        for (const ChainRow& row : c.rows) {
            list.Add(row.length, row.kind);
        }
        EXPECT_EQ(list.Calculate(c.resistance, c.separators),
                  (Outcome{OutcomeKind::kError, c.message, c.cause}));
        EXPECT_EQ(list.Rows(), c.rows);
    }
}

// The figures beyond the verdict come with the details, worked out in the calculation's own arithmetic: what
// V0 and the current at the unit leave to spare, negative where a limit is exceeded. Each is the exact
// difference of two floats rounded to a float.
TEST(ChainList, DetailsCarryTheMarginToThirtyVoltsAndTheSpareCurrent) {
    struct Case {
        std::vector<ChainRow> rows;
        std::uint32_t supplyVoltage, current, margin, spareCurrent;  // float bits
    } const cases[] = {
        // V0 17.42963 and 0.662963 A: 12.57037 V and 1.337037 A to spare.
        {{{"500", kLiv}, {"200", kLif}}, 0x418b6fe2, 0x3f29b7f1, 0x4149203c, 0x3fab2408},
        // V0 37.830097 and 0.60400486 A: 7.830097 V too many, 1.3959951 A to spare.
        {{{"1000", kLir}, {"1000", kLir}, {"1000", kLir}}, 0x42175205, 0x3f1aa010, 0xc0fa9028, 0x3fb2aff8},
    };
    for (const Case& c : cases) {
        ChainList list;
        for (const ChainRow& row : c.rows) {
            list.Add(row.length, row.kind);
        }
        ChainDetails details;
        list.Calculate("10", kCommaBlank, &details);
        EXPECT_EQ(BitCast<std::uint32_t>(details.supplyVoltage), c.supplyVoltage);
        EXPECT_EQ(BitCast<std::uint32_t>(details.current), c.current);
        EXPECT_EQ(BitCast<std::uint32_t>(details.margin), c.margin);
        EXPECT_EQ(BitCast<std::uint32_t>(details.spareCurrent), c.spareCurrent);
    }
}

}  // namespace
}  // namespace zelta::pages
