/*
 * Reads chain rows from file or clipboard bytes, writes them back, and words the refusals. A read
 * runs in a fixed order. First come the size limit, decoding to UTF-8 and choosing the delimiter
 * from the first line with content. Then the text is tokenized into records of cells, each with
 * the line it starts on, the layout is taken from the first record, and every remaining record
 * becomes a row. The first refusal met ends the read with no rows. Writing quotes cells the way
 * the tokenizer reads them back, and the text functions turn a RowsRefusal into a Russian or
 * English sentence.
 */
#include "pages/rows_file.h"

#include <array>
#include <variant>

#include "pages/texts.h"
#include "platform/text.h"

namespace zelta::pages {

namespace {

// The byte-order mark that Decoded strips from the front of the input and WriteRows puts at the
// front of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The kinds' names for a Latin keyboard, in catalogue order.
constexpr std::array<std::string_view, kAllSensorKinds.size()> kLatinKindNames = {"lir", "lif", "liv", "liz"};

// Only spaces and tabs are trimmed. An unquoted cell never holds a line end, because ReadCell
// stops at one.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// One line of cells, and the line of the text it starts on.
struct Record {
    // The line the record starts on. A quoted cell that spans lines moves line_ on, so the next
    // record starts later.
    int line = 0;
    std::vector<std::string> cells;
};

// Splits the text into records of cells, skipping blank ones.
class Tokenizer {
public:
    // The delimiter is fixed for the whole text. at_ is the read position, and line_ is the
    // current line counted from 1.
    Tokenizer(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    // Each pass of the outer loop reads one record: cells are read until one is not followed by
    // the delimiter, then EndLine steps over the line end. A line ending in the delimiter gets a
    // last empty cell, so "12;ЛИР;" gives three cells. An empty text gives no records.
    std::variant<std::vector<Record>, RowsRefusal> Records() {
        std::vector<Record> records;
        while (at_ < text_.size()) {
            Record record{line_, {}};
            for (bool more = true; more;) {
                std::string cell;
                // The column counts from 1, so a refusal can name it directly.
                const int column = static_cast<int>(record.cells.size()) + 1;
                if (const auto refusal = ReadCell(cell, column)) {
                    return *refusal;
                }
                record.cells.push_back(std::move(cell));
                // Anything but the delimiter ends the record. At that point at_ stands on a line
                // end or at the end of the text.
                more = at_ < text_.size() && text_[at_] == delimiter_;
                if (more) {
                    ++at_;
                }
            }
            EndLine();
            if (!IsBlank(record)) {
                records.push_back(std::move(record));
            }
        }
        return records;
    }

private:
    // Cells holding only spaces and tabs count as blank, so a line of bare delimiters such as ";;"
    // is skipped, though line_ still moves past it.
    static bool IsBlank(const Record& record) {
        for (const std::string& cell : record.cells) {
            if (!TrimBlanks(cell).empty()) {
                return false;
            }
        }
        return true;
    }

    // A quoted cell may stand after blanks; a quote anywhere else is part of the cell.
    std::optional<RowsRefusal> ReadCell(std::string& cell, int column) {
        // Leading spaces are skipped only to find an opening quote. For an unquoted cell at_ stays
        // where it was, so the spaces remain in the cell and are trimmed later where needed. Tabs
        // before a quote make the quote ordinary text.
        std::size_t start = at_;
        while (start < text_.size() && text_[start] == ' ') {
            ++start;
        }
        if (start < text_.size() && text_[start] == '"') {
            at_ = start + 1;
            return ReadQuoted(cell, column);
        }
        while (at_ < text_.size() && text_[at_] != delimiter_ && !IsLineEnd(text_[at_])) {
            cell += text_[at_++];
        }
        return std::nullopt;
    }

    // Reads from just after the opening quote to the closing one, and a doubled quote adds one
    // quote to the cell. firstLine keeps the line the cell opened on, so an unclosed quote is
    // reported there rather than at the end of the text.
    std::optional<RowsRefusal> ReadQuoted(std::string& cell, int column) {
        const int firstLine = line_;
        for (;;) {
            if (at_ >= text_.size()) {
                return RowsRefusal{RowsProblem::kUnclosedQuote, firstLine, column, cell};
            }
            const char c = text_[at_];
            if (c == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    cell += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                break;
            }
            if (c == '\n' || (c == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n'))) {
                ++line_;  // a line end inside the cell: CRLF counts once, at its LF
            }
            // Line ends stay in the cell as written, CR included.
            cell += c;
            ++at_;
        }
        // Spaces after the closing quote are allowed. After them, anything other than the
        // delimiter, a line end or the end of the text is refused: the text '"5"x' gives
        // kTextAfterQuote with the cell 5, on the line the quote closed.
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] != delimiter_ && !IsLineEnd(text_[at_])) {
            return RowsRefusal{RowsProblem::kTextAfterQuote, line_, column, cell};
        }
        return std::nullopt;
    }

