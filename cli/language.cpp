/*
 * Picks a text in the language and fills its placeholders through text::Filled. The first
 * non-empty locale setting decides the language, and only a "ru" prefix gives Russian, so "RU_ru"
 * gives English.
 */
#include "cli/language.h"

#include "platform/text.h"

namespace zelta::cli {

std::string Fill(const Text& text, Language language, std::initializer_list<std::string_view> values) {
    return text::Filled(text.In(language), values);
}

Language LanguageOfSettings(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
    for (const std::string_view locale : {lcAll, lcMessages, lang}) {
        if (!locale.empty()) {
            return locale.starts_with("ru") ? Language::kRussian : Language::kEnglish;
        }
    }
    return Language::kEnglish;
}

}  // namespace zelta::cli
