// zelta7-calc's options table, where a new command's entries could break it: names taken twice, an option
// no command takes, the parser and the help that are both written from the table.

#include "cli/options.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/help.h"
#include "platform/text.h"

namespace zelta::cli {
namespace {

// Long and short names go into one set, and insert returns false for a name already there, so a
// name repeated anywhere in the table fails, whether long or short.
TEST(Options, NameEachOptionOnceForCommandsThatExist) {
    std::set<std::string_view> names;
    std::set<OptionId> ids;
    for (const Option& option : Options()) {
        SCOPED_TRACE(option.name);
        EXPECT_TRUE(option.name.starts_with("--"));
        EXPECT_TRUE(names.insert(option.name).second);
        if (!option.shortName.empty()) {
            // A short name has exactly one leading dash, so it can never be read as a long name.
            EXPECT_TRUE(option.shortName.starts_with("-") && !option.shortName.starts_with("--"));
            EXPECT_TRUE(names.insert(option.shortName).second);
        }
        EXPECT_TRUE(ids.insert(option.id).second);
        EXPECT_FALSE(option.help.english.empty());
        EXPECT_FALSE(option.help.russian.empty());
        // The value's name is empty in both languages or in neither, so an option takes a value in
        // the English help exactly when it does in the Russian.
        EXPECT_EQ(option.value.english.empty(), option.value.russian.empty());
        // An option counts as taken once at least one entry of Commands() has its id in the
        // option's command set; an option that no command accepts fails here.
        bool taken = false;
        for (const Command* command : Commands()) {
            taken = taken || option.commands.Has(command->id);
        }
        EXPECT_TRUE(taken);
    }
    // For each sensor kind, the option that CountOption returns must have that same kind in its
    // counts field.
    for (const TSensorKind kind : kAllSensorKinds) {
        EXPECT_EQ(CountOption(kind).counts, kind);
    }
}

TEST(Options, ParseAnyOrderWithValuesJoinedOrApart) {
    // Each case gives the arguments and what Parse must return: the command, the operands left
    // over, and each option in the order given with its value, empty for a flag. A flag given
    // twice appears twice.
    struct Case {
        std::vector<std::string> arguments;
        std::string command;
        std::vector<std::string> operands;
        std::vector<std::pair<OptionId, std::string>> given;
    } const cases[] = {
        {{"--resistance=10", "chain", "--details", "5:liv", "--json", "--json"},
         "chain",
         {"5:liv"},
         {{OptionId::kResistance, "10"},
          {OptionId::kDetails, ""},
          {OptionId::kJson, ""},
          {OptionId::kJson, ""}}},
        // A value is the next argument whatever it looks like; after "--" nothing is an option.
        {{"star", "--lir", "--liv", "--decimal=", "--", "--json", "-5:liv"},
         "star",
         {"--json", "-5:liv"},
         {{OptionId::kLir, "--liv"}, {OptionId::kDecimal, ""}}},
        {{"-h", "x"}, "x", {}, {{OptionId::kHelp, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // Options may come before the command, as --resistance=10 does in the first case, and a
        // value may follow '=' or be the next argument.
        const CommandLine line = Parse(c.arguments, Language::kEnglish);
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.operands, c.operands);
        // The given entries are reduced to pairs of id and value, so the whole list compares in
        // one check, order and duplicates included.
        std::vector<std::pair<OptionId, std::string>> given;
        for (const CommandLine::Given& option : line.given) {
            given.emplace_back(option.option->id, option.value);
        }
        EXPECT_EQ(given, c.given);
    }
}

// IsAmong looks through the raw arguments without parsing them. It finds -h after the command and
// an operand, and --json after an unknown option. It finds nothing after '--', nothing with a
// value joined by '=', and no longer name that merely begins with the one sought.
TEST(Options, AreLookedForEarlyOnlyAsNamedAndBeforeTheirEnd) {
    EXPECT_TRUE(IsAmong({"chain", "x", "-h"}, OptionId::kHelp));
    EXPECT_TRUE(IsAmong({"--bad", "--json"}, OptionId::kJson));
    EXPECT_FALSE(IsAmong({"chain", "--", "--json"}, OptionId::kJson));
    EXPECT_FALSE(IsAmong({"--json=yes"}, OptionId::kJson));
    EXPECT_FALSE(IsAmong({"--versions"}, OptionId::kVersion));
}

// Blanks collapsed, so a help text wrapped over several lines reads as one.
std::string Collapsed(const std::string& text) {
    // Reading with >> splits on any run of whitespace, so line breaks and indents in the help
    // become single spaces: "a\n   b" gives "a b", and leading or trailing blanks drop out.
    std::istringstream words(text);
    std::string collapsed;
    for (std::string word; words >> word;) {
        collapsed += (collapsed.empty() ? "" : " ") + word;
    }
    return collapsed;
}

TEST(Help, ListsEveryCommandAndOptionWithinEightyColumns) {
    for (const Language language : {Language::kEnglish, Language::kRussian}) {
        const std::string help = HelpText(language);
        const std::string collapsed = Collapsed(help);
        for (const Command* command : Commands()) {
            // The command's name and the first line of its description must appear together, after
            // a blank, in the collapsed help.
            const std::string described =
                std::string(command->name) + " " + command->describe(language).front();
            EXPECT_NE(collapsed.find(" " + Collapsed(described)), std::string::npos) << command->name;
        }
        for (const Option& option : Options()) {
            std::string names(option.name);
            // The entry is the long name, then this language's value name if the option takes a
            // value, then a comma and the short name if there is one, and then the collapsed help
            // text.
            names += option.IsFlag() ? "" : " " + std::string(option.value.In(language));
            names += option.shortName.empty() ? "" : ", " + std::string(option.shortName);
            EXPECT_NE(collapsed.find(" " + names + " " + Collapsed(HelpOf(option, language))),
                      std::string::npos)
                << names;
        }
        // From the descriptions on; the usage lines and the line under them may run longer.
        std::istringstream lines(help.substr(help.find("\n" + std::string(Commands().front()->name) + " ")));
        // Every line from the first command's description on must be at most 80 characters,
        // counted with text::CharacterCount rather than the string's byte size.
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(text::CharacterCount(line), 80u) << line;
        }
    }
}

}  // namespace
}  // namespace zelta::cli
