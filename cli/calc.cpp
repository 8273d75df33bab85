#include "cli/calc.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "cli/csv.h"
#include "cli/json.h"
#include "cli/usage_error.h"
#include "core/core.h"
#include "pages/chain_list.h"
#include "pages/star_page.h"
#include "platform/shell_text.h"
#include "platform/text.h"

namespace zelta::cli {

namespace {

constexpr std::string_view kHelp = R"(Usage:
  zelta7-calc star [--lir N] [--lif N] [--liv N] [--liz N] --resistance R [OPTIONS]
  zelta7-calc chain --resistance R [OPTIONS] LENGTH:KIND...
  zelta7-calc chain --resistance R [OPTIONS] --file FILE

The power supply of a ZELTA-7 sensor line, as the calculator's window works it out.

star    every sensor on the far end of one cable: the longest cable, in metres.
        Counts of ЛИР (0-20), ЛИФ (0-30), ЛИВ (0-12) and ЛИЗ (0-16) sensors;
        ЛИЗ is never counted together with another kind.
chain   sensors strung one after another, each on its own cable segment, listed
        from the unit outwards (1 to 100 rows): can the unit feed them?
        A row is LENGTH:KIND, the segment's length in metres and the sensor's
        kind: ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, or lir, lif, liv, liz.

Options:
  --resistance R  the cable's resistance in ohms per kilometre
  --file FILE     chain rows from a CSV file (- for standard input): a header
                  line length,kind (or length;kind), then one row per line
  --decimal C     the decimal separator for reading and writing numbers
                  (default: that of the LC_NUMERIC locale)
  --details       also the figures of the calculation: power, far-end voltage,
                  current and steps; for a chain each sensor's voltage and
                  currents, the passes and the supply voltage V0
  --json          one JSON object on standard output
  --help, -h      this text
  --version       the program's version

Exit status: 0 a length was found or the chain can be fed; 1 the power is too
high or the chain cannot be fed; 2 a usage, input or calculation error.
)";

// The count options in catalogue order, and the kinds' names for a Latin keyboard.
constexpr std::array<std::string_view, 4> kCountOptions = {"--lir", "--lif", "--liv", "--liz"};
constexpr std::array<std::string_view, 4> kLatinNames = {"lir", "lif", "liv", "liz"};

constexpr std::array<std::string_view, 4> kFlags = {"--json", "--details", "--help", "--version"};
constexpr std::array<std::string_view, 7> kValueOptions = {"--lir",        "--lif",  "--liv",    "--liz",
                                                           "--resistance", "--file", "--decimal"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (const std::string_view candidate : names) {
        if (candidate == name) {
            return true;
        }
    }
    return false;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

struct CommandLine {
    std::string command;
    std::vector<std::string> rows;                           // the arguments after the command
    std::map<std::string, std::string, std::less<>> values;  // by option name
    bool json = false;
    bool details = false;

    std::optional<std::string_view> Value(std::string_view option) const {
        const auto found = values.find(option);
        return found == values.end() ? std::nullopt : std::optional<std::string_view>(found->second);
    }
};

// Options may stand anywhere, as "--name value" or "--name=value"; "--" ends them, so a row may start with a
// minus sign either way (rows never start with "--").
CommandLine Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.starts_with("--")) {
            const std::size_t equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            if (IsOneOf(name, kFlags)) {
                if (equals != std::string_view::npos) {
                    throw UsageError("option " + std::string(name) + " takes no value");
                }
                line.json = line.json || name == "--json";
                line.details = line.details || name == "--details";  // --help and --version: ScanFlags
            } else if (IsOneOf(name, kValueOptions)) {
                std::string value;
                if (equals != std::string_view::npos) {
                    value = argument.substr(equals + 1);
                } else if (i + 1 < arguments.size()) {
                    value = arguments[++i];
                } else {
                    throw UsageError("option " + std::string(name) + " needs a value");
                }
                if (!line.values.emplace(name, std::move(value)).second) {
                    throw UsageError("option " + std::string(name) + " given twice");
                }
            } else {
                throw UsageError("unknown option " + Quoted(argument));
            }
        } else if (line.command.empty()) {
            line.command = argument;
        } else {
            line.rows.emplace_back(argument);
        }
    }
    return line;
}

