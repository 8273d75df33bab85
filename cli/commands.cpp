/*
 * Holds the table of commands and the helpers the command files share. kCommands is the one list
 * that both Commands and CommandNamed read, so an entry added there is both listed in --help and
 * found by name. ReportFailure is the last step of a command's failure path: it runs after the
 * command has reported the causes only it can name. It turns an error outcome or a negative
 * resistance into CommandError, and it raises std::logic_error for any input error it does not
 * know.
 */
#include "cli/commands.h"

#include <charconv>
#include <stdexcept>

#include "cli/command_error.h"
#include "platform/shell_text.h"

namespace zelta::cli {

namespace {

// The order here is the order --help prints. CommandNamed returns the first match, so a second
// entry with the same name would never be found.
constexpr const Command* kCommands[] = {&kStarCommand,           &kChainCommand,
                                        &kLongestSegmentCommand, &kHighestResistanceCommand,
                                        &kMostSensorsCommand,    &kSplitCommand};

}  // namespace

std::span<const Command* const> Commands() {
    return kCommands;
}

const Command* CommandNamed(std::string_view name) {
    for (const Command* command : kCommands) {
        if (command->name == name) {
            return command;
        }
    }
    return nullptr;
}

std::string Listed(const std::vector<std::string>& names, std::string_view last) {
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator comes before each name. For {"a","b","c"} with "and", i=0 adds "a", i=1
        // adds ", b" and i=2 adds " and c". One name comes out alone, and no names give an empty
        // string.
        listed += (i == 0 ? "" : i + 1 == names.size() ? " " + std::string(last) + " " : ", ") + names[i];
    }
    return listed;
}

std::string_view Required(const Request& request, OptionId id) {
    const auto value = request.line.Value(id);
    if (!value) {
        const Option& option = OptionOf(id);
        throw CommandError(
            Fill(kOptionMissing, request.language, {option.name, HelpOf(option, request.language)}));
    }
    return *value;
}

std::filesystem::path PathOf(std::string_view file) {
    return std::filesystem::path(std::u8string(file.begin(), file.end()));
}

std::optional<std::size_t> WholeNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    std::size_t number = 0;
    // For an unsigned type from_chars takes no sign, so "-1" fails. An empty text also fails.
    // "12x" stops at 'x' and is caught by the stop != end test, and a value beyond size_t's range
    // sets an error.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

void ReportFailure(const pages::Outcome& outcome, const Request& request) {
    using pages::Reason;
    if (outcome.kind == pages::OutcomeKind::kError) {
        // An error of the conversion or the arithmetic becomes the message the window's error
        // display would show for its text.
        throw CommandError(ErrorDisplayText(outcome.text));
    }
    // Any other kind is a verdict and needs no report, so the caller goes on to write it.
    if (outcome.kind != pages::OutcomeKind::kInputError) {
        return;
    }
    if (outcome.cause == pages::Cause{Reason::kNegative, pages::Field::kResistance}) {
        const Option& resistance = OptionOf(OptionId::kResistance);
        // The value is quoted back as the user typed it. value_or("") keeps this from failing if
        // the option is absent.
        const std::string value = Quoted(request.line.Value(resistance.id).value_or(""), request.language);
        throw CommandError(Fill(kNegativeResistance, request.language, {resistance.name, value}));
    }
    // Every cause a command line can bring about has its message; this one would be a new rule of the pages.
    throw std::logic_error("the page's input error " + std::string(pages::ReasonName(outcome.cause.reason)) +
                           " of " + std::string(pages::FieldName(outcome.cause.field)) + " " +
                           std::to_string(outcome.cause.index) + " has no message here");
}

}  // namespace zelta::cli
