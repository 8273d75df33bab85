#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.h"

namespace zelta {
namespace {

TEST(SeparatorsFrom, TakesTheFirstCharacterOfEachSettingWhole) {
    struct Case {
        std::string decimalSetting, thousandsSetting, decimal, thousands;
    } const cases[] = {
        {",", "\u00A0", ",", "\u00A0"},                    // two-byte thousands character kept whole
        {".", ",", ".", ","},                              //
        {"", "", ".", ""},                                 // no decimal setting reads as a full stop
        {"\u066B", "\u066C", "\u066B", "\u066C"},          // Arabic separators, two bytes each
        {"\U0001D7CE", "\u202F", "\U0001D7CE", "\u202F"},  // a four-byte character, not half of it
        {",x", "ab", ",", "a"},                            // only the first character counts
        {"\xC3", "\xE2\x80", "\xC3", "\xE2"},              // a sequence cut short: its lead byte alone
        {"\x80,", "\xFF", "\x80", "\xFF"},                 // bytes that start nothing: one byte
    };
    for (const auto& c : cases) {
        const NumberSeparators separators = SeparatorsFrom(c.decimalSetting, c.thousandsSetting);
        EXPECT_EQ(separators.decimal, c.decimal) << c.decimalSetting;
        EXPECT_EQ(separators.thousands, c.thousands) << c.thousandsSetting;
    }
}

}  // namespace
}  // namespace zelta