// What the flags that need no command ask for, and whether errors are JSON: looked at before anything else,
// so that a usage error is reported in JSON too and --help works on any command line.
struct EarlyFlags {
    bool help = false;
    bool version = false;
    bool json = false;
};

EarlyFlags ScanFlags(const std::vector<std::string>& arguments) {
    EarlyFlags flags;
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            break;
        }
        flags.help = flags.help || argument == "--help" || argument == "-h";
        flags.version = flags.version || argument == "--version";
        flags.json = flags.json || argument == "--json";
    }
    return flags;
}

// The separators of the user's locale, or the decimal separator --decimal gives: exactly one character of
// UTF-8, so that every number written with it stays UTF-8 (a lone byte such as 0xFB would not), and none a
// number is made of. A decimal separator equal to the locale's thousands separator would make a grouped
// length unreadable ("3,333,33"), so lengths are then written without grouping.
NumberSeparators EffectiveSeparators(const NumberSeparators& locale,
                                     std::optional<std::string_view> decimal) {
    if (!decimal) {
        return locale;
    }
    if (!text::IsOneCharacter(*decimal) ||
        std::string_view("0123456789+-eE ").find(*decimal) != std::string_view::npos) {
        throw UsageError("option --decimal: " + Quoted(*decimal) +
                         " cannot be a decimal separator; give one character, such as , or .");
    }
    NumberSeparators separators = locale;
    separators.decimal = *decimal;
    if (separators.thousands == separators.decimal) {
        separators.thousands.clear();
    }
    return separators;
}

// A figure of the calculation for a reader: the fewest digits that read back to the same float, with the
// decimal separator of the moment.
std::string Figure(float value, const NumberSeparators& separators) {
    std::string digits = ShortestDigits(value);
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.replace(point, 1, separators.decimal);
    }
    return digits;
}

std::string_view ResistanceText(const CommandLine& line) {
    const auto resistance = line.Value("--resistance");
    if (!resistance) {
        throw UsageError("option --resistance is missing: the cable's resistance in ohms per kilometre");
    }
    return *resistance;
}

UsageError NegativeResistance(std::string_view text) {
    return UsageError("option --resistance: " + Quoted(text) +
                      " is negative; a cable has no negative resistance");
}

struct Answer {
    std::string text;  // what goes to standard output
    int status;
};

// The star command.

int CountOf(const CommandLine& line, std::size_t selector) {
    const auto text = line.Value(kCountOptions[selector]);
    if (!text) {
        return 0;
    }
    const int largest = LargestCount(kAllSensorKinds[selector]);
    // At most three digits, checked before they are added up, so a long text cannot overflow the count.
    const bool whole = !text->empty() && text->size() <= 3 &&
                       text->find_first_not_of("0123456789") == std::string_view::npos;
    int count = 0;
    for (const char digit : whole ? *text : std::string_view()) {
        count = count * 10 + (digit - '0');
    }
    if (!whole || count > largest) {
        throw UsageError("option " + std::string(kCountOptions[selector]) + ": " + Quoted(*text) +
                         " is not a count the star page offers, a whole number from 0 to " +
                         std::to_string(largest));
    }
    return count;
}

