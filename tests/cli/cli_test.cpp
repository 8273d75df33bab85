// The command line through its entry, in-process: every command and output mode, every error with its status
// and message, figures equal to what the core itself works out, and the table of exact results every view
// answers to.

#include "cli/calc.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/json.h"
#include "core/core.h"
#include "exact_results.h"
#include "exact_results_table.h"
#include "pages/outcome.h"
#include "pages/rows_file.h"
#include "pages/texts.h"
#include "platform/number_text.h"
#include "platform/shell_text.h"
#include "running.h"

namespace zelta::cli {
namespace {

// One expected line of output: the text and its newline.
std::string Line(std::string_view text) {
    return std::string(text) + "\n";
}

// The star page's verdict line for a found length: the pages' prefix, the figure as the separators
// write it, and the suffix.
std::string Length(std::string_view length) {
    return std::string(pages::kLengthPrefix) + std::string(length) + std::string(pages::kLengthSuffix) + "\n";
}

// Taken by value, so the caller's list stays as it was; used to pass 101 rows, one past the
// chain's 100.
Arguments Repeat(Arguments arguments, int count, const std::string& row) {
    arguments.insert(arguments.end(), static_cast<std::size_t>(count), row);
    return arguments;
}

// The line written count times; a count of 0 or less gives empty text.
std::string Repeat(int count, std::string_view line) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

// Each case runs with its own regional separators and standard input. It must give its status and
// exact standard output, with nothing on standard error. Status 0 is a result the pages accept and
// 1 one they refuse, so a refusal is an answer, not an error. The separators shape every figure
// outside JSON: --lir 1 with 10 ohms is "3 333,33" under kCommaBlank, while the same run with
// --json writes 3333.3333.
TEST(Run, AnswersWhatThePagesAnswerInEachOutputMode) {
    // The chain page's verdict lines, shared by every chain case; the details that follow them
    // differ.
    const std::string accepted = Line(pages::kChainAcceptedText);
    const std::string refused = Line(pages::kChainRefusedText);
    struct Case {
        Arguments arguments;
        // The regional setting the run starts from; where a case gives --decimal, that character
        // takes the decimal separator's place for both reading and writing.
        NumberSeparators separators;
        // Standard input, read where a case passes --file -; empty elsewhere.
        std::string input;
        int status;
        std::string out;
    } const cases[] = {
        {{"star", "--lir", "1", "--resistance", "10"}, kCommaBlank, "", 0, Length("3 333,33")},
        {{"star", "--lif=1", "--resistance=1"}, kFullStopComma, "", 0, Length("50,000.00")},
        {{"--resistance", "10", "--liv", "5", "star"}, kFullStop, "", 0, Length("444.60")},
        {{"star", "--lir", "20", "--lif", "1", "--resistance", "10"},
         kFullStop,
         "",
         1,
         Line(pages::kPowerExceededText)},
        // --decimal reads and writes; one character cannot both group and separate the decimals.
        {{"star", "--lir", "1", "--resistance", "10,5", "--decimal", ","},
         kFullStopComma,
         "",
         0,
         Length("3174,60")},
        // One character of several bytes, the Arabic decimal separator U+066B.
        {{"star", "--lir", "1", "--resistance", "10\u066B5", "--decimal", "\u066B"},
         kFullStop,
         "",
         0,
         Length("3174\u066B60")},
        {{"star", "--lir", "7", "--resistance", "10", "--details"},
         kCommaBlank,
         "",
         0,
         Length("500,24") + "total power: 21 W\nfar-end voltage: 11 V\ncurrent: 1,9090909 A\n1 V steps: 1\n"},
        {{"star", "--lir", "1", "--resistance", "10", "--json"},
         kCommaBlank,
         "",
         0,
         R"({"layout": "star", "verdict": "length", "length": 3333.3333, "power": 3, "farEndVoltage": 10, )"
         R"("current": 0.3, "steps": 0})"
         "\n"},
        {{"star", "--lir", "20", "--lif", "1", "--resistance", "10", "--json"},
         kFullStop,
         "",
         1,
         R"({"layout": "star", "verdict": "power", "power": 62, "farEndVoltage": 10, "current": 6.2, "steps": 0})"
         "\n"},
        {{"chain", "--resistance", "10", "500:ЛИВ", "200:lif"}, kFullStop, "", 0, accepted},
        {{"chain", "--resistance", "10", "1000:lir", "1000:LIR", "1000:ЛИР-С-11"}, kFullStop, "", 1, refused},
        // A kind in any letter case, as the chain page's reader of files takes it.
        {{"chain", "--resistance", "10", "5:лив", "5:Liz"}, kFullStop, "", 0, accepted},
        // "-0" is no negative length; "--" lets a row start with a minus sign.
        {{"chain", "--resistance", "10", "--", "-0:liv"}, kFullStop, "", 0, accepted},
        {{"chain", "--resistance", "10", "--details", "100:lir", "100:ЛИР-С-11"},
         kCommaBlank,
         "",
         0,
         accepted + "row  length, m  kind      voltage, V  sensor current, A  segment current, A\n"
                    "  1        100  ЛИР-С-11        10,6         0,28301886           0,5830189\n"
                    "  2        100  ЛИР-С-11          10                0,3                 0,3\n"
                    "far-end voltage: 10 V\npasses: 1\ncurrent at the unit: 0,5830189 A\n"
                    "supply voltage V0: 11,766038 V, margin to 30 V: 18,233963 V\n"},
        {{"chain", "--resistance", "10", "--details", "1000:lir", "1000:lir", "1000:lir"},
         kFullStop,
         "",
         1,
         refused + "row  length, m  kind      voltage, V  sensor current, A  segment current, A\n"
                   "  1       1000  ЛИР-С-11       25.75        0.116504855          0.60400486\n"
                   "  2       1000  ЛИР-С-11          16             0.1875              0.4875\n"
                   "  3       1000  ЛИР-С-11          10                0.3                 0.3\n"
                   "far-end voltage: 10 V\npasses: 1\ncurrent at the unit: 0.60400486 A\n"
                   "supply voltage V0: 37.830097 V, margin to 30 V: -7.830097 V\n"},
        {{"chain", "--json", "--resistance", "10", "500:ЛИВ", "200:lif"},
         kCommaBlank,
         "",
         0,
         R"({"layout": "chain", "verdict": "acceptable", "supplyVoltage": 17.42963, "farEndVoltage": 10, )"
         R"("current": 0.662963, "passes": 1, "rows": [)"
         R"({"row": 1, "length": 500, "kind": "ЛИВ", "voltage": 10.8, "sensorCurrent": 0.46296296, )"
         R"("segmentCurrent": 0.662963}, )"
         R"({"row": 2, "length": 200, "kind": "ЛИФ-С-11", "voltage": 10, "sensorCurrent": 0.2, )"
         R"("segmentCurrent": 0.2}]})"
         "\n"},
        // CSV from standard input: a byte-order mark and CRLF; the semicolon header where the comma is
        // decimal; a quoted field; empty lines skipped.
        {{"chain", "--resistance", "10", "--file", "-"},
         kFullStop,
         "\xEF\xBB\xBFlength,kind\r\n500,ЛИВ\r\n200,ЛИФ-С-11\r\n",
         0,
         accepted},
        {{"chain", "--resistance", "10", "--file", "-"},
         kCommaBlank,
         "Length;Kind\n12,5;liv\n\n3; LIV\n",
         0,
         accepted},
        {{"chain", "--resistance", "10", "--file", "-", "--decimal", ","},
         kFullStop,
         "length,kind\n\"12,5\",liv\n\"3\",\"ЛИВ\"",
         0,
         accepted},
        // No header: the length, then the kind.
        {{"chain", "--resistance", "10", "--file", "-"}, kFullStop, "5,liv\n6,ЛИФ-С-11\n", 0, accepted},
        // A Russian header naming the columns in another order, a column of notes ignored.
        {{"chain", "--resistance", "10", "--file", "-"},
         kCommaBlank,
         "№;Тип датчика;Длина, м;Примечание\n1;лив;12,5;у щита\n",
         0,
         accepted},
        // Windows-1251, as a spreadsheet in Russian settings saves it: the kinds come out in UTF-8, the
        // decimal comma of a file delimited by semicolons reads with the locale's full stop.
        {{"chain", "--resistance", "10", "--file", "-", "--details"},
         kFullStop,
         "\xC4\xEB\xE8\xED\xE0, \xEC;\xD2\xE8\xEF \xE4\xE0\xF2\xF7\xE8\xEA\xE0\r\n500;\xCB\xC8\xC2\r\n"
         "200,5;\xEB\xE8\xF4-\xF1-11\r\n",
         0,
         accepted + "row  length, m  kind      voltage, V  sensor current, A  segment current, A\n"
                    "  1        500  ЛИВ           10.802         0.46287724          0.66287726\n"
                    "  2      200.5  ЛИФ-С-11          10                0.2                 0.2\n"
                    "far-end voltage: 10 V\npasses: 1\ncurrent at the unit: 0.66287726 A\n"
                    "supply voltage V0: 17.430773 V, margin to 30 V: 12.569227 V\n"},
    };
    // The trace names the arguments, so a failing expectation says which case it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // RunWith gives the status, standard output and standard error of one in-process run over
        // the given input.
        const Ran ran = RunWith(c.arguments, c.separators, c.input);
        EXPECT_EQ(ran.status, c.status);
        EXPECT_EQ(ran.out, c.out);
        // Even the refusals at status 1 write nothing to standard error.
        EXPECT_EQ(ran.err, "");
    }
}

// In each of the three lines --help or -h wins over a command, a stray argument or an unknown
// option, and the run exits with 0.
TEST(Run, ShowsHelpAndVersionWhateverElseStandsOnTheLine) {
    for (const Arguments& arguments :
         {Arguments{"--help"}, Arguments{"chain", "-h", "x"}, Arguments{"--bad", "--help"}}) {
        const Ran ran = RunWith(arguments);
        EXPECT_EQ(ran.status, 0);
        // The help's first line gives the usage of the star command, whatever else the line held.
        EXPECT_TRUE(ran.out.starts_with("Usage:\n  zelta7-calc star")) << ran.out;
    }
    // --version answers with the program's name and version on one line.
    EXPECT_EQ(RunWith({"--version"}).out, "zelta7-calc 1.0.0\n");
}

// Under a Russian locale the program's own words are Russian, beside the pages' Russian result lines; the
// window's error display texts, the figures and the JSON stay as they are.
TEST(Run, SpeaksRussianToARussianUser) {
    // Every Russian run uses kCommaBlank, so figures such as "500,24" and "0,5830189" are written
    // with the decimal comma.
    const std::string accepted = Line(pages::kChainAcceptedText);
    // The kinds offered in Russian messages; the English list in the next test puts "one of" in
    // front of the same names.
    const std::string kinds = "ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv, liz";
    struct Case {
        Arguments arguments;
        std::string input;
        int status;
        std::string out;
        // Status 2 cases write their message to standard error. Only the --json case also writes
        // the error object to standard output, with the Russian message inside it.
        std::string err;
    } const cases[] = {
        {{"star", "--lir", "7", "--resistance", "10", "--details"},
         "",
         0,
         Length("500,24") + "общая мощность: 21 Вт\nнапряжение на дальнем конце: 11 В\nток: 1,9090909 А\n"
                            "шагов по 1 В: 1\n",
         ""},
        {{"chain", "--resistance", "10", "--details", "100:lir", "100:ЛИР-С-11"},
         "",
         0,
         accepted + "№  длина, м  тип       напряжение, В  ток датчика, А  ток участка, А\n"
                    "1       100  ЛИР-С-11           10,6      0,28301886       0,5830189\n"
                    "2       100  ЛИР-С-11             10             0,3             0,3\n"
                    "напряжение на дальнем конце: 10 В\nпроходов: 1\nток у блока: 0,5830189 А\n"
                    "напряжение питания V0: 11,766038 В, запас до 30 В: 18,233963 В\n",
         ""},
        {{"star", "--lir", "1", "--resistance", "10", "--json"},
         "",
         0,
         R"({"layout": "star", "verdict": "length", "length": 3333.3333, "power": 3, "farEndVoltage": 10, )"
         R"("current": 0.3, "steps": 0})"
         "\n",
         ""},
        {{"stra"}, "", 2, "", "неизвестная команда «stra»: star, chain, longest-segment, highest-resistance, most-sensors или split\n"},
        {{"--json", "stra"},
         "",
         2,
         R"({"error": "неизвестная команда «stra»: star, chain, longest-segment, highest-resistance, most-sensors или split"})"
         "\n",
         "неизвестная команда «stra»: star, chain, longest-segment, highest-resistance, most-sensors или split\n"},
        {{"star", "--lir", "1", "--liv", "2", "--liz", "1", "--resistance", "10"},
         "",
         2,
         "",
         "параметры --lir и --liz нельзя указать вместе: датчики ЛИЗ не считаются вместе с датчиками другого "
         "типа\n"},
        {{"star", "--lir", "1"},
         "",
         2,
         "",
         "не указан параметр --resistance: сопротивление кабеля в омах на километр\n"},
        {{"star", "--resistance", "10", "--file", "-"},
         "",
         2,
         "",
         "параметр --file относится к командам chain, longest-segment, highest-resistance и split\n"},
        {{"chain", "--resistance", "10", "5:liv", "5:xyz"},
         "",
         2,
         "",
         "строка 2 («5:xyz»): неизвестный тип датчика «xyz»; возможны " + kinds + "\n"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "length;kind\n5;liv\n-5;liv\n",
         2,
         "",
         "стандартный ввод, строка 3: длина «-5» меньше нуля; участок не бывает короче 0 м\n"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "Длина;Тип\n5;лив-2\n",
         2,
         "",
         "стандартный ввод, строка 2, столбец 2: «лив-2» - не тип датчика; возможны " + kinds + "\n"},
        {{"chain", "--resistance", "10", "--file", "-"},
         Repeat(101, "0;liv\n"),
         2,
         "",
         "стандартный ввод: строк вышло бы 101, а в цепочке их не больше 100\n"},
        // The window's own error display stays English in the window too.
        {{"star", "--lir", "1", "--resistance", "0"}, "", 2, "", "Floating point division by zero.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // Language::kRussian changes the program's own words. The JSON keys, the --json figures
        // and the window's error display text stay as the cases above expect them.
        const Ran ran = RunWith(c.arguments, kCommaBlank, c.input, Language::kRussian);
        EXPECT_EQ(ran.status, c.status);
        EXPECT_EQ(ran.out, c.out);
        EXPECT_EQ(ran.err, c.err);
    }
    // The help is Russian too, and still starts with the usage of the star command.
    const Ran help = RunWith({"--help"}, kCommaBlank, "", Language::kRussian);
    EXPECT_TRUE(help.out.starts_with("Использование:\n  zelta7-calc star")) << help.out;
}

// Every error: status 2, its message on standard error and nothing on standard output - or, with --json, the
// error object and nothing else.
TEST(Run, ReportsEachErrorWithItsMessage) {
    // The English list of kinds that closes each unknown-kind message.
    const std::string kinds = "one of ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv, liz";
    struct Case {
        Arguments arguments;
        std::string input;
        // Every case exits with 2 and only its message differs; the --json and Russian runs below
        // reuse the same arguments and input.
        std::string message;
    } const cases[] = {
        {{}, "", "no command: star, chain, longest-segment, highest-resistance, most-sensors or split (zelta7-calc --help tells more)"},
        {{"sum"}, "", "unknown command 'sum': star, chain, longest-segment, highest-resistance, most-sensors or split"},
        {{"star", "--frob"}, "", "unknown option '--frob'"},
        {{"star", "--lir"}, "", "option --lir needs a value"},
        {{"star", "--lir", "1", "--lir", "2"}, "", "option --lir given twice"},
        {{"star", "--details=yes"}, "", "option --details takes no value"},
        {{"star", "--lir", "1"},
         "",
         "option --resistance is missing: the cable's resistance in ohms per kilometre"},
        {{"star", "--lir", "1", "--resistance", "10", "5:liv"},
         "",
         "star takes no rows: unexpected argument '5:liv'"},
        {{"star", "--lir", "1", "--resistance", "10", "--file", "-"},
         "",
         "option --file belongs to the chain, longest-segment, highest-resistance and split commands"},
        // Counts the star page offers, and never ЛИЗ with another kind.
        {{"star", "--lir", "21", "--resistance", "10"},
         "",
         "option --lir: '21' is not a count the star page offers, a whole number from 0 to 20"},
        {{"star", "--liv", "-1", "--resistance", "10"},
         "",
         "option --liv: '-1' is not a count the star page offers, a whole number from 0 to 12"},
        {{"star", "--liz", "1.5", "--resistance", "10"},
         "",
         "option --liz: '1.5' is not a count the star page offers, a whole number from 0 to 16"},
        {{"star", "--lif", "2\xff\xff\xff\xff\xff\xff\xff", "--resistance", "10"},
         "",
         "option --lif: '2\xff\xff\xff\xff\xff\xff\xff' is not a count the star page offers, a whole number "
         "from "
         "0 to 30"},
        {{"star", "--lir", "99999999999", "--resistance", "10"},
         "",
         "option --lir: '99999999999' is not a count the star page offers, a whole number from 0 to 20"},
        {{"star", "--liz", "5", "--lif", "7", "--resistance", "10"},
         "",
         "options --lif and --liz cannot be counted together: ЛИЗ sensors are never counted with another "
         "kind"},
        {{"star", "--resistance", "10"},
         "",
         "no sensor counted: give --lir, --lif, --liv or --liz a count of 1 or more"},
        // The window's error display's texts, in the page's order: the resistance converts and is scaled
        // before the empty selection is noticed.
        {{"star", "--resistance", ""}, "", "'' is not a valid floating point value."},
        {{"star", "--lir", "1", "--resistance", "1O"}, "", "'1O' is not a valid floating point value."},
        {{"star", "--resistance", "1e42"}, "", "Floating point overflow."},
        {{"star", "--lir", "1", "--resistance", "0"}, "", "Floating point division by zero."},
        {{"star", "--lir", "1", "--resistance", "-5"},
         "",
         "option --resistance: '-5' is negative; a cable has no negative resistance"},
        {{"star", "--lir", "1", "--resistance", "10", "--decimal", "ab"},
         "",
         "option --decimal: 'ab' cannot be a decimal separator; give one character, such as , or ."},
        {{"star", "--lir", "1", "--resistance", "10", "--decimal", "5"},
         "",
         "option --decimal: '5' cannot be a decimal separator; give one character, such as , or ."},
        // A byte that is no UTF-8 would be written into every length.
        {{"star", "--liv", "6", "--resistance", "37363", "--decimal", "\xfb"},
         "",
         "option --decimal: '\xfb' cannot be a decimal separator; give one character, such as , or ."},
        // Chain rows.
        {{"chain", "--resistance", "10"}, "", "no rows: give 1 to 100 rows LENGTH:KIND, or --file FILE"},
        {Repeat({"chain", "--resistance", "10"}, 101, "0:liv"), "",
         "row 101 ('0:liv'): more than 100 rows; a chain has at most 100"},
        {{"chain", "--resistance", "10", "5:liv", "5:xyz"},
         "",
         "row 2 ('5:xyz'): unknown sensor kind 'xyz'; " + kinds},
        {{"chain", "--resistance", "10", "5"},
         "",
         "row 1 ('5'): expected LENGTH:KIND, such as 120:ЛИВ or 120:liv"},
        {{"chain", "--resistance", "10", ":liv"}, "", "row 1 (':liv'): no length"},
        {{"chain", "--resistance", "10", "3:lir", "-5:liv"},
         "",
         "row 2 ('-5:liv'): the length '-5' is negative; a segment is never shorter than 0 m"},
        {{"chain", "--resistance", "-1", "-5:liv"},
         "",
         "option --resistance: '-1' is negative; a cable has no negative resistance"},
        {{"chain", "--resistance", "", "x:liv"}, "", "'' is not a valid floating point value."},
        {{"chain", "--resistance", "10", "1:liv", "x:liv"}, "", "'x' is not a valid floating point value."},
        // Row 2 is worked out first: its overflow comes before row 1's bad text is read.
        {{"chain", "--resistance", "10", "x:liv", "1e39:liv"}, "", "Floating point overflow."},
        {{"chain", "--resistance", "10", "--lir", "1", "5:liv"},
         "",
         "option --lir belongs to the star command"},
        {{"chain", "--resistance", "10", "--file", "-", "5:liv"},
         "",
         "give rows or --file, not both: unexpected argument '5:liv'"},
        {{"chain", "--resistance", "10", "--file", "/nonexistent/line.csv"},
         "",
         "option --file: cannot open '/nonexistent/line.csv': No such file or directory"},
        // Files the rows reader refuses, named with the line and the column at fault.
        {{"chain", "--resistance", "10", "--file", "-"}, "", "standard input: no rows of segments"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "length,kind\r\n\r\n",
         "standard input: no rows of segments"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "length;kind\n5,liv\n",
         "standard input, line 2, column 2: the row has no such cell"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "length,kind\n\"5,liv\n",
         "standard input, line 2, column 1: a quoted cell is not closed"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "length,kind\n,liv\n",
         "standard input, line 2, column 1: the segment's length is empty"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "length,kind\n5,liv\n\n-1,lir\n",
         "standard input, line 4: the length '-1' is negative; a segment is never shorter than 0 m"},
        // An endless stream is not read to its end.
        {{"chain", "--resistance", "10", "--file", "-"},
         "length,kind\n" + std::string(8 << 20, '0'),
         "standard input: larger than 8 MiB; a list of chain segments never is"},
        {{"chain", "--resistance", "10", "--file", "-"},
         "length,kind\n5,liv\n6,lift\n",
         "standard input, line 3, column 2: 'lift' is not a sensor kind; " + kinds},
        {{"chain", "--resistance", "10", "--file", "-"},
         Repeat(101, "0,liv\n"),
         "standard input: 101 rows; a chain has at most 100"},
        // A spreadsheet's file in Windows-1251 is read, its kinds named; its grouped length is no number.
        {{"chain", "--resistance", "10", "--file", ZELTA_ROWS_DATA "/spreadsheet_windows1251.csv"},
         "",
         "'1 000' is not a valid floating point value."},
    };
    // Each case runs three times, all with kFullStop separators: plain, with --json in front, and
    // in Russian.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const Ran ran = RunWith(c.arguments, kFullStop, c.input);
        EXPECT_EQ(ran.status, 2);
        // The message is written whole with one newline, and standard output stays empty.
        EXPECT_EQ(ran.err, c.message + "\n");
        EXPECT_EQ(ran.out, "");

        // A copy, so the plain arguments are still at hand for the Russian run.
        Arguments json = c.arguments;
        // --json goes first, before the command. It must change neither the status nor the message
        // on standard error. Standard output then holds just the error object, its message escaped
        // by JsonString.
        json.insert(json.begin(), "--json");
        const Ran asJson = RunWith(json, kFullStop, c.input);
        EXPECT_EQ(asJson.status, 2);
        EXPECT_EQ(asJson.err, c.message + "\n");
        EXPECT_EQ(asJson.out, R"({"error": )" + JsonString(c.message) + "}\n");

        // The same error in Russian: worded otherwise (a text left to fill would show its "{1}").
        const Ran russian = RunWith(c.arguments, kFullStop, c.input, Language::kRussian);
        EXPECT_EQ(russian.status, 2);
        EXPECT_EQ(russian.out, "");
        // The Russian message is not compared word for word. A '{' left in it would be a "{1}"
        // mark that Filled found no value for, which Filled leaves standing.
        EXPECT_EQ(russian.err.find('{'), std::string::npos) << russian.err;
    }
}

// Standard input that never ends, as /dev/zero: its bytes handed out one at a time, counted.
class EndlessInput : public std::streambuf {
public:
    // How many times the stream asked for more; with a one-character buffer, that is one per byte
    // handed out.
    std::size_t taken = 0;

protected:
    // Each call points the get area at the single character again, so the stream never reaches its
    // end and yields one byte per call.
    int_type underflow() override {
        ++taken;
        setg(&zero_, &zero_, &zero_ + 1);
        return traits_type::to_int_type(zero_);
    }

private:
    // The one byte handed out, over and over.
    char zero_ = '0';
};

// cli::Run is called with its own streams here, since the input is a stream buffer rather than a
// string. The message is the same one the table case with more than 8 MiB of zeros after its
// header gives.
TEST(Run, ReadsNoMoreOfAnEndlessStreamThanItRefuses) {
    EndlessInput endless;
    std::istream input(&endless);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::Run({"chain", "--resistance", "10", "--file", "-"}, kFullStop, Language::kEnglish, input,
                       out, err),
              2);
    EXPECT_EQ(err.str(), "standard input: larger than 8 MiB; a list of chain segments never is\n");
    // One byte past pages::kLargestRowsFile, and no more: the reader stopped asking once the limit
    // was passed.
    EXPECT_EQ(endless.taken, pages::kLargestRowsFile + 1);
}

