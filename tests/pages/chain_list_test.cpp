#include "pages/chain_list.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(list.N(), 4);
    EXPECT_EQ(list.Rows(), (std::vector<ChainRow>{{"100", kLir}, {"12,5", kLif}, {",", kLiv}, {"7", kLiz}}));
}

TEST(ChainList, AddIsRefusedForAnEmptyLengthAndAfterAHundredRows) {
    ChainList list;
    ChainChange refused;
    refused.inputError = true;
    EXPECT_EQ(list.Add("", kLir), refused);
    EXPECT_EQ(list.N(), 0);
    for (int row = 1; row <= MaxChainRows; ++row) {
        ASSERT_TRUE(list.Add("1", kLiv).changed) << row;
    }
    EXPECT_EQ(list.Add("1", kLiv), refused);
    EXPECT_EQ(list.N(), MaxChainRows);
    EXPECT_EQ(SegmentLabel(list.N() + 1), "L101=");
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
    EXPECT_EQ(list.N(), 0);
    EXPECT_EQ(list.Remove(), ChainChange{});  // nothing to remove: nothing happens
    EXPECT_EQ(list.N(), 0);
}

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
            return "input error";
    }
    return {};
}

TEST(ChainList, CalculateGivesTheVerdictOfTheListedRows) {
    struct Case {
        std::vector<ChainRow> rows;
        const char* resistance;
        const char* verdict;
    } const cases[] = {
        {{}, "10", "input error"},
        {{}, "", "input error"},  // nothing is converted without rows
        {{{"500", kLiv}, {"200", kLif}}, "10", "accepted"},
        {{{"1000", kLir}, {"1000", kLir}, {"1000", kLir}}, "10", "refused"},
        {{{"10000", kLiv}}, "10", "refused"},
        {{{"10000", kLiv}}, "0", "accepted"},  // a resistance of 0: only the far-end voltage counts
        {{{",", kLiv}}, "10", "accepted"},     // a lone separator is 0 m
        {std::vector<ChainRow>(MaxChainRows, {"1", kLiv}), "10", "refused"},
        {std::vector<ChainRow>(MaxChainRows, {"0", kLiv}), "10", "refused"},  // the longest run there is
        // A negative length or resistance, pasted past the filters, describes no cable; minus zero is zero.
        {{{"-1", kLir}, {"100", kLir}, {"100", kLir}}, "10", "input error"},
        {{{"100", kLir}}, "-10", "input error"},
        {{{"x", kLir}, {"-1", kLir}}, "10", "input error"},  // row 2 is asked for before row 1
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
// from the far end; an overflow at a node comes before a bad text nearer the unit.
TEST(ChainList, CalculatePassesTheFirstErrorUnchangedAndKeepsTheList) {
    struct Case {
        std::vector<ChainRow> rows;
        const char* resistance;
        NumberSeparators separators;
        const char* message;
    } const cases[] = {
        {{{"x1", kLir}, {"2 3", kLir}, {"100", kLir}},
         "",
         kCommaBlank,
         "'' is not a valid floating point value"},
        {{{"x1", kLir}, {"2 3", kLir}, {"100", kLir}},
         "10",
         kCommaBlank,
         "'2 3' is not a valid floating point value"},
        {{{"12,5", kLir}}, "10", kFullStopComma, "'12,5' is not a valid floating point value"},
        {{{"1", kLir}}, "1e50", kCommaBlank, "Floating point overflow"},
        {{{"x", kLir}, {"1e39", kLir}}, "10", kCommaBlank, "Floating point overflow"},
        {{{"1", "ЛИР"}}, "10", kCommaBlank, "'ЛИР' is not a sensor kind"},  // a short name is no list name
        // A negative value is found only when it is asked for: what comes earlier is reported first.
        {{{"-1", kLir}}, "", kCommaBlank, "'' is not a valid floating point value"},
        {{{"-1", kLir}, {"x", kLir}}, "10", kCommaBlank, "'x' is not a valid floating point value"},
        {{{"-5", kLir}, {"1e39", kLir}}, "10", kCommaBlank, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        ChainList list;
        for (const ChainRow& row : c.rows) {
            list.Add(row.length, row.kind);
        }
        try {
            list.Calculate(c.resistance, c.separators);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(list.Rows(), c.rows);
    }
}

}  // namespace
}  // namespace zelta::pages