Answer Star(const CommandLine& line, const NumberSeparators& separators) {
    if (!line.rows.empty()) {
        throw UsageError("star takes no rows: unexpected argument " + Quoted(line.rows.front()));
    }
    if (line.Value("--file")) {
        throw UsageError("option --file belongs to the chain command");
    }
    // The texts the selectors would show for these counts.
    std::array<std::string, pages::kCountSelectors> countTexts;
    pages::CountTexts texts;
    for (std::size_t selector = 0; selector < pages::kCountSelectors; ++selector) {
        countTexts[selector] = std::to_string(CountOf(line, selector));
        texts[selector] = countTexts[selector];
    }
    // A selection the page's exclusivity rule never lets the selectors show.
    for (std::size_t changed = 0; changed < pages::kCountSelectors; ++changed) {
        const auto reset = pages::SelectorsToReset(changed, texts);
        for (std::size_t other = 0; other < pages::kCountSelectors; ++other) {
            if (reset[other] && texts[other] != "0") {
                throw UsageError("options " + std::string(kCountOptions[changed]) + " and " +
                                 std::string(kCountOptions[other]) + " cannot be counted together: " +
                                 std::string(ShortName(TSensorKind::skLiz)) +
                                 " sensors are never counted with another kind");
            }
        }
    }
    const std::string_view resistance = ResistanceText(line);

    StarDetails details;
    const pages::Outcome outcome = pages::CalculateStarPage(texts, resistance, separators, &details);
    if (outcome.kind == pages::OutcomeKind::kError) {
        throw Exception(outcome.text);
    }
    if (outcome.kind == pages::OutcomeKind::kInputError) {
        if (outcome.cause.reason == pages::Reason::kNegative) {
            throw NegativeResistance(resistance);
        }
        throw UsageError("no sensor counted: give --lir, --lif, --liv or --liz a count of 1 or more");
    }
    const bool found = outcome.kind == pages::OutcomeKind::kResult;
    const int status = found ? kExitAnswered : kExitRefused;

    if (line.json) {
        JsonObject json;
        json.Add("layout", "star").Add("verdict", found ? "length" : "power");
        if (found) {
            json.Add("length", details.length);
        }
        json.Add("power", details.power).Add("farEndVoltage", details.farEndVoltage);
        json.Add("current", details.current).Add("steps", details.steps);
        return {json.Line(), status};
    }
    std::string text = outcome.text + "\n";
    if (line.details) {
        text += "total power: " + Figure(details.power, separators) + " W\n";
        text += "far-end voltage: " + Figure(details.farEndVoltage, separators) + " V\n";
        text += "current: " + Figure(details.current, separators) + " A\n";
        text += "1 V steps: " + std::to_string(details.steps) + "\n";
    }
    return {text, status};
}

// The chain command.

struct RowText {
    std::string length;
    std::string kind;
    std::string origin;  // names the argument or the CSV line in messages
};

// A list name of the catalogue, exactly, or a kind's Latin name in either case.
std::optional<TSensorKind> KindNamed(std::string_view name) {
    if (const auto kind = SensorKindByListName(name)) {
        return kind;
    }
    for (std::size_t i = 0; i < kAllSensorKinds.size(); ++i) {
        if (text::EqualsIgnoringAsciiCase(name, kLatinNames[i])) {
            return kAllSensorKinds[i];
        }
    }
    return std::nullopt;
}

std::string KnownKinds() {
    std::string known;
    for (const TSensorKind kind : kAllSensorKinds) {
        known += std::string(ListName(kind)) + ", ";
    }
    for (const std::string_view latin : kLatinNames) {
        known += std::string(latin) + (latin == kLatinNames.back() ? "" : ", ");
    }
    return known;
}

// A hundred rows with lengths as long as the window's field takes (32 767 characters) fill about 3.3 MB; a
// file far beyond that is not a chain, and reading on would exhaust memory on an endless stream (/dev/zero).
constexpr std::size_t kLargestFile = std::size_t{8} << 20;

std::string ReadWhole(std::istream& stream, const std::string& name) {
    std::string text;
    std::array<char, 65536> block{};
    while (stream.read(block.data(), block.size()) || stream.gcount() > 0) {
        text.append(block.data(), static_cast<std::size_t>(stream.gcount()));
        if (text.size() > kLargestFile) {
            throw UsageError(name + ": larger than 8 MiB; a chain of at most 100 rows never is");
        }
    }
    return text;
}