// Figures equal to the core's.

// The number after "key": in a JSON text, from position from on; from moves past it.
float JsonNumber(const std::string& json, std::string_view key, std::size_t& from) {
    // The marker is the quoted key, a colon and one blank, as the writer spaces them; the leading
    // quote makes a key match only whole, never as the tail of a longer key. Searching from `from`
    // and moving it past the number lets a key repeated in every row be read row by row.
    const std::string marker = "\"" + std::string(key) + "\": ";
    const std::size_t at = json.find(marker, from);
    // A missing key is recorded as a failure and read as 0, so the test goes on to its other
    // figures; `from` stays where it was.
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << key << " in " << json;
        return 0.0f;
    }
    float value = 0.0f;
    const char* begin = json.data() + at + marker.size();
    // std::from_chars reads without regard to the locale and rounds to the nearest float, so
    // digits that read back to a float give exactly its bits.
    const auto [end, error] = std::from_chars(begin, json.data() + json.size(), value);
    EXPECT_EQ(error, std::errc()) << json.substr(at);
    from = static_cast<std::size_t>(end - json.data());
    return value;
}

::testing::AssertionResult SameBits(float cli, float core) {
    // Bits rather than ==, so 0 and -0 differ and a NaN can match itself. The failure prints both
    // values and both bit patterns in hexadecimal.
    if (std::bit_cast<std::uint32_t>(cli) == std::bit_cast<std::uint32_t>(core)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "command line " << cli << " (bits " << std::hex << std::bit_cast<std::uint32_t>(cli)
           << "), core " << core << " (bits " << std::bit_cast<std::uint32_t>(core) << ")";
}

// Each case builds the command line and the core's own StarInput from the same counts and runs
// CalculateStar directly with details. The command's JSON must carry every figure with the same
// bits, and its status must follow the verdict.
TEST(Run, StarFiguresAreTheCoresOwn) {
    struct Case {
        std::array<int, 4> counts;
        // The resistance as text, the very text the command line gets.
        const char* resistance;
    } const cases[] = {
        {{1, 0, 0, 0}, "10"},  {{0, 1, 0, 0}, "1"},   {{7, 0, 0, 0}, "10"},
        {{0, 0, 5, 0}, "10"},  {{0, 0, 0, 16}, "10"}, {{20, 0, 0, 0}, "10"},
        {{3, 4, 5, 0}, "2.5"}, {{20, 1, 0, 0}, "10"}, {{0, 10, 0, 0}, "0.1"},
    };
    for (const Case& c : cases) {
        Arguments arguments = {"star", "--json", "--resistance", c.resistance};
        StarInput input{};
        // The options go in the order lir, lif, liv, liz, matching the counts' indexes and
        // StarInput's counts; every count is passed, zeros too.
        for (std::size_t kind = 0; kind < 4; ++kind) {
            arguments.push_back(std::string("--") +
                                std::string(std::array{"lir", "lif", "liv", "liz"}[kind]));
            arguments.push_back(std::to_string(c.counts[kind]));
            input.counts[kind] = Extended(static_cast<double>(c.counts[kind]));
        }
        // Read with TextToFloat and a full stop, so the core starts from the float the command
        // line reads from the same text.
        input.resistance = TextToFloat(c.resistance, ".");
        StarDetails details;
        const StarResult core = CalculateStar(input, &details);
        SCOPED_TRACE(testing::PrintToString(arguments));

        const Ran ran = RunWith(arguments);
        // Only srLengthFound exits with 0 and writes "length"; any other verdict exits with 1 as
        // "power" and has no length to compare.
        const bool found = core.verdict == TStarVerdict::srLengthFound;
        EXPECT_EQ(ran.status, found ? 0 : 1);
        EXPECT_NE(ran.out.find(found ? R"("verdict": "length")" : R"("verdict": "power")"),
                  std::string::npos);
        // One position threads through the reads, so each key is looked for after the one before
        // it, in the order the JSON writes them.
        std::size_t at = 0;
        if (found) {
            EXPECT_TRUE(SameBits(JsonNumber(ran.out, "length", at), core.length));
        }
        EXPECT_TRUE(SameBits(JsonNumber(ran.out, "power", at), details.power));
        EXPECT_TRUE(SameBits(JsonNumber(ran.out, "farEndVoltage", at), details.farEndVoltage));
        EXPECT_TRUE(SameBits(JsonNumber(ran.out, "current", at), details.current));
        // Steps are a whole count, compared as the float JsonNumber reads.
        EXPECT_EQ(JsonNumber(ran.out, "steps", at), static_cast<float>(details.steps));
    }
}

// Rows given as numbers and kinds, straight to the core.
class Rows : public ChainSource {
public:
    // A ChainSource that hands the core the doubles as they are. Rows are numbered from 1, so row
    // - 1 is the vector index, and at() throws for a row outside the list.
    Rows(double resistance, std::vector<std::pair<double, TSensorKind>> rows)
        : resistance_(resistance), rows_(std::move(rows)) {}
    Extended Resistance() override { return Extended(resistance_); }
    Extended Length(int row) override { return Extended(rows_.at(static_cast<std::size_t>(row - 1)).first); }
    TSensorKind Kind(int row) override { return rows_.at(static_cast<std::size_t>(row - 1)).second; }

private:
    double resistance_;
    std::vector<std::pair<double, TSensorKind>> rows_;
};

TEST(Run, ChainFiguresAreTheCoresOwn) {
    using Layout = std::vector<std::pair<double, TSensorKind>>;
    const auto repeat = [](int count, double length, TSensorKind kind) {
        return Layout(static_cast<std::size_t>(count), {length, kind});
    };
    constexpr TSensorKind kLir = TSensorKind::skLir, kLif = TSensorKind::skLif, kLiv = TSensorKind::skLiv;
    // Thirteen ЛИВ rows of 0 m, then one of 3000 m.
    Layout nearFall = repeat(13, 0, kLiv);
    nearFall.push_back({3000, kLiv});
    struct Case {
        double resistance;
        Layout rows;
    } const cases[] = {
        {10, repeat(5, 0, kLiv)},
        {10, repeat(5, 10, kLiv)},
        {10, repeat(100, 1, kLiv)},
        {10, repeat(3, 1000, kLir)},
        {10, {{500, kLiv}, {200, kLif}}},
        {10, nearFall},
        {1000, {{50, kLif}}},
        {0, repeat(7, 250, kLir)},
        {2.5, {{120, TSensorKind::skLiz}, {40.5, kLir}}},
    };
    // Each resistance and length here is exact in a float, so its ShortestDigits text reads back
    // to the very value Rows hands the core.
    for (const Case& c : cases) {
        Arguments arguments = {"chain", "--json", "--resistance",
                               ShortestDigits(static_cast<float>(c.resistance))};
        for (const auto& [length, kind] : c.rows) {
            // Rows are written LENGTH:KIND with the kind's list name.
            arguments.push_back(ShortestDigits(static_cast<float>(length)) + ":" +
                                std::string(ListName(kind)));
        }
        Rows source(c.resistance, c.rows);
        ChainDetails details;
        // The core works the chain out from Rows, with details of every row, over as many rows as
        // the case gives.
        const ChainResult core = CalculateChain(static_cast<int>(c.rows.size()), source, &details);
        // arguments[4] is the first row, after chain, --json, --resistance and its value.
        SCOPED_TRACE(arguments[4] + " ... " + std::to_string(c.rows.size()) + " rows");

        const Ran ran = RunWith(arguments);
        // crAcceptable alone exits with 0; every other verdict is written "not-acceptable" and
        // exits with 1.
        const bool fed = core.verdict == TChainVerdict::crAcceptable;
        EXPECT_EQ(ran.status, fed ? 0 : 1);
        EXPECT_NE(ran.out.find(fed ? R"("verdict": "acceptable")" : R"("verdict": "not-acceptable")"),
                  std::string::npos);
        std::size_t at = 0;
        EXPECT_TRUE(SameBits(JsonNumber(ran.out, "supplyVoltage", at), core.supplyVoltage));
        EXPECT_TRUE(SameBits(JsonNumber(ran.out, "farEndVoltage", at), details.farEndVoltage));
        EXPECT_TRUE(SameBits(JsonNumber(ran.out, "current", at), details.current));
        EXPECT_EQ(JsonNumber(ran.out, "passes", at), static_cast<float>(details.passes));
        // Each row's four keys are found after the previous row's, so every "length" read here
        // belongs to its own row.
        for (const ChainRowDetails& row : details.rows) {
            EXPECT_TRUE(SameBits(JsonNumber(ran.out, "length", at), row.length));
            EXPECT_TRUE(SameBits(JsonNumber(ran.out, "voltage", at), row.voltage));
            EXPECT_TRUE(SameBits(JsonNumber(ran.out, "sensorCurrent", at), row.sensorCurrent));
            EXPECT_TRUE(SameBits(JsonNumber(ran.out, "segmentCurrent", at), row.segmentCurrent));
        }
    }
}

// The table of exact results the pages and the web page's WebAssembly module answer to: the same result
// lines with their exit statuses, the same figures to the bit, the messages the window's error display shows.
TEST(Run, AnswersToTheTableOfExactResults) {
    // Each entry pairs an input with the outcome every view must give; the emptiness check keeps
    // the test from passing on nothing.
    const auto cases = test::ParseTable(kExactResultsTable);
    ASSERT_FALSE(cases.empty());
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input.calculation + " " + input.inputs + " / " + input.resistance);
        // This decides between count options and rows, and which JSON key holds the figure.
        const bool star = input.calculation == "star";
        Arguments arguments = {input.calculation, "--resistance", input.resistance};
        if (star) {
            const std::vector<std::string> counts = test::StarCounts(input);
            const char* const options[] = {"--lir", "--lif", "--liv", "--liz"};
            // Counts go with the options in the order lir, lif, liv, liz.
            for (std::size_t selector = 0; selector < counts.size(); ++selector) {
                arguments.insert(arguments.end(), {options[selector], counts[selector]});
            }
        } else {
            arguments.push_back("--");  // a row's length may start with a minus sign
            for (const std::string& row : test::ChainRows(input)) {
                arguments.push_back(row);
            }
        }
        // The separators the table's input names, so figures are written as the pages write them
        // for it.
        const NumberSeparators separators = test::SeparatorsOf(input);
        const Ran ran = RunWith(arguments, separators);
        // "error" is a message from the window's error display and must equal ErrorDisplayText of
        // the table's text, full-stop rule and all. "inputError" is a message the command line
        // words itself, so only its presence is checked.
        if (expected.outcome == "error" || expected.outcome == "inputError") {
            EXPECT_EQ(ran.status, 2);
            EXPECT_EQ(ran.out, "");
            if (expected.outcome == "error") {
                EXPECT_EQ(ran.err, ErrorDisplayText(expected.text) + "\n");
            } else {
                EXPECT_NE(ran.err, "");  // the command line's own message, naming the option or the row
            }
            continue;
        }
        // Only "result" exits with 0; any other outcome that reaches here exits with 1, its
        // verdict line written all the same.
        EXPECT_EQ(ran.status, expected.outcome == "result" ? 0 : 1) << expected.outcome;
        EXPECT_EQ(ran.out, expected.text + "\n");
        EXPECT_EQ(ran.err, "");

        // The same run with --json must keep the status and carry the figure: "length" for star,
        // "supplyVoltage" for chain.
        arguments.insert(arguments.begin(), "--json");
        const Ran json = RunWith(arguments, separators);
        EXPECT_EQ(json.status, ran.status);
        const std::string figure = star ? "length" : "supplyVoltage";
        // A bits value of "-" stands for no figure, so the key must be absent. Otherwise the
        // figure read back, written by FloatBits, must equal the table's bits text.
        if (expected.bits == "-") {
            EXPECT_EQ(json.out.find("\"" + figure + "\": "), std::string::npos) << json.out;
        } else {
            std::size_t at = 0;
            EXPECT_EQ(pages::FloatBits(JsonNumber(json.out, figure, at)), expected.bits) << json.out;
        }
    }
}

