/*
 * Holds the table of every option and reads a command line against it. Parse walks the arguments
 * once: a first "--" ends option reading, an argument that starts with "--" or matches a name goes
 * to TakeOption, the first remaining argument becomes the command and the rest operands.
 * TakeOption looks the name up in the table, takes an attached "=value" or the next argument, and
 * appends to the line's given list, which Value and Has search in order. OptionOf, CountOption and
 * HelpOf look rows up in the same table. IsAmong scans the raw arguments before any parsing.
 */
#include "cli/options.h"

#include <algorithm>
#include <stdexcept>

#include "cli/command_error.h"
#include "pages/star_page.h"

namespace zelta::cli {

namespace {

// Sets shared by several rows of the table, so a command added to one of them gains every option
// that uses it.
constexpr CommandSet kStar{CommandId::kStar};
constexpr CommandSet kStarAndChain{CommandId::kStar, CommandId::kChain};
constexpr CommandSet kGivenResistance{CommandId::kStar, CommandId::kChain, CommandId::kLongestSegment,
                                      CommandId::kMostSensors, CommandId::kSplit};
constexpr CommandSet kGivenRows{CommandId::kChain, CommandId::kLongestSegment, CommandId::kHighestResistance,
                                CommandId::kSplit};

// The row order is the order Options returns, and so the order --help lists. OptionOf and
// CountOption return the first matching row, so only the first row for an id or for a counted kind
// is ever found.
constexpr Option kOptions[] = {
    {.id = OptionId::kLir,
     .name = "--lir",
     .value = {"N", "N"},
     .commands = kStar,
     .help = {"ЛИР sensors on the star", "ЛИР: число датчиков на звезде"},
     .counts = TSensorKind::skLir},
    {.id = OptionId::kLif,
     .name = "--lif",
     .value = {"N", "N"},
     .commands = kStar,
     .help = {"ЛИФ sensors on the star", "ЛИФ: число датчиков на звезде"},
     .counts = TSensorKind::skLif},
    {.id = OptionId::kLiv,
     .name = "--liv",
     .value = {"N", "N"},
     .commands = kStar,
     .help = {"ЛИВ sensors on the star", "ЛИВ: число датчиков на звезде"},
     .counts = TSensorKind::skLiv},
    {.id = OptionId::kLiz,
     .name = "--liz",
     .value = {"N", "N"},
     .commands = kStar,
     .help = {"ЛИЗ sensors on the star", "ЛИЗ: число датчиков на звезде"},
     .counts = TSensorKind::skLiz},
    {.id = OptionId::kResistance,
     .name = "--resistance",
     .value = {"R", "R"},
     .commands = kGivenResistance,
     .help = {"the cable's resistance in ohms per kilometre", "сопротивление кабеля в омах на километр"}},
    {.id = OptionId::kRow,
     .name = "--row",
     .value = {"K", "K"},
     .commands = {CommandId::kLongestSegment},
     .help = {"the row whose segment's longest length is asked for, counted from 1 at the unit",
              "строка, для участка которой ищется наибольшая длина, считая от 1 у блока"}},
    {.id = OptionId::kKind,
     .name = "--kind",
     .value = {"KIND", "ТИП"},
     .commands = {CommandId::kMostSensors},
     .help = {"the kind of the sensors most-sensors counts", "тип датчиков, которые считает most-sensors"}},
    {.id = OptionId::kLength,
     .name = "--length",
     .value = {"L", "L"},
     .commands = {CommandId::kMostSensors},
     .help = {"the length of each sensor's segment, in metres", "длина участка каждого датчика в метрах"}},
    {.id = OptionId::kFile,
     .name = "--file",
     .value = {"FILE", "ФАЙЛ"},
     .commands = kGivenRows,
     .help = {"the rows from a CSV file as spreadsheets save it (- for standard input): a length and a kind "
              "on each line, below a header line or without one",
              "строки из файла CSV, как его сохраняют электронные таблицы (- означает стандартный ввод): в "
              "каждой строке длина и тип датчика, со строкой заголовка или без неё"}},
    {.id = OptionId::kDecimal,
     .name = "--decimal",
     .value = {"C", "ЗНАК"},
     .commands = CommandSet::Every(),
     .help =
         {"the decimal separator for reading and writing numbers (default: that of the LC_NUMERIC locale)",
          "десятичный разделитель при чтении и записи чисел (по умолчанию тот, что у локали "
          "LC_NUMERIC)"}},
    {.id = OptionId::kDetails,
     .name = "--details",
     .commands = kStarAndChain,
     .help =
         {"also the figures of the calculation: power, far-end voltage, current and steps; for a chain each "
          "sensor's voltage and currents, the passes and the supply voltage V0",
          "ещё и величины расчёта: мощность, напряжение на дальнем конце, ток и шаги; для цепочки "
          "напряжение и токи каждого датчика, число проходов и напряжение питания V0"}},
    {.id = OptionId::kReport,
     .name = "--report",
     .value = {"FILE", "ФАЙЛ"},
     .commands = kStarAndChain,
     .help = {"also write the report to hand in, an HTML document for A4 paper, into FILE",
              "ещё и записать в ФАЙЛ отчёт для сдачи, документ HTML для бумаги A4"}},
    {.id = OptionId::kObject,
     .name = "--object",
     .value = {"TEXT", "ТЕКСТ"},
     .commands = kStarAndChain,
     .help = {"the object the report names", "объект, который называет отчёт"}},
    {.id = OptionId::kLine,
     .name = "--line",
     .value = {"TEXT", "ТЕКСТ"},
     .commands = kStarAndChain,
     .help = {"the line the report names", "линия, которую называет отчёт"}},
    {.id = OptionId::kAuthor,
     .name = "--author",
     .value = {"TEXT", "ТЕКСТ"},
     .commands = kStarAndChain,
     .help = {"who made the calculation, for the report's signature block",
              "кто выполнил расчёт, для подписей в отчёте"}},
    {.id = OptionId::kJson,
     .name = "--json",
     .commands = CommandSet::Every(),
     .help = {"one JSON object on standard output", "один объект JSON в стандартный вывод"}},
    {.id = OptionId::kHelp,
     .name = "--help",
     .shortName = "-h",
     .commands = CommandSet::Every(),
     .help = {"this text", "этот текст"}},
    {.id = OptionId::kVersion,
     .name = "--version",
     .commands = CommandSet::Every(),
     .help = {"the program's version", "версия программы"}},
};

// A short name is compared only when the row has one, so an empty argument never matches a row
// without a short name.
bool IsNamed(const Option& option, std::string_view name) {
    return option.name == name || (!option.shortName.empty() && option.shortName == name);
}

// A linear search; nullptr for anything that names no option, which Parse also uses to tell a
// known name such as -h from a row.
const Option* Named(std::string_view name) {
    for (const Option& option : kOptions) {
        if (IsNamed(option, name)) {
            return &option;
        }
    }
    return nullptr;
}

// The option at arguments[i], and its value, into line: returns the index of the last argument it took.
std::size_t TakeOption(const std::vector<std::string>& arguments, std::size_t i, CommandLine& line,
                       Language language) {
    const std::string_view argument = arguments[i];
    // Only the part before the first '=' names the option: --decimal= gives the name --decimal and
    // an empty value, and --resistance=1=2 gives the value 1=2.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Option* option = Named(name);
    if (option == nullptr) {
        // The message quotes the whole argument, any attached value included, not only the name.
        throw CommandError(Fill(kUnknownOption, language, {Quoted(argument, language)}));
    }
    const bool valueAttached = equals != std::string_view::npos;
    // A flag is appended each time it appears, so repeating --details is accepted; the second-use
    // check below applies only to options with values.
    if (option->IsFlag()) {
        if (valueAttached) {
            throw CommandError(Fill(kTakesNoValue, language, {name}));
        }
        line.given.push_back({option, {}});
        return i;
    }
    std::string value;
    if (valueAttached) {
        value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
    } else {
        throw CommandError(Fill(kNeedsValue, language, {name}));
    }
    // Checked after the value is taken, so a repeated option that also lacks its value reports the
    // missing value. An earlier empty value, as from --object=, still counts as given.
    if (line.Value(option->id)) {
        throw CommandError(Fill(kGivenTwice, language, {name}));
    }
    line.given.push_back({option, std::move(value)});
    return i;
}

}  // namespace

std::span<const Option> Options() {
    return kOptions;
}

// Throws logic_error, not CommandError, for an id without a row: the id comes from the program,
// not from the user.
const Option& OptionOf(OptionId id) {
    const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                    [&](const Option& option) { return option.id == id; });
    if (found == std::end(kOptions)) {
        throw std::logic_error("an option missing from the table");
    }
    return *found;
}

