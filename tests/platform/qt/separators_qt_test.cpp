/*
 * Checks that SeparatorsOf turns a QLocale's decimal and thousands characters into UTF-8 text,
 * including the no-break and narrow no-break spaces.
 */
#include <gtest/gtest.h>

#include "platform/qt/separators_qt.h"

namespace zelta::qt {
namespace {

TEST(SeparatorsOf, TakesTheFirstCharacterOfEachLocaleSetting) {
    struct Case {
        const char* locale;
        std::string decimal, thousands;
    } const cases[] = {
        {"ru_RU", ",", "\u00A0"}, {"de_DE", ",", "."},      {"en_US", ".", ","},
        {"C", ".", ","},          {"fr_FR", ",", "\u202F"},
    };
    // The C locale expects the same pair as en_US.
    for (const auto& c : cases) {
        const NumberSeparators separators = SeparatorsOf(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(separators.decimal, c.decimal) << c.locale;
        EXPECT_EQ(separators.thousands, c.thousands) << c.locale;
    }
}

}  // namespace
}  // namespace zelta::qt