std::vector<RowText> RowsFromFile(std::string_view file, std::istream& input) {
    std::string text;
    std::string name(file);
    if (file == "-") {
        name = "standard input";
        text = ReadWhole(input, name);
    } else {
        std::error_code ignored;
        if (std::filesystem::is_directory(name, ignored)) {
            throw UsageError("option --file: " + Quoted(file) + " is a folder, not a CSV file");
        }
        std::ifstream stream(name, std::ios::binary);
        if (!stream.is_open()) {
            throw UsageError("option --file: cannot open " + Quoted(file) + ": " + std::strerror(errno));
        }
        text = ReadWhole(stream, name);
        if (stream.bad()) {
            throw UsageError("option --file: cannot read " + Quoted(file));
        }
    }
    std::vector<RowText> rows;
    for (CsvRow& row : ReadCsvRows(text, name)) {
        rows.push_back({std::move(row.length), std::move(row.kind), std::move(row.origin)});
    }
    if (rows.empty()) {
        throw UsageError(name + ": no rows below the header; a chain has 1 to 100");
    }
    return rows;
}

std::vector<RowText> RowsFromArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw UsageError("no rows: give 1 to 100 rows LENGTH:KIND, or --file FILE");
    }
    std::vector<RowText> rows;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string origin = "row " + std::to_string(i + 1) + " (" + Quoted(argument) + ")";
        // Kind names hold no colon; the length is everything before the last one.
        const std::size_t colon = argument.rfind(':');
        if (colon == std::string::npos) {
            throw UsageError(origin + ": expected LENGTH:KIND, such as 120:ЛИВ or 120:liv");
        }
        rows.push_back({argument.substr(0, colon), argument.substr(colon + 1), std::move(origin)});
    }
    return rows;
}

// The rows added to the chain page's list as its length field and kind chooser would add them.
pages::ChainList ListOf(const std::vector<RowText>& rows) {
    pages::ChainList list;
    for (const RowText& row : rows) {
        const auto kind = KindNamed(row.kind);
        if (!kind) {
            throw UsageError(row.origin + ": unknown sensor kind " + Quoted(row.kind) + "; one of " +
                             KnownKinds());
        }
        const pages::ChainChange change = list.Add(row.length, ListName(*kind));
        if (change.Refused()) {
            if (change.refusal.reason == pages::Reason::kListFull) {
                throw UsageError(row.origin + ": more than " + std::to_string(MaxChainRows) +
                                 " rows; a chain has at most " + std::to_string(MaxChainRows));
            }
            throw UsageError(row.origin + ": no length");
        }
    }
    return list;
}

// Left- or right-aligned columns; widths in characters, not bytes, for the Cyrillic kind names.
std::string Table(const std::vector<std::vector<std::string>>& cells, const std::vector<bool>& rightAligned) {
    const auto width = [](const std::string& cell) { return text::CharacterCount(cell); };
    std::vector<std::size_t> widths(rightAligned.size());
    for (const auto& row : cells) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], width(row[column]));
        }
    }
    std::string table;
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string padding(widths[column] - width(row[column]), ' ');
            line += (column == 0 ? "" : "  ") +
                    (rightAligned[column] ? padding + row[column] : row[column] + padding);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        table += line + "\n";
    }
    return table;
}

