#include "cli/language.h"

namespace zelta::cli {

std::string Fill(const Text& text, Language language, std::initializer_list<std::string_view> values) {
    const std::string_view pattern = text.In(language);
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{n}" with n a single digit from 1: every text has fewer than ten values.
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                                 pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index =
            placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (index < values.size()) {
            filled += values.begin()[index];
            i += 2;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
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
