#pragma once
// zelta7-calc: the page rules from the command line, a view over them like the window and the web page. The
// program's whole behaviour is this one entry; main only wires the process to it.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/language.h"
#include "cli/progress.h"
#include "platform/number_text.h"

namespace zelta::cli {

// Exit statuses.
inline constexpr int kExitAnswered = 0;  // a length was found, the chain can be fed, a design answer found
inline constexpr int kExitRefused = 1;   // the power is too high, the chain cannot be fed, no design answer
inline constexpr int kExitError = 2;     // a usage error, an input error or an error of the calculation

// Runs one command line: arguments without the program's name, in UTF-8; separators as the user's numeric
// locale gives them (SeparatorsFrom); the language of the user's messages (LanguageOfSettings, or the
// system's own choice); input is standard input, read for "--file -". The answer goes to out; on an error
// the message goes to err and nothing goes to out, but for the JSON error object with --json. Work that takes
// a while shows its progress on err as `progress` says, the line cleared before the answer or the message.
// Returns the exit status. Reads no global state but the clock the progress is timed by and, for --report,
// the local date and time the report is dated with; the report is the one file it writes.
int Run(const std::vector<std::string>& arguments, const NumberSeparators& separators, Language language,
        std::istream& input, std::ostream& out, std::ostream& err, const ProgressShown& progress = {});

}  // namespace zelta::cli
