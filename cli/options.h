#pragma once
// zelta7-calc's options as one table: each option's name, the value it takes, the commands it belongs to and
// its line in --help. The same table reads the command line and writes the help, so the two cannot disagree.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/language.h"
#include "core/core.h"

namespace zelta::cli {

// The commands, as the options table names them; the commands themselves are listed in cli/commands.h.
enum class CommandId { kStar, kChain, kLongestSegment, kHighestResistance, kMostSensors, kSplit };

// The commands an option belongs to.
class CommandSet {
public:
    constexpr CommandSet(std::initializer_list<CommandId> commands) {
        for (const CommandId command : commands) {
            bits_ |= Bit(command);
        }
    }
    // Every command, those added later among them: the options of the output and of the program itself.
    static constexpr CommandSet Every() { return CommandSet(~0u); }
    constexpr bool Has(CommandId command) const { return (bits_ & Bit(command)) != 0; }

private:
    explicit constexpr CommandSet(unsigned bits) : bits_(bits) {}
    static constexpr unsigned Bit(CommandId command) { return 1u << static_cast<unsigned>(command); }
    unsigned bits_ = 0;
};

enum class OptionId {
    kLir,
    kLif,
    kLiv,
    kLiz,
    kResistance,
    kRow,
    kKind,
    kLength,
    kFile,
    kDecimal,
    kDetails,
    kReport,
    kObject,
    kLine,
    kAuthor,
    kJson,
    kHelp,
    kVersion,
};

struct Option {
    OptionId id;
    std::string_view name;            // "--resistance"; given as "--name value" or "--name=value"
    std::string_view shortName = {};  // "-h", or empty
    Text value = {};                  // what the value stands for in the help ("R", "FILE"); empty for a flag
    CommandSet commands;
    Text help;                               // its --help text, one paragraph (HelpOf)
    std::optional<TSensorKind> counts = {};  // the kind whose count on the star the option gives

    bool IsFlag() const { return value.english.empty(); }
};

// The options in the order --help lists them.
std::span<const Option> Options();

const Option& OptionOf(OptionId id);

// The option that gives the star's count of a kind.
const Option& CountOption(TSensorKind kind);

// An option's --help text; for a count, with the counts the star page's selector offers.
std::string HelpOf(const Option& option, Language language);

// A command line taken apart. Options may stand anywhere, as "--name value" or "--name=value"; "--" ends
// them, so a row may start with a minus sign either way (rows never start with "--"). A flag may be repeated,
// an option with a value may not.
struct CommandLine {
    struct Given {
        const Option* option;
        std::string value;  // empty for a flag
    };

    std::string command;                // the first argument that is no option; empty when there is none
    std::vector<std::string> operands;  // the arguments after the command that are no options: rows
    std::vector<Given> given;           // the options in the order given

    std::optional<std::string_view> Value(OptionId id) const;
    bool Has(OptionId id) const;
};

// Raises CommandError for an unknown option, a value missing, a value given to a flag and an option given
// twice, its message in the language given.
CommandLine Parse(const std::vector<std::string>& arguments, Language language);

// Whether the option stands on the command line before any "--", exactly as named: looked for before the line
// is parsed, so that --help and --version answer whatever else stands there, and a usage error is written in
// JSON too when --json asks for it.
bool IsAmong(const std::vector<std::string>& arguments, OptionId id);

}  // namespace zelta::cli