// Rows without counts hold nullopt, which never equals a kind, so only the four rows --lir, --lif,
// --liv and --liz can match.
const Option& CountOption(TSensorKind kind) {
    const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                    [&](const Option& option) { return option.counts == kind; });
    if (found == std::end(kOptions)) {
        throw std::logic_error("a kind without its count option");
    }
    return *found;
}

// A count option's help is filled into kCountRange with the first and last items pages::CountItems
// offers for its kind; other options return their help text as it stands.
std::string HelpOf(const Option& option, Language language) {
    const std::string_view help = option.help.In(language);
    if (!option.counts) {
        return std::string(help);
    }
    const std::vector<std::string> offered = pages::CountItems(*option.counts);
    return Fill(kCountRange, language, {help, offered.front(), offered.back()});
}

// Returns the first entry for the id. A flag's entry holds an empty string, so its value is
// present but empty and Has is true. The view points into the line's own string, so it lasts only
// while the CommandLine lives and given is not changed.
std::optional<std::string_view> CommandLine::Value(OptionId id) const {
    for (const Given& option : given) {
        if (option.option->id == id) {
            return option.value;
        }
    }
    return std::nullopt;
}

bool CommandLine::Has(OptionId id) const {
    return Value(id).has_value();
}

// For example, chain 500:ЛИВ --resistance 12 gives the command chain, the operand 500:ЛИВ and one
// given option; in chain -- --x, the --x is an operand, and a second "--" after the first is an
// operand too.
CommandLine Parse(const std::vector<std::string>& arguments, Language language) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument.starts_with("--") || Named(argument) != nullptr)) {
            i = TakeOption(arguments, i, line, language);
        } else if (line.command.empty()) {
            line.command = argument;
        } else {
            line.operands.emplace_back(argument);
        }
    }
    return line;
}

// Stops at the first "--" as Parse does, but it looks at each argument alone: a value equal to the
// name, as in --object --help, counts, and a name with "=value" attached does not.
bool IsAmong(const std::vector<std::string>& arguments, OptionId id) {
    const Option& option = OptionOf(id);
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            return false;
        }
        if (IsNamed(option, argument)) {
            return true;
        }
    }
    return false;
}

}  // namespace zelta::cli