    // Steps over one line end, treating CRLF as one. At the end of the text nothing moves and
    // line_ stays as it is.
    void EndLine() {
        if (at_ < text_.size()) {
            at_ += (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ? 2 : 1;
            ++line_;
        }
    }

    std::string_view text_;
    char delimiter_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// The delimiter of the first line that is not blank: a tab, else a semicolon, else a comma, outside quotes.
char DelimiterOf(std::string_view text) {
    // A quote mark toggles quoted, so delimiters and line ends inside quotes are not counted. A
    // line end seen before any content is passed over, and the scan stops at the first line end
    // after a character that is neither a blank nor a delimiter. Delimiters on the bare lines
    // passed over still count.
    bool quoted = false;
    bool tab = false, semicolon = false, comma = false, content = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && IsLineEnd(c)) {
            if (content) {
                break;
            }
        } else if (!quoted) {
            tab = tab || c == '\t';
            semicolon = semicolon || c == ';';
            comma = comma || c == ',';
            content = content || (c != ' ' && c != '\t' && c != ';' && c != ',');
        }
    }
    return tab ? '\t' : semicolon ? ';' : ',';
}

enum class Column { kOther, kLength, kKind };

// A header cell's column: its name in any case, a unit after a comma or in brackets left out.
Column ColumnNamed(std::string_view cell) {
    // The cell is trimmed and case-folded, cut at the first comma, parenthesis or bracket, and
    // trimmed again. So "Length, mm" and " length (mm)" both give "length".
    const std::string folded = text::FoldCase(TrimBlanks(cell));
    std::string_view name = folded;
    name = TrimBlanks(name.substr(0, name.find_first_of(",([")));
    // The writer's own header names, and the shorter names people write.
    if (name == "length" || name == text::FoldCase(kLengthHeader)) {
        return Column::kLength;
    }
    if (name == "kind" || name == "тип" || name == text::FoldCase(kKindHeader)) {
        return Column::kKind;
    }
    return Column::kOther;
}

// Where the lengths and kinds stand, from 0; the header's line, or none when the text has no header.
struct Layout {
    std::size_t length = 0;
    std::size_t kind = 1;
    bool header = false;
};

// Only the first record is examined, and the first cell naming each column wins. With neither
// column named, the first record is data and the default layout applies. With only one named, the
// read is refused at that record's line.
std::variant<Layout, RowsRefusal> LayoutOf(const Record& first) {
    std::optional<std::size_t> length, kind;
    for (std::size_t i = 0; i < first.cells.size(); ++i) {
        const Column column = ColumnNamed(first.cells[i]);
        if (column == Column::kLength && !length) {
            length = i;
        } else if (column == Column::kKind && !kind) {
            kind = i;
        }
    }
    if (!length && !kind) {
        return Layout{};
    }
    if (!length) {
        return RowsRefusal{RowsProblem::kNoLengthColumn, first.line};
    }
    if (!kind) {
        return RowsRefusal{RowsProblem::kNoKindColumn, first.line};
    }
    return Layout{*length, *kind, true};
}

// A decimal comma in a file whose cells a comma does not delimit becomes the decimal separator of the moment.
std::string NormalisedLength(std::string_view cell, char delimiter, const NumberSeparators& separators) {
    // The cell is kept as written when the file's delimiter is a comma or the decimal separator
    // already is one. Otherwise every comma becomes separators.decimal: with "." as the separator,
    // "1,5" from a semicolon file becomes "1.5".
    std::string length(cell);
    if (delimiter == ',' || separators.decimal == ",") {
        return length;
    }
    std::string normalised;
    for (const char c : length) {
        normalised += c == ',' ? separators.decimal : std::string(1, c);
    }
    return normalised;
}

// The checks run in a fixed order: both cells present, the length not empty, the kind known.
// Refusals count columns from 1. A length of only spaces is not empty here. The length is
// normalised but not converted, so the calculation reports a text that is no number. The kind is
// stored under its catalogue list name whatever name the cell used.
std::variant<ChainRow, RowsRefusal> RowOf(const Record& record, const Layout& layout, char delimiter,
                                          const NumberSeparators& separators) {
    for (const std::size_t column : {layout.length, layout.kind}) {
        if (column >= record.cells.size()) {
            return RowsRefusal{RowsProblem::kMissingCell, record.line, static_cast<int>(column) + 1};
        }
    }
    const std::string& length = record.cells[layout.length];
    if (length.empty()) {
        return RowsRefusal{RowsProblem::kEmptyLength, record.line, static_cast<int>(layout.length) + 1};
    }
    const std::string& kindCell = record.cells[layout.kind];
    const auto kind = SensorKindNamed(TrimBlanks(kindCell));
    if (!kind) {
        return RowsRefusal{RowsProblem::kUnknownKind, record.line, static_cast<int>(layout.kind) + 1,
                           kindCell};
    }
    return ChainRow{NormalisedLength(length, delimiter, separators), std::string(ListName(*kind))};
}

// Rows and lines stay empty, so a refused read carries only the refusal.
RowsRead Refused(RowsRefusal refusal) {
    return {{}, {}, std::move(refusal)};
}

// Text that is not UTF-8 was saved by a spreadsheet in Windows-1251; a byte-order mark says UTF-8.
std::string Decoded(std::string_view bytes) {
    // The mark is dropped before the UTF-8 check, so it never reaches the first cell. Text that
    // passes the check is used as it is, and anything else goes through the Windows-1251
    // conversion.
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return text::IsUtf8(bytes) ? std::string(bytes) : text::FromWindows1251(bytes);
}

}  // namespace

// The exact list name is tried first. Failing that, the folded name is compared with each kind's
// folded list name and with the Latin name at the same index, so kLatinKindNames must stay in the
// order of kAllSensorKinds. No trimming is done here, so RowOf trims before calling.
std::optional<TSensorKind> SensorKindNamed(std::string_view name) {
    if (const auto kind = SensorKindByListName(name)) {
        return kind;
    }
    const std::string folded = text::FoldCase(name);
    for (std::size_t i = 0; i < kAllSensorKinds.size(); ++i) {
        if (folded == text::FoldCase(ListName(kAllSensorKinds[i])) || folded == kLatinKindNames[i]) {
            return kAllSensorKinds[i];
        }
    }
    return std::nullopt;
}

// All list names come first, then the Latin names, each followed by a comma and a space except the
// last Latin one.
std::string KnownKindNames() {
    std::string known;
    for (const TSensorKind kind : kAllSensorKinds) {
        known += std::string(ListName(kind)) + ", ";
    }
    for (const std::string_view latin : kLatinKindNames) {
        known += std::string(latin) + (latin == kLatinKindNames.back() ? "" : ", ");
    }
    return known;
}

RowsRead ReadRows(std::string_view bytes, const NumberSeparators& separators, std::size_t largestCount,
                  std::size_t existingRows) {
    // The limit applies to the raw bytes, before the mark is stripped or the text decoded.
    if (bytes.size() > kLargestRowsFile) {
        return Refused({RowsProblem::kTooLarge});
    }
    const std::string text = Decoded(bytes);
    const char delimiter = DelimiterOf(text);
    auto tokens = Tokenizer(text, delimiter).Records();
    if (auto* refusal = std::get_if<RowsRefusal>(&tokens)) {
        return Refused(std::move(*refusal));
    }
    const auto& records = std::get<std::vector<Record>>(tokens);
    // An empty text, or one of blank lines only, is refused here.
    if (records.empty()) {
        return Refused({RowsProblem::kNoRows});
    }
    const auto layout = LayoutOf(records.front());
    if (const auto* refusal = std::get_if<RowsRefusal>(&layout)) {
        return Refused(*refusal);
    }
    const Layout& columns = std::get<Layout>(layout);
    RowsRead read;
    // With a header the rows start at the second record; without one every record is a row.
    for (std::size_t i = columns.header ? 1 : 0; i < records.size(); ++i) {
        auto row = RowOf(records[i], columns, delimiter, separators);
        if (auto* refusal = std::get_if<RowsRefusal>(&row)) {
            return Refused(std::move(*refusal));
        }
        read.rows.push_back(std::move(std::get<ChainRow>(row)));
        read.lines.push_back(records[i].line);
    }
    // A header with nothing below it is refused here as having no rows.
    if (read.rows.empty()) {
        return Refused({RowsProblem::kNoRows});
    }
    // Rows already listed count too. Pasting 5 rows onto 98 with largestCount 100 is refused as
    // 103 of 100, and none of the 5 are added.
    const std::size_t count = existingRows + read.rows.size();
    if (count > largestCount) {
        return Refused({RowsProblem::kTooManyRows, 0, 0, {}, count, largestCount});
    }
    return read;
}

namespace {

// A cell is quoted only when it holds the delimiter, a quote or a line end. Inside the quotes each
// quote is doubled, which ReadQuoted reads back as one, so with ";" the length 1;5 is written as
// "1;5".
std::string Cell(std::string_view text, char delimiter) {
    if (text.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

std::string WriteRows(const std::vector<ChainRow>& rows, const NumberSeparators& separators,
                      RowsFormat format) {
    // The clipboard always uses tabs. A file uses a semicolon where the decimal separator is a
    // comma, so lengths with a decimal comma need no quoting, and a comma otherwise.
    const char delimiter = format == RowsFormat::kClipboard ? '\t' : separators.decimal == "," ? ';' : ',';
    std::string written;
    // Each line holds the length cell, the delimiter, the kind cell and CRLF.
    const auto line = [&](std::string_view length, std::string_view kind) {
        written += Cell(length, delimiter) + delimiter + Cell(kind, delimiter) + "\r\n";
    };
    // Only a file gets the mark and the header. Clipboard text is rows alone, which ReadRows reads
    // with the default layout.
    if (format == RowsFormat::kFile) {
        written += kByteOrderMark;
        line(std::string(kLengthHeader) + std::string(kLengthUnit), kKindHeader);
    }
    for (const ChainRow& row : rows) {
        line(row.length, row.kind);
    }
    return written;
}

namespace {

// Wraps the name in guillemets.
std::string QuotedFileName(std::string_view fileName) {
    return "«" + std::string(fileName) + "»";
}

}  // namespace

// File refusals are always worded in Russian.
std::string FileRefusalText(std::string_view fileName, const RowsRefusal& refusal) {
    return QuotedFileName(fileName) + ": " + RowsRefusalText(refusal, Language::kRussian);
}

std::string CannotOpenFileText(std::string_view fileName, std::string_view reason) {
    return std::string(kCannotOpenText) + QuotedFileName(fileName) + ": " + std::string(reason);
}

std::string CannotSaveFileText(std::string_view fileName, std::string_view reason) {
    return std::string(kCannotSaveText) + QuotedFileName(fileName) + ": " + std::string(reason);
}

// where names the line and the column, and line names the line only. Each problem uses whichever
// its fields fill, while kTooLarge, kNoRows and kTooManyRows use neither.
std::string RowsRefusalText(const RowsRefusal& refusal, Language language) {
    const bool ru = language == Language::kRussian;
    const std::string where =
        ru ? "строка " + std::to_string(refusal.line) + ", столбец " + std::to_string(refusal.column) + ": "
           : "line " + std::to_string(refusal.line) + ", column " + std::to_string(refusal.column) + ": ";
    const std::string line = (ru ? "строка " : "line ") + std::to_string(refusal.line) + ": ";
    const std::string kinds = KnownKindNames();
    switch (refusal.problem) {
        case RowsProblem::kTooLarge:
            return ru ? "больше 8 МиБ; список участков цепочки таким не бывает"
                      : "larger than 8 MiB; a list of chain segments never is";
        case RowsProblem::kUnclosedQuote:
            return where + (ru ? "кавычки ячейки не закрыты" : "a quoted cell is not closed");
        case RowsProblem::kTextAfterQuote:
            return where + (ru ? "после закрывающей кавычки ячейки «" + refusal.cell + "» идёт текст"
                               : "text follows the closing quote of the cell '" + refusal.cell + "'");
        case RowsProblem::kNoLengthColumn:
            return line + (ru ? "в заголовке нет столбца длины (Длина или length)"
                              : "the header names no length column (length or Длина)");
        case RowsProblem::kNoKindColumn:
            return line + (ru ? "в заголовке нет столбца типа датчика (Тип датчика или kind)"
                              : "the header names no kind column (kind or Тип датчика)");
        case RowsProblem::kMissingCell:
            return where + (ru ? "в строке нет этой ячейки" : "the row has no such cell");
        case RowsProblem::kEmptyLength:
            return where + (ru ? "длина участка не указана" : "the segment's length is empty");
        case RowsProblem::kUnknownKind:
            return where + (ru ? "«" + refusal.cell + "» - не тип датчика; возможны " + kinds
                               : "'" + refusal.cell + "' is not a sensor kind; one of " + kinds);
        case RowsProblem::kNoRows:
            return ru ? "ни одной строки с участком" : "no rows of segments";
        case RowsProblem::kTooManyRows:
            return ru ? "строк вышло бы " + std::to_string(refusal.count) + ", а в цепочке их не больше " +
                            std::to_string(refusal.largest)
                      : std::to_string(refusal.count) + " rows; a chain has at most " +
                            std::to_string(refusal.largest);
    }
    // Reached only for a problem value outside the enumeration, since every listed case returns.
    return {};
}

}  // namespace zelta::pages
