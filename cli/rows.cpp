#include "cli/rows.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "cli/command_error.h"
#include "pages/rows_file.h"

namespace zelta::cli {

namespace {

// How many rows a command takes, for the messages.
std::string RowCount(std::size_t largestCount) {
    return "1 to " + std::to_string(largestCount);
}

// "row 101 ('0:liv'): more than 100 rows": the first row past the command's limit.
[[noreturn]] void ReportTooMany(const std::string& origin, std::size_t largestCount) {
    throw CommandError(origin + ": more than " + std::to_string(largestCount) +
                       " rows; a chain has at most " + std::to_string(largestCount));
}

// At most one byte more than the rows reader takes: enough for it to refuse a larger file, and an endless
// stream (/dev/zero) is never read to its end.
std::string ReadWhole(std::istream& stream) {
    std::string text;
    std::array<char, 65536> block{};
    while (text.size() <= pages::kLargestRowsFile) {
        const std::size_t wanted = std::min(block.size(), pages::kLargestRowsFile + 1 - text.size());
        stream.read(block.data(), static_cast<std::streamsize>(wanted));
        if (stream.gcount() == 0) {
            break;
        }
        text.append(block.data(), static_cast<std::size_t>(stream.gcount()));
    }
    return text;
}

// The file's name as the file system takes it: UTF-8, whatever the system's own character set for names.
std::filesystem::path PathOf(std::string_view file) {
    return std::filesystem::path(std::u8string(file.begin(), file.end()));
}

std::string FileBytes(std::string_view file, std::istream& input) {
    if (file == "-") {
        return ReadWhole(input);
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(PathOf(file), ignored)) {
        throw CommandError("option --file: " + Quoted(file) + " is a folder, not a CSV file");
    }
    std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream.is_open()) {
        throw CommandError("option --file: cannot open " + Quoted(file) + ": " + std::strerror(errno));
    }
    std::string bytes = ReadWhole(stream);
    if (stream.bad()) {
        throw CommandError("option --file: cannot read " + Quoted(file));
    }
    return bytes;
}

std::vector<RowText> RowsFromFile(std::string_view file, const Request& request, std::size_t largestCount) {
    const std::string name = file == "-" ? "standard input" : std::string(file);
    const pages::RowsRead read =
        pages::ReadRows(FileBytes(file, request.input), request.separators, largestCount);
    if (read.refusal) {
        // "line.csv, line 3, column 2: ..." for a refusal about a line, "line.csv: ..." for the whole file.
        throw CommandError(name + (read.refusal->line != 0 ? ", " : ": ") +
                           pages::RowsRefusalText(*read.refusal, pages::Language::kEnglish));
    }
    std::vector<RowText> rows;
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        rows.push_back(
            {read.rows[i].length, read.rows[i].kind, name + ", line " + std::to_string(read.lines[i])});
    }
    return rows;
}

std::vector<RowText> RowsFromArguments(const std::vector<std::string>& arguments, std::size_t largestCount) {
    if (arguments.empty()) {
        throw CommandError("no rows: give " + RowCount(largestCount) + " rows LENGTH:KIND, or --file FILE");
    }
    std::vector<RowText> rows;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string origin = "row " + std::to_string(i + 1) + " (" + Quoted(argument) + ")";
        if (i == largestCount) {
            ReportTooMany(origin, largestCount);
        }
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

std::vector<RowText> RowsOf(const Request& request, std::size_t largestCount) {
    const auto file = request.line.Value(OptionId::kFile);
    if (!file) {
        return RowsFromArguments(request.line.operands, largestCount);
    }
    if (!request.line.operands.empty()) {
        throw CommandError("give rows or --file, not both: unexpected argument " +
                           Quoted(request.line.operands.front()));
    }
    return RowsFromFile(*file, request, largestCount);
}

pages::ChainList ListOf(const std::vector<RowText>& rows) {
    pages::ChainList list;
    for (const RowText& row : rows) {
        const auto kind = pages::SensorKindNamed(row.kind);
        if (!kind) {
            throw CommandError(row.origin + ": unknown sensor kind " + Quoted(row.kind) + "; one of " +
                               pages::KnownKindNames());
        }
        const pages::ChainChange change = list.Add(row.length, ListName(*kind));
        if (change.refusal.reason == pages::Reason::kListFull) {
            ReportTooMany(row.origin, MaxChainRows);
        }
        if (change.refusal.reason == pages::Reason::kEmptyLength) {
            throw CommandError(row.origin + ": no length");
        }
    }
    return list;
}

}  // namespace zelta::cli
