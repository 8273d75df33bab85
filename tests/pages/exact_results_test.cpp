// The table of exact results that the web page's WebAssembly module is also checked against: the native build
// gives every answer in it to the bit, so the two builds agree.

#include <gtest/gtest.h>

#include "exact_results.h"
#include "exact_results_table.h"

namespace zelta::test {
namespace {

TEST(ExactResults, ThisBuildAnswersEveryCaseOfTheTableToTheBit) {
    const auto cases = ParseTable(kExactResultsTable);
    ASSERT_FALSE(cases.empty());
    for (const auto& [input, expected] : cases) {
        const ExactAnswer actual = Answer(input);
        EXPECT_EQ(actual.outcome, expected.outcome)
            << input.calculation << " " << input.inputs << " / " << input.resistance;
        EXPECT_EQ(actual.bits, expected.bits)
            << input.calculation << " " << input.inputs << " / " << input.resistance;
        EXPECT_EQ(actual.text, expected.text)
            << input.calculation << " " << input.inputs << " / " << input.resistance;
    }
}

}  // namespace
}  // namespace zelta::test
