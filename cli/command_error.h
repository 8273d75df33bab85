#pragma once
// An answer zelta7-calc cannot give. what() is the message exactly as standard error and the JSON error
// object show it: the option, argument or file line at fault in plain words in the user's language, or, for
// an error of the conversion or the arithmetic, the text the window's error display shows.

#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/texts.h"

namespace zelta::cli {

class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

// A text as a message quotes it: an option's value, an argument, a cell.
inline std::string Quoted(std::string_view text, Language language) {
    return Fill(kQuotedText, language, {text});
}

}  // namespace zelta::cli
