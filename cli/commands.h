#pragma once
// zelta7-calc's commands: what each is given, what it answers, and the table Run finds them in. Each command
// is a file of its own that defines its entry below; its options are entries of the options table.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/language.h"
#include "cli/options.h"
#include "cli/progress.h"
#include "pages/outcome.h"
#include "platform/number_text.h"

namespace zelta::cli {

// What a command works from.
struct Request {
    const CommandLine& line;
    const NumberSeparators& separators;  // the locale's, or the decimal separator --decimal gives
    Language language;                   // of the messages and the labels of --details
    std::istream& input;                 // standard input, read for "--file -"
    ProgressLine& progress;              // where long work reports how far it has come
};

// What a command answers: the text for standard output and the exit status (kExitAnswered or kExitRefused).
// A command that cannot answer raises CommandError instead.
struct Answer {
    std::string text;
    int status;
};

struct Command {
    CommandId id;
    std::string_view name;
    Text usage;                                      // its forms after the program's name, one a line
    std::vector<std::string> (*describe)(Language);  // its paragraphs in --help
    Answer (*run)(const Request& request);
};

extern const Command kStarCommand;               // cli/star.cpp
extern const Command kChainCommand;              // cli/chain.cpp
extern const Command kLongestSegmentCommand;     // cli/longest_segment.cpp
extern const Command kHighestResistanceCommand;  // cli/highest_resistance.cpp
extern const Command kMostSensorsCommand;        // cli/most_sensors.cpp
extern const Command kSplitCommand;              // cli/split.cpp

// The commands in the order --help lists them.
std::span<const Command* const> Commands();

// The command of that name; none for a name no command has.
const Command* CommandNamed(std::string_view name);

// What the commands share.

// Names as a message lists them, the last two joined by `last` ("or", in the language of the message):
// "star", "star or chain", "a, b and c".
std::string Listed(const std::vector<std::string>& names, std::string_view last);

// The value of an option the command cannot do without; raises CommandError naming it when it is missing.
std::string_view Required(const Request& request, OptionId id);

// An option's value read as a count or a number of a row: decimal digits alone, read as an unsigned number
// (no sign, no blanks); none for any other text and for a number too large for the type.
std::optional<std::size_t> WholeNumber(std::string_view text);

// Raises CommandError for an outcome that is no verdict: the text the window's error display shows for an
// error of the conversion or the arithmetic, and the option for a negative resistance. Causes only the
// command can name (a row, an empty selection) are the command's to report before it calls this.
void ReportFailure(const pages::Outcome& outcome, const Request& request);

// A file's name as the file system takes it: the command line's UTF-8, whatever the system's own character
// set for names (Windows would read a plain string in its ANSI code page and garble a Cyrillic name).
std::filesystem::path PathOf(std::string_view file);

}  // namespace zelta::cli
