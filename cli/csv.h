#pragma once
// Chain rows from a CSV file, as spreadsheets write it: UTF-8 with or without a byte-order mark, LF or CRLF
// line ends, a header line "length,kind" - or "length;kind", which makes the semicolon the delimiter, as
// spreadsheets write CSV where the decimal separator is a comma - then one row per line. A field may be
// quoted ("12,5"), a doubled quote standing for one. Empty lines are skipped.

#include <string>
#include <string_view>
#include <vector>

namespace zelta::cli {

// One row as written, and where: "<name>, line <n>", for messages that name the line at fault.
struct CsvRow {
    std::string length;  // the field unchanged, for the number text rules
    std::string kind;    // blanks around it removed
    std::string origin;
};

// Raises CommandError naming the line for a missing header, a line without exactly two fields or a quote
// left open.
std::vector<CsvRow> ReadCsvRows(std::string_view text, std::string_view name);

}  // namespace zelta::cli
