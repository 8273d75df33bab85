// The language zelta7-calc speaks: chosen from the environment as the C library's message catalogues choose
// theirs, and its texts filled in whatever order a language words them.

#include "cli/language.h"

#include <gtest/gtest.h>

#include <string>

namespace zelta::cli {
namespace {

TEST(LanguageOfSettings, TakesTheFirstSettingThatIsSetAsTheCatalogues) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language language;
    } const cases[] = {
        {"", "", "", Language::kEnglish},
        {"", "", "ru_RU.UTF-8", Language::kRussian},
        {"", "", "ru", Language::kRussian},
        {"", "ru_RU.KOI8-R", "en_GB.UTF-8", Language::kRussian},
        {"ru_UA.UTF-8", "C", "de_DE.UTF-8", Language::kRussian},
        // The first that is set decides, even when it names no language of ours.
        {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", Language::kEnglish},
        {"", "POSIX", "ru_RU.UTF-8", Language::kEnglish},
        {"de_DE.UTF-8", "", "ru_RU.UTF-8", Language::kEnglish},
        {"", "", "C.UTF-8", Language::kEnglish},
        {"", "", "RU_ru", Language::kEnglish},  // locale names are case-sensitive
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageOfSettings(c.lcAll, c.lcMessages, c.lang), c.language)
            << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
    }
}

TEST(Fill, PutsTheValuesWhereEachLanguageWantsThem) {
    constexpr Text kText{"{1} of {2}", "{2}: {1}"};
    EXPECT_EQ(Fill(kText, Language::kEnglish, {"3", "5"}), "3 of 5");
    EXPECT_EQ(Fill(kText, Language::kRussian, {"3", "5"}), "5: 3");
    // A value is put in as it is, braces and all; a placeholder without its value stays.
    EXPECT_EQ(Fill(kText, Language::kEnglish, {"{2}", "{1}"}), "{2} of {1}");
    EXPECT_EQ(Fill(kText, Language::kEnglish, {"3"}), "3 of {2}");
    EXPECT_EQ(Fill({"{0}{1", "{10}"}, Language::kEnglish, {"a"}), "{0}{1");
}

}  // namespace
}  // namespace zelta::cli
