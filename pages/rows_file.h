#pragma once
// Chain rows in and out of files and spreadsheets, one reader and one writer for every view: a CSV file as a
// spreadsheet saves it (UTF-8 with or without a byte-order mark, or Windows-1251 as spreadsheets in Russian
// settings save it; the delimiter a comma, a semicolon or a tab), and the tab-separated text a spreadsheet
// puts on the clipboard. A row is a length text and a kind, as the chain page lists it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "pages/chain_list.h"
#include "platform/number_text.h"

namespace zelta::pages {

// A file this large holds no chain: a hundred rows of lengths at the length field's full 32 767 characters
// fill about 3.3 MB.
inline constexpr std::size_t kLargestRowsFile = std::size_t{8} << 20;

// The kind a cell names: a catalogue list name or a kind's Latin name (lir, lif, liv, liz), in any letter
// case.
std::optional<TSensorKind> SensorKindNamed(std::string_view name);

// Every name SensorKindNamed takes in its own case, for help and messages: "ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ,
// lir, lif, liv, liz".
std::string KnownKindNames();

enum class RowsProblem {
    kTooLarge,        // more than kLargestRowsFile bytes
    kUnclosedQuote,   // a quoted cell runs to the end of the text
    kTextAfterQuote,  // something other than the delimiter follows a closing quote
    kNoLengthColumn,  // the header names the kinds but not the lengths
    kNoKindColumn,    // the header names the lengths but not the kinds
    kMissingCell,     // a row ends before its length or kind cell
    kEmptyLength,     // a row without a length, which the page would not add either
    kUnknownKind,     // a kind cell that names no kind
    kNoRows,          // nothing below the header
    kTooManyRows,     // more rows than the list may hold
};

struct RowsRefusal {
    RowsProblem problem;
    int line = 0;             // the text's line the refusal is about, from 1; 0 for the whole text
    int column = 0;           // the cell's column, from 1; 0 for a whole line
    std::string cell = {};    // the cell as written (UTF-8), for the message to quote
    std::size_t count = 0;    // kTooManyRows: how many rows there would be
    std::size_t largest = 0;  // kTooManyRows: how many there may be

    friend bool operator==(const RowsRefusal&, const RowsRefusal&) = default;
};

struct RowsRead {
    std::vector<ChainRow> rows;  // kinds as catalogue list names; empty when refused
    std::vector<int> lines;      // the text's line each row stands on, from 1, for messages about a row
    std::optional<RowsRefusal> refusal;
};

// Reads rows. Text that is not valid UTF-8 is read as Windows-1251. The delimiter is the first of a tab, a
// semicolon and a comma that the first line holds outside quotes (a comma when it holds none); quoted cells
// may hold delimiters, line ends and doubled quotes; CRLF, LF and CR end lines; blank lines are skipped. A
// first line naming a length or a kind column (length, Длина, kind, Тип, Тип датчика, in any case, with or
// without a unit after a comma or in brackets) is the header, its two columns in either order and any other
// column ignored; without one, the first column is the length and the second the kind. Each length is kept
// as written, but in a file delimited by a semicolon or a tab a decimal comma becomes the separators' decimal
// separator, so it converts as a typed one would. At most `largestCount` rows, `existingRows` already
// listed counting towards it (a paste appends to them). A refusal changes nothing.
RowsRead ReadRows(std::string_view bytes, const NumberSeparators& separators, std::size_t largestCount,
                  std::size_t existingRows = 0);

enum class RowsFormat {
    kFile,       // UTF-8 with a byte-order mark and a header; a semicolon where the decimal separator is a
                 // comma, a comma otherwise
    kClipboard,  // tab-separated, no header, as a spreadsheet takes pasted cells
};

// Writes rows so that ReadRows with the same separators gives them back: lengths as the rows hold them,
// kinds by their catalogue names, a cell quoted when it holds the delimiter, a quote or a line end. Lines
// end in CRLF. On the clipboard, where the decimal separator is not a comma, a comma in a length (pasted
// there, as typing puts none) comes back as the decimal separator, as a spreadsheet's decimal comma does.
std::string WriteRows(const std::vector<ChainRow>& rows, const NumberSeparators& separators,
                      RowsFormat format);

enum class Language { kRussian, kEnglish };

// The refusal as a sentence in the language given, naming the line, the column and the cell.
std::string RowsRefusalText(const RowsRefusal& refusal, Language language);

// What the window and the page say of a file (its name, without a folder): a refusal of its rows,
// "«name»: строка 3, ...", or that it could not be read or written, with the system's reason.
std::string FileRefusalText(std::string_view fileName, const RowsRefusal& refusal);
std::string CannotOpenFileText(std::string_view fileName, std::string_view reason);
std::string CannotSaveFileText(std::string_view fileName, std::string_view reason);

}  // namespace zelta::pages
