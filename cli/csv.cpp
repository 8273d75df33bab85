/*
 * Turns a CSV text into chain rows. It drops a leading byte-order mark, then reads the text line
 * by line, counting lines from 1. The first line must be the header, and the header alone fixes
 * the delimiter. Each later, non-empty line is split by SplitFields and must give exactly two
 * fields. It is kept with its length as written, its kind trimmed, and an origin of the form
 * "<name>, line <n>". Every fault raises CommandError carrying that origin or the file name.
 */
#include "cli/csv.h"

#include <optional>

#include "cli/command_error.h"
#include "platform/text.h"

namespace zelta::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Blanks and tabs around a field, as spreadsheets and hand-written files leave them.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsHeaderName(std::string_view field, std::string_view name) {
    // Only ASCII letters are compared without case, so "LENGTH" and " Kind " both match.
    return text::EqualsIgnoringAsciiCase(TrimBlanks(field), name);
}

// The fields of one line; no value when a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> SplitFields(std::string_view line, char delimiter) {
    // Starts with one empty field, and each delimiter adds another. So an empty line gives one
    // field, and "a,b," gives three, the last one empty.
    std::vector<std::string> fields(1);
    std::size_t i = 0;
    while (i <= line.size()) {
        std::string& field = fields.back();
        // A quote opens a quoted field only when nothing but blanks precede it in the field, and
        // those blanks are dropped. A quote later in an unquoted field is kept as an ordinary
        // character, so a"b stays a"b.
        if (i < line.size() && line[i] == '"' && TrimBlanks(field).empty()) {
            field.clear();
            for (++i;; ++i) {
                if (i >= line.size()) {
                    return std::nullopt;
                }
                if (line[i] == '"') {
                    // Inside quotes, a doubled quote adds one quote and skips the second. So the
                    // field "12""5" becomes 12"5.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i];
            }
            // After the closing quote only spaces, not tabs, may come before the delimiter or the
            // line end. "a" x fails; "a" ,x gives the fields a and x.
            while (i < line.size() && line[i] == ' ') {
                ++i;
            }
            if (i < line.size() && line[i] != delimiter) {
                return std::nullopt;
            }
        }
        if (i >= line.size()) {
            break;
        }
        if (line[i] == delimiter) {
            fields.emplace_back();
        } else {
            // Unquoted text is kept byte for byte, blanks included. The caller trims the kind but
            // not the length.
            field += line[i];
        }
        ++i;
    }
    return fields;
}

std::string Origin(std::string_view name, int line) {
    return std::string(name) + ", line " + std::to_string(line);
}

}  // namespace

std::vector<CsvRow> ReadCsvRows(std::string_view text, std::string_view name) {
    // The mark is removed only at the very start of the text, so a header written after it still
    // matches "length".
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<CsvRow> rows;
    std::optional<char> delimiter;  // known once the header is read
    int number = 0;
    while (!text.empty()) {
        ++number;
        // Lines end at LF, and a CR before the LF is dropped below, so CRLF files read the same. A
        // text ending in LF gives no empty last line, because the loop stops once the text is
        // empty.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!delimiter) {
            // The header is split with both candidates. The one that gives exactly the two names
            // length and kind becomes the delimiter for every later line.
            for (const char candidate : {',', ';'}) {
                const auto fields = SplitFields(line, candidate);
                if (fields && fields->size() == 2 && IsHeaderName((*fields)[0], "length") &&
                    IsHeaderName((*fields)[1], "kind")) {
                    delimiter = candidate;
                }
            }
            if (!delimiter) {
                throw CommandError(Origin(name, number) +
                                   ": the header length,kind (or length;kind) is missing");
            }
            continue;
        }
        // Empty lines are skipped but still counted, so origins keep the file's own line numbers.
        // A line of only blanks is not empty: it splits into one field and fails the check below.
        if (line.empty()) {
            continue;
        }
        const auto fields = SplitFields(line, *delimiter);
        if (!fields) {
            throw CommandError(Origin(name, number) + ": a quoted field is not closed properly");
        }
        if (fields->size() != 2) {
            throw CommandError(Origin(name, number) + ": expected two fields, length and kind, found " +
                               std::to_string(fields->size()));
        }
        rows.push_back({(*fields)[0], std::string(TrimBlanks((*fields)[1])), Origin(name, number)});
    }
    // This is reached only for a text that is empty or holds just a byte-order mark, because a
    // first line without the header has already thrown.
    if (!delimiter) {
        throw CommandError(std::string(name) + ": empty; the header length,kind (or length;kind) is missing");
    }
    return rows;
}

}  // namespace zelta::cli
