#include "cli/rows.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "cli/command_error.h"
#include "cli/csv.h"
#include "platform/text.h"

namespace zelta::cli {

namespace {

// The kinds' names for a Latin keyboard, in catalogue order.
constexpr std::array<std::string_view, kAllSensorKinds.size()> kLatinNames = {"lir", "lif", "liv", "liz"};

// How many rows a chain has, for the messages.
std::string ChainRows() {
    return "1 to " + std::to_string(MaxChainRows);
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
            throw CommandError(name + ": larger than 8 MiB; a chain of at most " +
                               std::to_string(MaxChainRows) + " rows never is");
        }
    }
    return text;
}

std::string FileText(std::string_view file, const std::string& name, std::istream& input) {
    if (file == "-") {
        return ReadWhole(input, name);
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(name, ignored)) {
        throw CommandError("option --file: " + Quoted(file) + " is a folder, not a CSV file");
    }
    std::ifstream stream(name, std::ios::binary);
    if (!stream.is_open()) {
        throw CommandError("option --file: cannot open " + Quoted(file) + ": " + std::strerror(errno));
    }
    std::string text = ReadWhole(stream, name);
    if (stream.bad()) {
        throw CommandError("option --file: cannot read " + Quoted(file));
    }
    return text;
}

std::vector<RowText> RowsFromFile(std::string_view file, std::istream& input) {
    const std::string name = file == "-" ? "standard input" : std::string(file);
    std::vector<RowText> rows;
    for (CsvRow& row : ReadCsvRows(FileText(file, name, input), name)) {
        rows.push_back({std::move(row.length), std::move(row.kind), std::move(row.origin)});
    }
    if (rows.empty()) {
        throw CommandError(name + ": no rows below the header; a chain has " + ChainRows());
    }
    return rows;
}

std::vector<RowText> RowsFromArguments(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw CommandError("no rows: give " + ChainRows() + " rows LENGTH:KIND, or --file FILE");
    }
    std::vector<RowText> rows;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string origin = "row " + std::to_string(i + 1) + " (" + Quoted(argument) + ")";
        // Kind names hold no colon; the length is everything before the last one.
        const std::size_t colon = argument.rfind(':');
        if (colon == std::string::npos) {
            throw CommandError(origin + ": expected LENGTH:KIND, such as 120:ЛИВ or 120:liv");
        }
        rows.push_back({argument.substr(0, colon), argument.substr(colon + 1), std::move(origin)});
    }
    return rows;
}

}  // namespace

std::vector<RowText> RowsOf(const Request& request) {
    const auto file = request.line.Value(OptionId::kFile);
    if (!file) {
        return RowsFromArguments(request.line.operands);
    }
    if (!request.line.operands.empty()) {
        throw CommandError("give rows or --file, not both: unexpected argument " +
                           Quoted(request.line.operands.front()));
    }
    return RowsFromFile(*file, request.input);
}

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

pages::ChainList ListOf(const std::vector<RowText>& rows) {
    pages::ChainList list;
    for (const RowText& row : rows) {
        const auto kind = KindNamed(row.kind);
        if (!kind) {
            throw CommandError(row.origin + ": unknown sensor kind " + Quoted(row.kind) + "; one of " +
                               KnownKinds());
        }
        const pages::ChainChange change = list.Add(row.length, ListName(*kind));
        if (change.refusal.reason == pages::Reason::kListFull) {
            throw CommandError(row.origin + ": more than " + std::to_string(MaxChainRows) +
                               " rows; a chain has at most " + std::to_string(MaxChainRows));
        }
        if (change.refusal.reason == pages::Reason::kEmptyLength) {
            throw CommandError(row.origin + ": no length");
        }
    }
    return list;
}

}  // namespace zelta::cli
