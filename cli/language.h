#pragma once
// zelta7-calc speaks its user's language: Russian, like the result lines the pages write, or English. Each
// text of the program's own is written once with both its languages side by side (cli/texts.h, the options
// table, the commands' usage). The messages of the window's error display ("'x' is not a valid floating point
// value.") are the platform's English texts in the window too, and stay English in either language.

#include <initializer_list>
#include <string>
#include <string_view>

#include "pages/rows_file.h"

namespace zelta::cli {

using pages::Language;

// A text in both languages. "{1}", "{2}", ... stand for what Fill puts in, in whichever order each language
// words it.
struct Text {
    std::string_view english;
    std::string_view russian;

    std::string_view In(Language language) const {
        return language == Language::kRussian ? russian : english;
    }
};

// The text in the language, each "{n}" replaced by the n-th value.
std::string Fill(const Text& text, Language language, std::initializer_list<std::string_view> values = {});

// The language of the messages as the C library's message catalogues choose it from the environment: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty (pass an unset one as empty) names the
// locale; Russian for a name starting with "ru" ("ru_RU.UTF-8"), English for any other ("C", "POSIX",
// "de_DE.UTF-8") and when none is set.
Language LanguageOfSettings(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

}  // namespace zelta::cli