Answer Chain(const CommandLine& line, const NumberSeparators& separators, std::istream& input) {
    for (const std::string_view option : kCountOptions) {
        if (line.Value(option)) {
            throw UsageError("option " + std::string(option) + " belongs to the star command");
        }
    }
    const auto file = line.Value("--file");
    if (file && !line.rows.empty()) {
        throw UsageError("give rows or --file, not both: unexpected argument " + Quoted(line.rows.front()));
    }
    const std::string_view resistance = ResistanceText(line);
    const std::vector<RowText> rows = file ? RowsFromFile(*file, input) : RowsFromArguments(line.rows);
    const pages::ChainList list = ListOf(rows);

    ChainDetails details;
    const pages::Outcome outcome = list.Calculate(resistance, separators, &details);
    if (outcome.kind == pages::OutcomeKind::kError) {
        throw Exception(outcome.text);
    }
    if (outcome.kind == pages::OutcomeKind::kInputError) {
        if (outcome.cause.field == pages::Field::kResistance) {
            throw NegativeResistance(resistance);
        }
        const RowText& row = rows.at(static_cast<std::size_t>(outcome.cause.index - 1));
        throw UsageError(row.origin + ": the length " + Quoted(row.length) +
                         " is negative; a segment is never shorter than 0 m");
    }
    const bool fed = outcome.kind == pages::OutcomeKind::kResult;
    const int status = fed ? kExitAnswered : kExitRefused;

    if (line.json) {
        std::vector<JsonObject> rows;
        for (std::size_t i = 0; i < details.rows.size(); ++i) {
            const ChainRowDetails& row = details.rows[i];
            rows.push_back(JsonObject()
                               .Add("row", static_cast<int>(i + 1))
                               .Add("length", row.length)
                               .Add("kind", ListName(row.kind))
                               .Add("voltage", row.voltage)
                               .Add("sensorCurrent", row.sensorCurrent)
                               .Add("segmentCurrent", row.segmentCurrent));
        }
        JsonObject json;
        json.Add("layout", "chain").Add("verdict", fed ? "acceptable" : "not-acceptable");
        json.Add("supplyVoltage", details.supplyVoltage).Add("farEndVoltage", details.farEndVoltage);
        json.Add("current", details.current).Add("passes", details.passes).Add("rows", rows);
        return {json.Line(), status};
    }
    std::string text = outcome.text + "\n";
    if (line.details) {
        std::vector<std::vector<std::string>> cells = {
            {"row", "length, m", "kind", "voltage, V", "sensor current, A", "segment current, A"}};
        for (std::size_t i = 0; i < details.rows.size(); ++i) {
            const ChainRowDetails& row = details.rows[i];
            cells.push_back({std::to_string(i + 1), Figure(row.length, separators),
                             std::string(ListName(row.kind)), Figure(row.voltage, separators),
                             Figure(row.sensorCurrent, separators), Figure(row.segmentCurrent, separators)});
        }
        text += Table(cells, {true, true, false, true, true, true});
        text += "far-end voltage: " + Figure(details.farEndVoltage, separators) + " V\n";
        text += "passes: " + std::to_string(details.passes) + "\n";
        text += "current at the unit: " + Figure(details.current, separators) + " A\n";
        text += "supply voltage V0: " + Figure(details.supplyVoltage, separators) + " V, margin to " +
                Figure(NominalSupplyVoltage, separators) + " V: " + Figure(details.margin, separators) +
                " V\n";
    }
    return {text, status};
}

}  // namespace

int Run(const std::vector<std::string>& arguments, const NumberSeparators& separators, std::istream& input,
        std::ostream& out, std::ostream& err) {
    const EarlyFlags flags = ScanFlags(arguments);
    std::string message;
    try {
        Answer answer{};
        if (flags.help) {
            answer = {std::string(kHelp), kExitAnswered};
        } else if (flags.version) {
            answer = {"zelta7-calc " ZELTA_VERSION "\n", kExitAnswered};
        } else {
            const CommandLine line = Parse(arguments);
            const NumberSeparators effective = EffectiveSeparators(separators, line.Value("--decimal"));
            if (line.command == "star") {
                answer = Star(line, effective);
            } else if (line.command == "chain") {
                answer = Chain(line, effective, input);
            } else if (line.command.empty()) {
                throw UsageError("no command: star or chain (zelta7-calc --help tells more)");
            } else {
                throw UsageError("unknown command " + Quoted(line.command) + ": star or chain");
            }
        }
        out << answer.text << std::flush;
        if (!out) {
            err << "cannot write the answer to standard output\n";
            return kExitError;
        }
        return answer.status;
    } catch (const UsageError& error) {
        message = error.what();
    } catch (const Exception& error) {
        // A conversion or arithmetic error: the text the window's error display shows.
        message = ErrorDisplayText(error.what());
    } catch (const std::exception& error) {
        message = std::string("internal error: ") + error.what();
    }
    err << message << '\n' << std::flush;
    if (flags.json) {
        out << JsonObject().Add("error", message).Line() << std::flush;
    }
    return kExitError;
}

}  // namespace zelta::cli