// The pieces of the JSON output.

TEST(JsonString, EscapesWhatJsonMustAndKeepsTheOutputUtf8) {
    const struct {
        std::string_view text;
        std::string_view json;
    } cases[] = {
        {"'' is not a valid floating point value.", R"("'' is not a valid floating point value.")"},
        {"ЛИФ-С-11", R"("ЛИФ-С-11")"},
        {"a \"b\" \\ c", R"("a \"b\" \\ c")"},
        {"tab\there\r\n\x01\x1f\x7f", "\"tab\\there\\r\\n\\u0001\\u001f\x7f\""},
        // Bytes that are no UTF-8: a stray continuation, a cut-off sequence, an overlong form, a surrogate.
        {"\x80x", "\"\xEF\xBF\xBDx\""},
        {"\xD0", "\"\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF0\x9F\x94\x8C", "\"\xF0\x9F\x94\x8C\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonString(c.text), c.json);
    }
}

// Keys as added, not sorted; a 32-bit figure as its own shortest digits, not widened to double
// (0.30000001192092896); arrays of objects, empty ones too.
TEST(JsonObject, WritesItsMembersInTheOrderAdded) {
    // An object with no members is "{}" and its newline.
    EXPECT_EQ(JsonObject().Line(), "{}\n");
    const std::vector<JsonObject> rows = {JsonObject().Add("row", 1),
                                          JsonObject().Add("row", 2).Add("kind", "ЛИВ")};
    JsonObject json;
    // 0.3f is written 0.3, its shortest digits. 1e36f is written "1e+36", shorter than the 37
    // digits of its fixed form. The 0xFF byte in a value becomes U+FFFD, and -7 is written as an
    // integer.
    json.Add("zeta", 0.3f).Add("alpha", -7).Add("text", "a\"b\xff").Add("rows", rows);
    // An empty vector of objects is written [], and the quote inside a key is escaped like one
    // inside a value.
    json.Add("none", std::vector<JsonObject>()).Add("k\"ey", 1e36f);
    EXPECT_EQ(json.Line(),
              R"({"zeta": 0.3, "alpha": -7, "text": "a\"b)"
              "\xEF\xBF\xBD"
              R"(", "rows": [{"row": 1}, {"row": 2, "kind": "ЛИВ"}], "none": [], "k\"ey": 1e+36})"
              "\n");
}

}  // namespace
}  // namespace zelta::cli
