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

std::vector<std::string> CommandNames(const Option* only = nullptr) {
    std::vector<std::string> names;
    for (const Command* command : Commands()) {
        if (only == nullptr || only->commands.Has(command->id)) {
            names.emplace_back(command->name);
        }
    }
    return names;
}

const Command& CommandAsked(const CommandLine& line) {
    if (line.command.empty()) {
        throw CommandError("no command: " + Listed(CommandNames(), "or") +
                           " (zelta7-calc --help tells more)");
    }
    const Command* command = CommandNamed(line.command);
    if (command == nullptr) {
        throw CommandError("unknown command " + Quoted(line.command) + ": " + Listed(CommandNames(), "or"));
    }
    return *command;
}

// An option the command does not take is a usage error, as a mistyped one is.
void CheckOptionsBelong(const CommandLine& line, const Command& command) {
    for (const CommandLine::Given& given : line.given) {
        if (!given.option->commands.Has(command.id)) {
            const std::vector<std::string> owners = CommandNames(given.option);
            throw CommandError("option " + std::string(given.option->name) + " belongs to the " +
                               Listed(owners, "and") + (owners.size() == 1 ? " command" : " commands"));
        }
    }
}

// The separators of the user's locale, or the decimal separator --decimal gives: exactly one character of
// UTF-8, so that every number written with it stays UTF-8, and none a number is made of. A decimal separator
// equal to the locale's thousands separator would make a grouped length unreadable ("3,333,33"), so lengths
// are then written without grouping.
NumberSeparators EffectiveSeparators(const NumberSeparators& locale,
                                     std::optional<std::string_view> decimal) {
    if (!decimal) {
        return locale;
    }
    if (!text::IsOneCharacter(*decimal) ||
        std::string_view("0123456789+-eE ").find(*decimal) != std::string_view::npos) {
        throw CommandError("option --decimal: " + Quoted(*decimal) +
                           " cannot be a decimal separator; give one character, such as , or .");
    }
    NumberSeparators separators = locale;
    separators.decimal = *decimal;
    if (separators.thousands == separators.decimal) {
        separators.thousands.clear();
    }
    return separators;
}

Answer AnswerTo(const std::vector<std::string>& arguments, const NumberSeparators& separators,
                std::istream& input) {
    if (IsAmong(arguments, OptionId::kHelp)) {
        return {HelpText(), kExitAnswered};
    }
    if (IsAmong(arguments, OptionId::kVersion)) {
        return {"zelta7-calc " ZELTA_VERSION "\n", kExitAnswered};
    }
    const CommandLine line = Parse(arguments);
    const NumberSeparators effective = EffectiveSeparators(separators, line.Value(OptionId::kDecimal));
    const Command& command = CommandAsked(line);
    CheckOptionsBelong(line, command);
    return command.run({line, effective, input});
}

}  // namespace

int Run(const std::vector<std::string>& arguments, const NumberSeparators& separators, std::istream& input,
        std::ostream& out, std::ostream& err) {
    std::string message;
    try {
        const Answer answer = AnswerTo(arguments, separators, input);
        out << answer.text << std::flush;
        if (!out) {
            err << "cannot write the answer to standard output\n";
            return kExitError;
        }
        return answer.status;
    } catch (const CommandError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = std::string("internal error: ") + error.what();
    }
    err << message << '\n' << std::flush;
    if (IsAmong(arguments, OptionId::kJson)) {
        out << JsonObject().Add("error", message).Line() << std::flush;
    }
    return kExitError;
}

}  // namespace zelta::cli
