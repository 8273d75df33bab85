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

// "row 101 ('0:liv'): more than 100 rows; a chain has at most 100": the first row past the command's limit.
[[noreturn]] void ReportTooMany(const std::string& origin, const RowLimit& limit, Language language) {
    const std::string largest = std::to_string(limit.largest);
    throw CommandError(
        Fill(kTooManyRows, language, {origin, largest, Fill(limit.holds, language, {largest})}));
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

std::string FileBytes(std::string_view file, const Request& request) {
    if (file == "-") {
        return ReadWhole(request.input);
    }
    const Language language = request.language;
    std::error_code ignored;
    if (std::filesystem::is_directory(PathOf(file), ignored)) {
        throw CommandError(Fill(kFileIsFolder, language, {Quoted(file, language)}));
    }
    std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream.is_open()) {
        throw CommandError(Fill(kCannotOpen, language, {Quoted(file, language), std::strerror(errno)}));
    }
    std::string bytes = ReadWhole(stream);
    if (stream.bad()) {
        throw CommandError(Fill(kCannotRead, language, {Quoted(file, language)}));
    }
    return bytes;
}

std::vector<RowText> RowsFromFile(std::string_view file, const Request& request, const RowLimit& limit) {
    const Language language = request.language;
    const std::string name = file == "-" ? std::string(kStandardInput.In(language)) : std::string(file);
    const pages::RowsRead read = pages::ReadRows(FileBytes(file, request), request.separators, limit.largest);
    if (read.refusal && read.refusal->problem == pages::RowsProblem::kTooManyRows) {
        // The reader's own words are about a chain; a route is another thing that holds rows.
        const std::string largest = std::to_string(read.refusal->largest);
        throw CommandError(
            name + ": " +
            Fill(kTooManyRowsInFile, language,
                 {std::to_string(read.refusal->count), Fill(limit.holds, language, {largest})}));
    }
    if (read.refusal) {
        // "line.csv, line 3, column 2: ..." for a refusal about a line, "line.csv: ..." for the whole file.
        throw CommandError(name + (read.refusal->line != 0 ? ", " : ": ") +
                           pages::RowsRefusalText(*read.refusal, language));
    }
    std::vector<RowText> rows;
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        const std::string line = std::to_string(read.lines[i]);
        rows.push_back({read.rows[i].length, read.rows[i].kind, Fill(kLineOrigin, language, {name, line})});
    }
    return rows;
}

std::vector<RowText> RowsFromArguments(const Request& request, const RowLimit& limit) {
    const std::vector<std::string>& arguments = request.line.operands;
    const Language language = request.language;
    if (arguments.empty()) {
        const std::string count = Fill(kRowCount, language, {"1", std::to_string(limit.largest)});
        throw CommandError(Fill(kNoRows, language, {count}));
    }
    std::vector<RowText> rows;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string origin = Fill(kRowOrigin, language, {std::to_string(i + 1), Quoted(argument, language)});
        if (i == limit.largest) {
            ReportTooMany(origin, limit, language);
        }
        // Kind names hold no colon; the length is everything before the last one.
        const std::size_t colon = argument.rfind(':');
        if (colon == std::string::npos) {
            throw CommandError(Fill(kNotARow, language, {origin}));
        }
        rows.push_back({argument.substr(0, colon), argument.substr(colon + 1), std::move(origin)});
    }
    return rows;
}

// The row added to the list as the chain page's length field and kind chooser add it. Raises CommandError
// naming the row for an unknown kind and for whatever the list refuses.
void AddRow(pages::ChainList& list, const RowText& row, Language language) {
    const auto kind = pages::SensorKindNamed(row.kind);
    if (!kind) {
        throw CommandError(
            Fill(kUnknownKind, language, {row.origin, Quoted(row.kind, language), pages::KnownKindNames()}));
    }
    const pages::ChainChange change = list.Add(row.length, ListName(*kind));
    // Only a guard: the commands cap a chain's rows at MaxChainRows and a route's rows each come in a list of
    // their own, so no list fills; a list that did would otherwise drop the row without a word.
    if (change.refusal.reason == pages::Reason::kListFull) {
        ReportTooMany(row.origin, kChainRows, language);
    }
    if (change.refusal.reason == pages::Reason::kEmptyLength) {
        throw CommandError(Fill(kNoLength, language, {row.origin}));
    }
}

}  // namespace

std::vector<RowText> RowsOf(const Request& request, const RowLimit& limit) {
    const auto file = request.line.Value(OptionId::kFile);
    if (!file) {
        return RowsFromArguments(request, limit);
    }
    if (!request.line.operands.empty()) {
        throw CommandError(
            Fill(kRowsAndFile, request.language, {Quoted(request.line.operands.front(), request.language)}));
    }
    return RowsFromFile(*file, request, limit);
}

pages::ChainList ListOf(const std::vector<RowText>& rows, Language language) {
    pages::ChainList list;
    for (const RowText& row : rows) {
        AddRow(list, row, language);
    }
    return list;
}

std::vector<pages::ChainRow> RouteOf(const std::vector<RowText>& rows, Language language) {
    std::vector<pages::ChainRow> route;
    route.reserve(rows.size());
    for (const RowText& row : rows) {
        // Each row through a list of its own: a route holds more rows than a list does.
        pages::ChainList one;
        AddRow(one, row, language);
        route.push_back(one.Rows().front());
    }
    return route;
}

void ReportNegativeLength(const pages::Outcome& outcome, const std::vector<RowText>& rows,
                          Language language) {
    const pages::Cause& cause = outcome.cause;
    const bool rowNamed = cause.index >= 1 && static_cast<std::size_t>(cause.index) <= rows.size();
    if (cause.reason == pages::Reason::kNegative && cause.field == pages::Field::kLength && rowNamed) {
        const RowText& row = rows[static_cast<std::size_t>(cause.index - 1)];
        throw CommandError(Fill(kNegativeLength, language, {row.origin, Quoted(row.length, language)}));
    }
}

}  // namespace zelta::cli
