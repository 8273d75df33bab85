/*
 * Turns one command line into an answer text and an exit status. --help and --version are answered
 * first, straight from the raw arguments. Otherwise the line is parsed, the decimal separator is
 * settled, and the command is looked up and checked against the options given before its own run
 * function is called. Run catches every error as one message on err, with a JSON error object on
 * out as well when --json appears among the arguments. The progress line on err is cleared before
 * anything else is written.
 */
#include "cli/calc.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/json.h"
#include "cli/options.h"
#include "platform/text.h"

namespace zelta::cli {

namespace {

// Names follow the order of Commands(); with an option given, only the commands that option
// belongs to are kept.
std::vector<std::string> CommandNames(const Option* only = nullptr) {
    std::vector<std::string> names;
    for (const Command* command : Commands()) {
        if (only == nullptr || only->commands.Has(command->id)) {
            names.emplace_back(command->name);
        }
    }
    return names;
}

// Both messages list every command's name joined by the language's "or", so the user sees what can
// be typed.
const Command& CommandAsked(const CommandLine& line, Language language) {
    const std::string commands = Listed(CommandNames(), Fill(kOr, language));
    if (line.command.empty()) {
        throw CommandError(Fill(kNoCommand, language, {commands}));
    }
    const Command* command = CommandNamed(line.command);
    if (command == nullptr) {
        throw CommandError(Fill(kUnknownCommand, language, {Quoted(line.command, language), commands}));
    }
    return *command;
}

// An option the command does not take is a usage error, as a mistyped one is.
void CheckOptionsBelong(const CommandLine& line, const Command& command, Language language) {
    for (const CommandLine::Given& given : line.given) {
        if (!given.option->commands.Has(command.id)) {
            const std::vector<std::string> owners = CommandNames(given.option);
            const std::string listed = Listed(owners, Fill(kAnd, language));
            throw CommandError(Fill(owners.size() == 1 ? kBelongsToCommand : kBelongsToCommands, language,
                                    {given.option->name, listed}));
        }
    }
}

// The separators of the user's locale, or the decimal separator --decimal gives: exactly one character of
// UTF-8, so that every number written with it stays UTF-8, and none a number is made of. A decimal separator
// equal to the locale's thousands separator would make a grouped length unreadable ("3,333,33"), so lengths
// are then written without grouping.
NumberSeparators EffectiveSeparators(const NumberSeparators& locale, std::optional<std::string_view> decimal,
                                     Language language) {
    // Without --decimal the locale's separators pass through unchanged, thousands separator
    // included.
    if (!decimal) {
        return locale;
    }
    // A multi-character value, or one naming a digit, a sign, an exponent letter or a space, is
    // refused as a usage error.
    if (!text::IsOneCharacter(*decimal) ||
        std::string_view("0123456789+-eE ").find(*decimal) != std::string_view::npos) {
        throw CommandError(Fill(kNotADecimalSeparator, language, {Quoted(*decimal, language)}));
    }
    NumberSeparators separators = locale;
    separators.decimal = *decimal;
    // For example, --decimal "," under a locale grouping with "," leaves thousands empty.
    if (separators.thousands == separators.decimal) {
        separators.thousands.clear();
    }
    return separators;
}

// Help and version are looked for in the raw arguments before Parse, so they answer even when the
// rest of the line would fail to parse.
Answer AnswerTo(const std::vector<std::string>& arguments, const NumberSeparators& separators,
                Language language, std::istream& input, ProgressLine& progress) {
    if (IsAmong(arguments, OptionId::kHelp)) {
        return {HelpText(language), kExitAnswered};
    }
    if (IsAmong(arguments, OptionId::kVersion)) {
        return {"zelta7-calc " ZELTA_VERSION "\n", kExitAnswered};
    }
    const CommandLine line = Parse(arguments, language);
    // Settled before the command is looked up, so a bad --decimal is reported even ahead of an
    // unknown command.
    const NumberSeparators effective =
        EffectiveSeparators(separators, line.Value(OptionId::kDecimal), language);
    const Command& command = CommandAsked(line, language);
    CheckOptionsBelong(line, command, language);
    return command.run({line, effective, language, input, progress});
}

}  // namespace

int Run(const std::vector<std::string>& arguments, const NumberSeparators& separators, Language language,
        std::istream& input, std::ostream& out, std::ostream& err, const ProgressShown& progress) {
    // Cleared both before the answer and before an error message, so a progress line never shares
    // a line with either.
    ProgressLine progressLine(err, progress, language);
    std::string message;
    try {
        const Answer answer = AnswerTo(arguments, separators, language, input, progressLine);
        progressLine.Clear();
        out << answer.text << std::flush;
        // A failed write turns even a found answer into exit status 2, with the message on err.
        if (!out) {
            err << Fill(kCannotWrite, language) << '\n';
            return kExitError;
        }
        return answer.status;
    } catch (const CommandError& error) {
        // Messages meant for the user go out unchanged; any other standard exception is wrapped as
        // an internal error, and other throws are not caught here.
        message = error.what();
    } catch (const std::exception& error) {
        message = Fill(kInternalError, language, {error.what()});
    }
    progressLine.Clear();
    err << message << '\n' << std::flush;
    // Checked on the raw arguments, since the error may have come from parsing itself.
    if (IsAmong(arguments, OptionId::kJson)) {
        out << JsonObject().Add("error", message).Line() << std::flush;
    }
    return kExitError;
}

}  // namespace zelta::cli
