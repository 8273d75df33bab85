/*
 * Tests for turning delimited text into chain rows and back. ReadRows takes the text, the page's
 * number separators, a row limit and, optionally, how many rows the list already holds; it returns
 * a RowsRead carrying the rows, the source line of each row, and a refusal when the text cannot be
 * taken. RowsRefusalText renders a refusal in English or Russian. WriteRows writes rows as a file
 * or as clipboard text, and the round-trip test reads that output back through ReadRows, so the
 * two functions must stay in step. SensorKindNamed maps a typed kind name to a TSensorKind.
 */
#include "pages/rows_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_files.h"

namespace zelta::pages {
namespace {

// The two separator sets differ in decimal mark, so a case can show whether a decimal comma in the
// text is rewritten to the page's own mark.
const NumberSeparators kCommaBlank{",", " "};
const NumberSeparators kFullStopComma{".", ","};
// Expected kinds come from ListName, so the expectations follow whatever spelling the page's list
// uses rather than a copy of it.
const std::string kLir(ListName(TSensorKind::skLir));
const std::string kLif(ListName(TSensorKind::skLif));
const std::string kLiv(ListName(TSensorKind::skLiv));
const std::string kLiz(ListName(TSensorKind::skLiz));

using Rows = std::vector<ChainRow>;

// Reads with the full stop and comma separators unless told otherwise, under the chain's own row
// limit and with no rows already in the list.
RowsRead Read(std::string_view text, const NumberSeparators& separators = kFullStopComma) {
    return ReadRows(text, separators, MaxChainRows);
}

// What spreadsheets, editors and people write, each read to the rows the chain page would list.
TEST(ReadRows, TakesWhatSpreadsheetsWriteInAnyOfTheirShapes) {
    // Each case pairs a text with the separators it is read under, because the same cells read
    // differently under each set, as "12,5" does in the second and third cases.
    struct Case {
        const char* what;
        std::string text;
        NumberSeparators separators;
        Rows rows;
    } const cases[] = {
        {"an English header",
         "length,kind\n500,liv\n200,LIF\n",
         kFullStopComma,
         {{"500", kLiv}, {"200", kLif}}},
        {"a Russian header with a unit, semicolons, a decimal comma",
         "Длина, м;Тип датчика\r\n12,5;ЛИВ\r\n",
         kCommaBlank,
         {{"12,5", kLiv}}},
        {"the decimal comma becomes the locale's full stop",
         "Длина;Тип\n12,5;ЛИВ\n",
         kFullStopComma,
         {{"12.5", kLiv}}},
        {"headers in any case, columns swapped, other columns ignored",
         "№;ТИП ДАТЧИКА;Note;LENGTH (m)\n1;лиз;at the door;7\n",
         kFullStopComma,
         {{"7", kLiz}}},
        {"no header: length then kind",
         "100,ЛИР-С-11\n3,liz,note\n",
         kFullStopComma,
         {{"100", kLir}, {"3", kLiz}}},
        {"a spreadsheet's clipboard: tabs, a decimal comma",
         "12,5\tЛИВ\r\n0\tлир-с-11\r\n",
         kFullStopComma,
         {{"12.5", kLiv}, {"0", kLir}}},
        {"quoted cells with delimiters and doubled quotes",
         "length,kind,note\n\"12.5\",\"liv\",\"a \"\"long\"\", winding run\"\n",
         kFullStopComma,
         {{"12.5", kLiv}}},
        {"a quoted header cell holding the comma",
         "\"Длина, м\";Тип датчика\n1;liv\n",
         kCommaBlank,
         {{"1", kLiv}}},
        {"CR line ends, blank lines and blank rows skipped",
         "length,kind\r\r1,liv\r , \r2,liv",
         kFullStopComma,
         {{"1", kLiv}, {"2", kLiv}}},
        {"a length kept as written, blanks and all; kind blanks trimmed",
         "length;kind\n 12 ; ЛИВ \n",
         kFullStopComma,
         {{" 12 ", kLiv}}},
        {"a length that will not convert is the calculation's to report",
         "x1,liv\n",
         kFullStopComma,
         {{"x1", kLiv}}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFlength,kind\n1,liv\n", kFullStopComma, {{"1", kLiv}}},
        {"Windows-1251", "\xC4\xEB\xE8\xED\xE0;\xD2\xE8\xEF\n5;\xCB\xC8\xC2\n", kCommaBlank, {{"5", kLiv}}},
    };
    for (const Case& c : cases) {
        const RowsRead read = Read(c.text, c.separators);
        // gtest builds the streamed message only when the check fails, and then the refusal holds
        // a value to dereference.
        EXPECT_FALSE(read.refusal) << c.what << ": " << RowsRefusalText(*read.refusal, Language::kEnglish);
        EXPECT_EQ(read.rows, c.rows) << c.what;
    }
}

TEST(ReadRows, ReadsFilesAsSpreadsheetsSaveThem) {
    const RowsRead windows1251 = Read(test::k_spreadsheet_windows1251, kFullStopComma);
    EXPECT_EQ(windows1251.rows, (Rows{{"500", kLiv}, {"200.5", kLif}, {"1 000", kLir}}));
    EXPECT_EQ(windows1251.lines, (std::vector<int>{2, 3, 5}));  // a blank line between, and the header
    const RowsRead bom = Read(test::k_utf8_bom_swapped_columns, kFullStopComma);
    EXPECT_EQ(bom.rows, (Rows{{"500", kLiv}, {"200.5", kLif}}));
}

// Every refusal names where it is and quotes the cell; nothing is read from a refused text.
TEST(ReadRows, RefusesNamingTheLineAndColumn) {
    // The existing field is the number of rows already in the list, which counts towards the
    // limit.
    struct Case {
        std::string text;
        std::size_t existing;
        RowsRefusal refusal;
        const char* english;
    } const cases[] = {
        {"length,kind\n1,liv\n2,ЛИВ-2\n",
         0,
         {RowsProblem::kUnknownKind, 3, 2, "ЛИВ-2"},
         "line 3, column 2: 'ЛИВ-2' is not a sensor kind; one of ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, "
         "liv, liz"},
        {"length;kind\n;liv\n",
         0,
         {RowsProblem::kEmptyLength, 2, 1},
         "line 2, column 1: the segment's length is empty"},
        {"kind;length\nliv\n",
         0,
         {RowsProblem::kMissingCell, 2, 2},
         "line 2, column 2: the row has no such cell"},
        {"1,\"liv\n2,liv\n",
         0,
         {RowsProblem::kUnclosedQuote, 1, 2, "liv\n2,liv\n"},
         "line 1, column 2: a quoted cell is not closed"},
        {"1,\"liv\"x\n",
         0,
         {RowsProblem::kTextAfterQuote, 1, 2, "liv"},
         "line 1, column 2: text follows the closing quote of the cell 'liv'"},
        {"Тип датчика;Примечание\nliv;x\n",
         0,
         {RowsProblem::kNoLengthColumn, 1},
         "line 1: the header names no length column (length or Длина)"},
        {"Длина\n5\n",
         0,
         {RowsProblem::kNoKindColumn, 1},
         "line 1: the header names no kind column (kind or Тип датчика)"},
        {"length,kind\r\n\r\n", 0, {RowsProblem::kNoRows}, "no rows of segments"},
        {"", 0, {RowsProblem::kNoRows}, "no rows of segments"},
        {"1,liv\n2,liv\n",
         99,
         {RowsProblem::kTooManyRows, 0, 0, {}, 101, 100},
         "101 rows; a chain has at most 100"},
    };
    for (const Case& c : cases) {
        // With 99 rows already present, the two read rows make 101; that passes 100, and the
        // refusal carries both figures instead of a line and column.
        const RowsRead read = ReadRows(c.text, kFullStopComma, MaxChainRows, c.existing);
        ASSERT_TRUE(read.refusal) << c.text;
        EXPECT_EQ(*read.refusal, c.refusal) << c.text;
        EXPECT_EQ(RowsRefusalText(*read.refusal, Language::kEnglish), c.english);
        // A refusal leaves no rows behind, even when the bad line comes after good ones, as in the
        // first case.
        EXPECT_TRUE(read.rows.empty());
    }
    // The Russian text uses the same fields as the English one, with guillemets around the quoted
    // cell.
    EXPECT_EQ(RowsRefusalText({RowsProblem::kUnknownKind, 3, 2, "x"}, Language::kRussian),
              "строка 3, столбец 2: «x» - не тип датчика; возможны ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, "
              "liv, liz");
}

TEST(ReadRows, RefusesATextOverEightMebibytesUnread) {
    // One byte past the limit is enough; the content is plain digits, so the refusal comes from
    // the size alone.
    const std::string huge(kLargestRowsFile + 1, '1');
    EXPECT_EQ(Read(huge).refusal, RowsRefusal{RowsProblem::kTooLarge});
}

// Whatever the list holds, written and read back with the same separators it is the same list; but for a
// comma in a length copied where the decimal separator is another, which a paste takes for a decimal comma.
TEST(WriteRows, WritesWhatReadsBackToTheSameRows) {
    // The rows hold a comma, quotes, a semicolon and surrounding blanks, so each delimiter the
    // writer may choose has to be quoted or escaped.
    const Rows rows = {{"500", kLiv}, {"12,5", kLif}, {"x \"1\";2", kLir}, {"0", kLiz}, {" 3 ", kLiv}};
    for (const NumberSeparators& separators : {kCommaBlank, kFullStopComma, NumberSeparators{"\u066B", ""}}) {
        for (const RowsFormat format : {RowsFormat::kFile, RowsFormat::kClipboard}) {
            const std::string written = WriteRows(rows, separators, format);
            const RowsRead read = ReadRows(written, separators, MaxChainRows);
            Rows expected = rows;
            // Under the full stop separators the expected length becomes "12.5"; under the U+066B
            // set it becomes "12", U+066B, "5". The file format keeps "12,5" unchanged.
            if (format == RowsFormat::kClipboard && separators.decimal != ",") {
                expected[1].length = "12" + separators.decimal + "5";
            }
            EXPECT_EQ(read.rows, expected) << written;
        }
    }
    // With a decimal comma the file uses semicolons between cells; it begins with a byte-order
    // mark and a header, and ends each line with CRLF.
    EXPECT_EQ(WriteRows({{"12,5", kLiv}, {"1", kLir}}, kCommaBlank, RowsFormat::kFile),
              "\xEF\xBB\xBFДлина, м;Тип датчика\r\n12,5;ЛИВ\r\n1;ЛИР-С-11\r\n");
    // With a decimal full stop the cells are split by commas, so the header cell that holds a
    // comma is quoted.
    EXPECT_EQ(WriteRows({{"12.5", kLiv}}, kFullStopComma, RowsFormat::kFile),
              "\xEF\xBB\xBF\"Длина, м\",Тип датчика\r\n12.5,ЛИВ\r\n");
    // Clipboard text has no byte-order mark and no header; its cells are split by a tab.
    EXPECT_EQ(WriteRows({{"12,5", kLiv}}, kCommaBlank, RowsFormat::kClipboard), "12,5\tЛИВ\r\n");
}

TEST(SensorKindNamed, TakesListNamesAndLatinNamesInAnyCase) {
    EXPECT_EQ(SensorKindNamed("ЛИР-С-11"), TSensorKind::skLir);
    EXPECT_EQ(SensorKindNamed("лиф-с-11"), TSensorKind::skLif);
    EXPECT_EQ(SensorKindNamed("Liv"), TSensorKind::skLiv);
    EXPECT_EQ(SensorKindNamed("LIZ"), TSensorKind::skLiz);
    // Only the full list name or the Latin name matches; a shorter form of the list name does not.
    EXPECT_EQ(SensorKindNamed("ЛИР"), std::nullopt);  // a short name is no list name
    // No blanks are trimmed here, so a trailing blank makes the name unknown; ReadRows trims kind
    // cells before they get this far.
    EXPECT_EQ(SensorKindNamed("liv "), std::nullopt);
}

}  // namespace
}  // namespace zelta::pages
