#include "cli/help.h"

#include <string_view>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/texts.h"
#include "platform/text.h"

namespace zelta::cli {

namespace {

constexpr std::size_t kLineWidth = 80;     // characters, as a terminal shows them
constexpr std::size_t kCommandColumn = 8;  // where a command's description starts
constexpr std::size_t kOptionColumn = 18;  // where an option's help starts

// A paragraph in lines of at most kLineWidth characters beside a left column: the first line starts with
// `left`, padded to `column`, the others with `column` blanks; a word too long for the rest of a line goes to
// the next one whole. A left column that leaves no room stands on a line of its own.
std::string Beside(std::string_view left, std::size_t column, std::string_view paragraph) {
    std::string text;
    std::string line(left);
    if (!line.empty() && text::CharacterCount(line) + 2 > column) {
        text = line + "\n";
        line.clear();
    }
    line += std::string(column - text::CharacterCount(line), ' ');
    bool lineEmpty = true;
    while (!paragraph.empty()) {
        const std::size_t blank = paragraph.find(' ');
        const std::string_view word = paragraph.substr(0, blank);
        paragraph.remove_prefix(blank == std::string_view::npos ? paragraph.size() : blank + 1);
        if (!lineEmpty && text::CharacterCount(line) + 1 + text::CharacterCount(word) > kLineWidth) {
            text += line + "\n";
            line = std::string(column, ' ');
            lineEmpty = true;
        }
        line += (lineEmpty ? "" : " ") + std::string(word);
        lineEmpty = false;
    }
    return text + line + "\n";
}

std::string Usage(Language language) {
    std::string usage = std::string(kUsageHeading.In(language)) + "\n";
    for (const Command* command : Commands()) {
        std::string_view forms = command->usage.In(language);
        while (!forms.empty()) {
            const std::size_t end = forms.find('\n');
            usage += "  zelta7-calc " + std::string(forms.substr(0, end)) + "\n";
            forms.remove_prefix(end == std::string_view::npos ? forms.size() : end + 1);
        }
    }
    return usage;
}

std::string Descriptions(Language language) {
    std::string text;
    for (const Command* command : Commands()) {
        std::string_view left = command->name;
        for (const std::string& paragraph : command->describe(language)) {
            text += Beside(left, kCommandColumn, paragraph);
            left = {};
        }
    }
    return text;
}

std::string OptionsHelp(Language language) {
    std::string text = std::string(kOptionsHeading.In(language)) + "\n";
    for (const Option& option : Options()) {
        std::string names = "  " + std::string(option.name);
        names += option.IsFlag() ? "" : " " + std::string(option.value.In(language));
        names += option.shortName.empty() ? "" : ", " + std::string(option.shortName);
        text += Beside(names, kOptionColumn, HelpOf(option, language));
    }
    return text;
}

}  // namespace

std::string HelpText(Language language) {
    return Usage(language) + "\n" + std::string(kAbout.In(language)) + "\n\n" + Descriptions(language) +
           "\n" + OptionsHelp(language) + "\n" + Beside("", 0, kExitStatus.In(language));
}

}  // namespace zelta::cli
