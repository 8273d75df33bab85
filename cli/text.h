#pragma once
// Small text helpers of the command line's own input: option values, row arguments and CSV fields.

#include <cstddef>
#include <string_view>

namespace zelta::cli {

// Blanks and tabs around a CSV field, as spreadsheets and hand-written files leave them.
inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// text equals lowerCase with ASCII letters in either case; every other byte exactly.
inline bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerCase[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace zelta::cli
