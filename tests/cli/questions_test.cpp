// The design questions through the command line's entry: each answer's line and JSON object carry the
// figures the rules answer (asked of them here, not worked out again), the ends of each question, the exit
// statuses, every error in English and in Russian, and the progress of long work.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/json.h"
#include "core/core.h"
#include "pages/design_answers.h"
#include "pages/texts.h"
#include "platform/number_text.h"
#include "running.h"

namespace zelta::cli {
namespace {

using Rows = std::vector<pages::ChainRow>;

// The rows name their kinds with ListName, so the arguments and the rules' inputs use the same
// spelling of each kind.
const std::string kLir(ListName(TSensorKind::skLir));
const std::string kLif(ListName(TSensorKind::skLif));
const std::string kLiv(ListName(TSensorKind::skLiv));
const std::string kLiz(ListName(TSensorKind::skLiz));

// Each of the count rows is a copy of row: Repeat(13, {"0", kLiv}) gives thirteen ЛИВ rows of 0 m.
Rows Repeat(int count, const pages::ChainRow& row) {
    return Rows(static_cast<std::size_t>(count), row);
}

// The rows as arguments LENGTH:KIND after the command's own.
Arguments With(Arguments arguments, const Rows& rows) {
    for (const pages::ChainRow& row : rows) {
        // Each row becomes one operand, its length, a colon and its kind: {"5", kLiv} gives "5:"
        // followed by kLiv.
        arguments.push_back(row.length + ":" + row.kind);
    }
    return arguments;
}

// --json before a "--" that lets a row start with a minus sign.
Arguments Json(Arguments arguments) {
    // Putting --json first keeps it ahead of any "--" in the arguments, because after "--" it
    // would be taken as an operand rather than an option.
    arguments.insert(arguments.begin(), "--json");
    return arguments;
}

// This turns the pages' string_view texts into std::string so they can be joined with + into
// expected output.
std::string Text(std::string_view text) {
    return std::string(text);
}

// An answer: its status, the line in either language (the result lines are Russian in both) and the JSON
// object, with nothing on standard error.
void ExpectAnswer(const Arguments& arguments, const NumberSeparators& separators, int status,
                  const std::string& line, const std::string& json) {
    // The same expected line is checked in both languages. Each run must give the status and the
    // line, ending in a newline, on standard output.
    for (const Language language : {Language::kEnglish, Language::kRussian}) {
        const Ran ran = RunWith(arguments, separators, "", language);
        EXPECT_EQ(ran.status, status);
        EXPECT_EQ(ran.out, line);
        EXPECT_EQ(ran.err, "");
    }
    // The JSON run uses RunWith's defaults for input and language and is checked once; the object
    // must be followed by exactly one newline.
    const Ran ran = RunWith(Json(arguments), separators);
    EXPECT_EQ(ran.status, status);
    EXPECT_EQ(ran.out, json + "\n");
    EXPECT_EQ(ran.err, "");
}

// Every error: status 2, the message on standard error and nothing on standard output, or with --json the
// error object; in Russian the same status, worded otherwise (a text left to fill would show its "{1}").
struct Error {
    // These are the command's arguments, in the same order as given on the command line.
    Arguments arguments;
    // Standard input for the run, which --file - reads; empty where no file is involved.
    std::string input;
    // The English message without its newline, which the checks add.
    std::string message;
};

void ExpectEachError(const std::vector<Error>& errors) {
    for (const Error& e : errors) {
        SCOPED_TRACE(testing::PrintToString(e.arguments));
        // Each error runs three times: plain, with --json and in Russian, all with full-stop
        // separators and the same input.
        const Ran ran = RunWith(e.arguments, kFullStop, e.input);
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err, e.message + "\n");
        EXPECT_EQ(ran.out, "");

        // With --json the message still goes to standard error, and standard output carries it
        // again, escaped by JsonString, as the value of "error".
        const Ran json = RunWith(Json(e.arguments), kFullStop, e.input);
        EXPECT_EQ(json.status, 2);
        EXPECT_EQ(json.err, e.message + "\n");
        EXPECT_EQ(json.out, R"({"error": )" + JsonString(e.message) + "}\n");

        // The Russian text is not compared here. Only the status, an empty standard output, some
        // message, and the absence of any '{' are checked.
        const Ran russian = RunWith(e.arguments, kFullStop, e.input, Language::kRussian);
        EXPECT_EQ(russian.status, 2);
        EXPECT_EQ(russian.out, "");
        EXPECT_NE(russian.err, "");
        EXPECT_EQ(russian.err.find('{'), std::string::npos) << russian.err;
    }
}

// ---- Longest segment ----

// The chain of 15 rows whose sixth segment is fed up to 19.58 m, refused at 19.59 m and fed again at
// 19.60 m (found by the rules' own search for turns).
const Rows kTurnsBackAtRow6 = {{"2", kLiv}, {"8", kLir},  {"0", kLir},     {"30", kLir}, {"10", kLir},
                               {"0", kLif}, {"40", kLir}, {"10", kLiz},    {"20", kLiv}, {"0", kLiz},
                               {"0", kLir}, {"4", kLiv},  {"18.64", kLiz}, {"0", kLir},  {"20", kLir}};

// Every expected line and JSON object is built from pages::LongestSegment's own answer, so the
// test checks only how the command writes it.
TEST(LongestSegment, WritesTheRulesAnswerAsALineAndAsJson) {
    // Each case asks for one row, counted from 1, of the given rows. The resistance is passed as
    // text, and the length is written with the case's separators.
    struct Case {
        const char* what;
        Rows rows;
        int row;
        const char* resistance;
        NumberSeparators separators;
        // For example, one ЛИР at 1000 ohm/km gives 3333 cm, written "33.33". With a decimal comma
        // and blank grouping, 402076 cm is written "4 020,76".
        std::optional<int> centimetres;  // the rules' answer; none for "none"
        const char* length;              // as the line writes it
    } const cases[] = {
        {"one sensor", {{"?", kLir}}, 1, "1000", kFullStop, 3333, "33.33"},
        {"row K's own length is not used", {{"-1", kLir}}, 1, "1000", kFullStop, 3333, "33.33"},
        {"a decimal comma",
         {{"0,5", kLir}, {"x", kLif}, {"0,25", kLiv}},
         2,
         "600",
         kCommaBlank,
         2315,
         "23,15"},
        {"grouped as the star's length",
         {{"500", kLiv}, {"?", kLif}},
         2,
         "10",
         kCommaBlank,
         402076,
         "4 020,76"},
        {"the verdict turns back", kTurnsBackAtRow6, 6, "17", kFullStop, 1958, "19.58"},
        {"none: refused even at 0 m", Repeat(13, {"0", kLiv}), 7, "10", kFullStop, std::nullopt, ""},
        {"any: no segment loses anything at 0 ohm/km",
         {{"100", kLir}, {"x", kLiv}, {"250", kLif}},
         2,
         "0",
         kCommaBlank,
         pages::kLongestSegmentCentimetres,
         "100 000,00"},
    };
    // The case whose one row is "-1:lir" still answers 33.33 m, so the length of the asked row
    // itself is not read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rules = pages::LongestSegment(c.rows, c.row, c.resistance, c.separators);
        // An answer of any kind must come back; a failing input would leave no answer to compare
        // with.
        ASSERT_EQ(rules.finish, pages::Finish::kAnswered);
        const pages::LongestSegmentAnswer& answer = rules.answer;
        const std::string segment = "L" + std::to_string(c.row);
        // The refused line is the default, kept when the rules answer none.
        std::string line = Text(pages::kSegmentRefusedPrefix) + segment + "\n";
        std::string json = R"({"question": "longest-segment", "row": )" + std::to_string(c.row);
        if (!c.centimetres) {
            EXPECT_EQ(answer.kind, pages::LengthAnswer::kNone);
            json += R"(, "answer": "none"})";
        } else {
            // The answer is "any" when it equals the cap kLongestSegmentCentimetres. That line
            // uses the unlimited prefix and infix, and the JSON leaves out the first failing
            // length.
            const bool any = *c.centimetres == pages::kLongestSegmentCentimetres;
            EXPECT_EQ(answer.kind, any ? pages::LengthAnswer::kAny : pages::LengthAnswer::kLength);
            EXPECT_EQ(answer.centimetres, *c.centimetres);
            // The line writes the length as the case gives it and the supply voltage through
            // FigureText with the case's separators.
            line = Text(any ? pages::kSegmentUnlimitedPrefix : pages::kLongestSegmentPrefix) + segment +
                   Text(any ? pages::kSegmentUnlimitedInfix : pages::kLongestSegmentInfix) + c.length +
                   Text(pages::kLengthSuffix) + Text(pages::kSupplyVoltagePrefix) +
                   FigureText(answer.supplyVoltage, c.separators) + Text(pages::kVoltageSuffix) + "\n";
            // The JSON writes numbers with ShortestDigits and ignores the separators, so the comma
            // cases give the same JSON figures as full-stop ones.
            json += std::string(R"(, "answer": )") + (any ? R"("any")" : R"("length")") +
                    ", \"centimetres\": " + std::to_string(*c.centimetres) +
                    ", \"length\": " + ShortestDigits(answer.length);
            // The first failing length is one centimetre past the answer. For kTurnsBackAtRow6 the
            // answer is 1958 and this gives 1959, although 1960 is fed again. The answer stops at
            // the first refusal, not at the last fed length.
            json += any ? "" : ", \"firstFailingCentimetres\": " + std::to_string(*c.centimetres + 1);
            json += ", \"supplyVoltage\": " + ShortestDigits(answer.supplyVoltage) + "}";
        }
        // The options come before the rows, and the rows follow with no "--".
        const Arguments arguments =
            With({"longest-segment", "--row", std::to_string(c.row), "--resistance", c.resistance}, c.rows);
        // Status 0 is a length or "any" and status 1 is "none"; errors, checked elsewhere, give 2.
        const int status = c.centimetres ? 0 : 1;
        ExpectAnswer(arguments, c.separators, status, line, json);
    }
}

// The file is read from standard input: a header line, then cells parted by ';', a length with a
// decimal comma, and a kind by its full Cyrillic name. It gives the same output as the rows
// written as arguments with full stops.
TEST(LongestSegment, ReadsItsRowsFromAFileAsTheChainDoes) {
    const Ran ran = RunWith({"longest-segment", "--row", "2", "--resistance", "600", "--file", "-"},
                            kFullStop, "length;kind\n0,5;lir\n?;ЛИФ-С-11\n0,25;liv\n");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, RunWith({"longest-segment", "--row", "2", "--resistance", "600", "--", "0.5:lir",
                                "?:lif", "0.25:liv"})
                           .out);
    // The line keeps the full stop of kFullStop even though the file wrote "0,5", and it shows the
    // row as L2 and the length as 23.15 м.
    EXPECT_TRUE(ran.out.starts_with(Text(pages::kLongestSegmentPrefix) + "L2" +
                                    Text(pages::kLongestSegmentInfix) + "23.15 м"))
        << ran.out;
}

TEST(LongestSegment, ReportsEachErrorAsTheChainDoes) {
    // This is the option's help text, which the missing-option message repeats after a colon.
    const std::string rowHelp =
        "the row whose segment's longest length is asked for, counted from 1 at the unit";
    // The upper bound in the message is the number of rows given: with two rows it reads "from 1
    // to 2".
    const auto notARow = [](const char* row, int rows) {
        return "option --row: '" + std::string(row) +
               "' is not a row of the chain, a whole number from 1 to " + std::to_string(rows);
    };
    // There are 101 rows, one more than a chain allows; the message names row 101 and quotes it.
    Arguments tooMany = {"longest-segment", "--row", "1", "--resistance", "10"};
    tooMany.insert(tooMany.end(), 101, "0:liv");
    // --row accepts only plain digits within the rows given: 0, 2 of 1, +1 and 1.0 are all
    // refused. 18446744073709551617 is 2^64 + 1, which would wrap to 1 in 64-bit unsigned
    // arithmetic, and it is refused as well.
    ExpectEachError({
        {{"longest-segment", "--resistance", "10", "5:liv"}, "", "option --row is missing: " + rowHelp},
        {{"longest-segment", "--row", "1", "5:liv"},
         "",
         "option --resistance is missing: the cable's resistance in ohms per kilometre"},
        {{"longest-segment", "--row", "2", "--resistance", "10", "5:liv"}, "", notARow("2", 1)},
        {{"longest-segment", "--row", "0", "--resistance", "10", "5:liv"}, "", notARow("0", 1)},
        {{"longest-segment", "--row", "+1", "--resistance", "10", "5:liv"}, "", notARow("+1", 1)},
        {{"longest-segment", "--row", "1.0", "--resistance", "10", "5:liv"}, "", notARow("1.0", 1)},
        {{"longest-segment", "--row", "18446744073709551617", "--resistance", "10", "5:liv", "5:liv"},
         "",
         notARow("18446744073709551617", 2)},
        {{"longest-segment", "--row", "1", "--resistance", "10"},
         "",
         "no rows: give 1 to 100 rows LENGTH:KIND, or --file FILE"},
        {tooMany, "", "row 101 ('0:liv'): more than 100 rows; a chain has at most 100"},
        {{"longest-segment", "--row", "1", "--resistance", "10", "5"},
         "",
         "row 1 ('5'): expected LENGTH:KIND, such as 120:ЛИВ or 120:liv"},
        {{"longest-segment", "--row", "1", "--resistance", "10", "5:xyz"},
         "",
         "row 1 ('5:xyz'): unknown sensor kind 'xyz'; one of ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv, "
         "liz"},
        {{"longest-segment", "--row", "1", "--resistance", "10", ":liv"}, "", "row 1 (':liv'): no length"},
        {{"longest-segment", "--row", "2", "--resistance", "-1", "5:liv", "?:lir"},
         "",
         "option --resistance: '-1' is negative; a cable has no negative resistance"},
        {{"longest-segment", "--row", "2", "--resistance", "1O", "5:liv", "?:lir"},
         "",
         "'1O' is not a valid floating point value."},
        {{"longest-segment", "--row", "2", "--resistance", "10", "--", "-5:liv", "?:lir"},
         "",
         "row 1 ('-5:liv'): the length '-5' is negative; a segment is never shorter than 0 m"},
        {{"longest-segment", "--row", "2", "--resistance", "10", "x:liv", "?:lir"},
         "",
         "'x' is not a valid floating point value."},
        {{"longest-segment", "--row", "2", "--resistance", "10", "1e39:liv", "?:lir"},
         "",
         "Floating point overflow."},
        {{"longest-segment", "--row", "1", "--resistance", "10", "--file", "-"},
         "length,kind\n\"5,liv\n",
         "standard input, line 2, column 1: a quoted cell is not closed"},
        {{"longest-segment", "--row", "1", "--resistance", "10", "--details", "5:liv"},
         "",
         "option --details belongs to the star and chain commands"},
    });

    // One Russian message is compared in full, with its guillemets and the bound 2 taken from the
    // two rows.
    const Ran russian = RunWith({"longest-segment", "--row", "4", "--resistance", "10", "5:liv", "?:lir"},
                                kFullStop, "", Language::kRussian);
    EXPECT_EQ(russian.err, "параметр --row: «4» - не строка цепочки, целое число от 1 до 2\n");
}

// ---- Highest resistance ----

// The chain fed up to 1065 ohm/km, refused at 1066 and fed again at 1067 (found by the rules' own search).
const Rows kTurnsBackWithResistance = {{"0", kLir}, {"0", kLiv}, {"1", kLiv},    {"0", kLiv}, {"1.92", kLir},
                                       {"0", kLiz}, {"0", kLiv}, {"2.82", kLiz}, {"0", kLiv}, {"0", kLiv}};

// This is built like the longest-segment test, from pages::HighestResistance's answer, with no row
// to ask for and resistance counted in whole ohms per kilometre.
TEST(HighestResistance, WritesTheRulesAnswerAsALineAndAsJson) {
    struct Case {
        const char* what;
        Rows rows;
        NumberSeparators separators;
        // Three 100 m ЛИР rows give 68 ohm/km, and a 500 m ЛИВ with a 200,5 m ЛИФ, read with a
        // decimal comma, give 29.
        std::optional<int> ohms;  // the rules' answer; none for "none"
    } const cases[] = {
        {"three sensors", Repeat(3, {"100", kLir}), kFullStop, 68},
        {"a decimal comma", {{"500", kLiv}, {"200,5", kLif}}, kCommaBlank, 29},
        {"the verdict turns back", kTurnsBackWithResistance, kFullStop, 1065},
        {"none: refused even at 0", Repeat(13, {"0", kLiv}), kFullStop, std::nullopt},
        {"any: segments of 0 m lose nothing",
         {{"0", kLiv}, {",", kLif}, {"-0", kLir}},
         kCommaBlank,
         pages::kHighestResistance},
    };
    // In the "any" case the lengths are 0, "," and -0, read with comma separators; the answer
    // equals the cap pages::kHighestResistance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rules = pages::HighestResistance(c.rows, c.separators);
        ASSERT_EQ(rules.finish, pages::Finish::kAnswered);
        const pages::HighestResistanceAnswer& answer = rules.answer;
        std::string line = Text(pages::kResistanceRefusedText) + "\n";
        std::string json = R"({"question": "highest-resistance", )";
        if (!c.ohms) {
            EXPECT_EQ(answer.kind, pages::ResistanceAnswer::kNone);
            json += R"("answer": "none"})";
        } else {
            // As with lengths, an answer equal to the cap counts as "any". That line uses the
            // unlimited prefix, and the JSON leaves out "firstFailing".
            const bool any = *c.ohms == pages::kHighestResistance;
            EXPECT_EQ(answer.kind,
                      any ? pages::ResistanceAnswer::kAny : pages::ResistanceAnswer::kResistance);
            EXPECT_EQ(answer.ohmsPerKilometre, *c.ohms);
            line = Text(any ? pages::kResistanceUnlimitedPrefix : pages::kHighestResistancePrefix) +
                   std::to_string(*c.ohms) + Text(pages::kResistanceSuffix) +
                   Text(pages::kSupplyVoltagePrefix) + FigureText(answer.supplyVoltage, c.separators) +
                   Text(pages::kVoltageSuffix) + "\n";
            json += std::string(R"("answer": )") + (any ? R"("any")" : R"("resistance")") +
                    ", \"resistance\": " + std::to_string(*c.ohms);
            // For kTurnsBackWithResistance this gives 1066, the first refusal, even though 1067 is
            // fed again.
            json += any ? "" : ", \"firstFailing\": " + std::to_string(*c.ohms + 1);
            json += ", \"supplyVoltage\": " + ShortestDigits(answer.supplyVoltage) + "}";
        }
        // The "--" lets "-0:lir" in the "any" case be read as a row rather than an option.
        const Arguments arguments = With({"highest-resistance", "--"}, c.rows);
        const int status = c.ohms ? 0 : 1;
        ExpectAnswer(arguments, c.separators, status, line, json);
    }
}

// The same row errors as the chain's, and --resistance and --row are refused because this command
// takes neither.
TEST(HighestResistance, ReportsEachErrorAsTheChainDoes) {
    Arguments tooMany = {"highest-resistance"};
    tooMany.insert(tooMany.end(), 101, "0:liv");
    // With 'x' in row 1 and 1e39 in row 2, the overflow is reported. With a negative row 2, the
    // negative length is reported. So row 2's text is checked before row 1's. In the file, ';'
    // parts the cells, so "5,liv" is one cell and column 2 is missing.
    ExpectEachError({
        {{"highest-resistance"}, "", "no rows: give 1 to 100 rows LENGTH:KIND, or --file FILE"},
        {tooMany, "", "row 101 ('0:liv'): more than 100 rows; a chain has at most 100"},
        {{"highest-resistance", "--resistance", "10", "5:liv"},
         "",
         "option --resistance belongs to the star, chain, longest-segment, most-sensors and split commands"},
        {{"highest-resistance", "--row", "1", "5:liv"},
         "",
         "option --row belongs to the longest-segment command"},
        {{"highest-resistance", "x:lir", "1:lir"}, "", "'x' is not a valid floating point value."},
        {{"highest-resistance", "1:lir", "-1:lir"},
         "",
         "row 2 ('-1:lir'): the length '-1' is negative; a segment is never shorter than 0 m"},
        {{"highest-resistance", "x:lir", "1e39:lir"}, "", "Floating point overflow."},
        {{"highest-resistance", "5:lir", "5:lift"},
         "",
         "row 2 ('5:lift'): unknown sensor kind 'lift'; one of ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv, "
         "liz"},
        {{"highest-resistance", "--file", "-"},
         "length;kind\n5,liv\n",
         "standard input, line 2, column 2: the row has no such cell"},
    });
}

// ---- Most sensors ----

TEST(MostSensors, WritesTheRulesAnswerAsALineAndAsJson) {
    // A kind may be given by any of its names in any case, such as "LIR" or "лиз". The rules are
    // asked with ListName of the expected kind, so both must give the same answer.
    struct Case {
        const char* length;
        const char* kind;  // as given: any of a kind's names
        TSensorKind sensor;
        const char* resistance;
        NumberSeparators separators;
        // For example, a 0 m ЛИФ at 10 ohm/km counts 29 and a 0 m ЛИВ counts 11; a 10000 m ЛИВ
        // counts none.
        int count;  // the rules' answer; 0 for "none"
    } const cases[] = {
        {"0", "ЛИФ-С-11", TSensorKind::skLif, "10", kFullStop, 29},
        {"0", "liv", TSensorKind::skLiv, "10", kFullStop, 11},
        {"100", "LIR", TSensorKind::skLir, "10", kFullStop, 8},
        {"100", "лиз", TSensorKind::skLiz, "10", kFullStop, 8},
        {"1000", "ЛИВ", TSensorKind::skLiv, "10", kFullStop, 1},  // 0.5 A over 1 km: V0 exactly 20 V
        {"0,5", "liv", TSensorKind::skLiv, "10,5", kCommaBlank, 11},
        {"10000", "liv", TSensorKind::skLiv, "10", kFullStop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " m " + c.kind);
        const pages::ChainRow sensor{c.length, std::string(ListName(c.sensor))};
        const auto rules = pages::MostSensors(sensor, c.resistance, c.separators);
        ASSERT_EQ(rules.finish, pages::Finish::kAnswered);
        const pages::MostSensorsAnswer& answer = rules.answer;
        const std::string shortName(ShortName(c.sensor));
        std::string line = Text(pages::kOneSensorRefusedPrefix) + shortName + "\n";
        // The JSON for "none" is set first and replaced when the rules give a count.
        std::string json = R"({"question": "most-sensors", "answer": "none"})";
        if (c.count == 0) {
            EXPECT_EQ(answer.kind, pages::CountAnswer::kNone);
        } else {
            EXPECT_EQ(answer.kind, pages::CountAnswer::kCount);
            EXPECT_EQ(answer.count, c.count);
            line = Text(pages::kMostSensorsPrefix) + shortName + Text(pages::kMostSensorsInfix) +
                   std::to_string(c.count) + Text(pages::kSupplyVoltagePrefix) +
                   FigureText(answer.supplyVoltage, c.separators) + Text(pages::kVoltageSuffix) + "\n";
            // "firstFailing" is one more than the count: 29 gives 30, the first count refused.
            json = R"({"question": "most-sensors", "answer": "count", "count": )" + std::to_string(c.count) +
                   ", \"firstFailing\": " + std::to_string(c.count + 1) +
                   ", \"supplyVoltage\": " + ShortestDigits(answer.supplyVoltage) + "}";
        }
        const Arguments arguments = {"most-sensors", "--kind",       c.kind,      "--length",
                                     c.length,       "--resistance", c.resistance};
        // A count of 0 stands for "none" and gives status 1.
        const int status = c.count == 0 ? 1 : 0;
        ExpectAnswer(arguments, c.separators, status, line, json);
    }
}

// The sensor's length and kind are options, so a message about them names the option where the chain's would
// name the row.
TEST(MostSensors, ReportsEachErrorNamingTheOption) {
    // These arguments lack --length; withLength appends it with the given text, so each length
    // error comes with every other option present.
    const Arguments sensor = {"most-sensors", "--kind", "liv", "--resistance", "10"};
    const auto withLength = [&](const char* length) {
        Arguments arguments = sensor;
        arguments.insert(arguments.end(), {"--length", length});
        return arguments;
    };
    // A row given as an operand is refused by name. A length, kind or resistance error names its
    // option where the chain would name a row, and --file is refused because this command takes no
    // rows.
    ExpectEachError({
        {{"most-sensors", "--kind", "liv", "--length", "5", "--resistance", "10", "5:liv"},
         "",
         "most-sensors takes no rows: unexpected argument '5:liv'"},
        {{"most-sensors", "--length", "5", "--resistance", "10"},
         "",
         "option --kind is missing: the kind of the sensors most-sensors counts"},
        {sensor, "", "option --length is missing: the length of each sensor's segment, in metres"},
        {{"most-sensors", "--kind", "liv", "--length", "5"},
         "",
         "option --resistance is missing: the cable's resistance in ohms per kilometre"},
        {{"most-sensors", "--kind", "lift", "--length", "5", "--resistance", "10"},
         "",
         "option --kind: unknown sensor kind 'lift'; one of ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv, "
         "liz"},
        {withLength(""), "", "option --length: no length"},
        {withLength("-1"), "",
         "option --length: the length '-1' is negative; a segment is never shorter than 0 m"},
        {withLength("x"), "", "'x' is not a valid floating point value."},
        {withLength("1e39"), "", "Floating point overflow."},
        {{"most-sensors", "--kind", "liv", "--length", "5", "--resistance", "-0.5"},
         "",
         "option --resistance: '-0.5' is negative; a cable has no negative resistance"},
        {{"most-sensors", "--kind", "liv", "--length", "5", "--resistance", "10", "--file", "-"},
         "",
         "option --file belongs to the chain, longest-segment, highest-resistance and split commands"},
    });

    // Three Russian messages are compared in full: a negative length, an unknown kind, and an
    // unexpected operand.
    struct Russian {
        Arguments arguments;
        std::string message;
    } const russian[] = {
        {withLength("-1"), "параметр --length: длина «-1» меньше нуля; участок не бывает короче 0 м"},
        {{"most-sensors", "--kind", "лир-2", "--length", "5", "--resistance", "10"},
         "параметр --kind: неизвестный тип датчика «лир-2»; возможны ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, "
         "liv, "
         "liz"},
        {{"most-sensors", "--kind", "liv", "--length", "5", "--resistance", "10", "5:liv"},
         "команде most-sensors строки не нужны: лишний аргумент «5:liv»"},
    };
    for (const Russian& c : russian) {
        EXPECT_EQ(RunWith(c.arguments, kFullStop, "", Language::kRussian).err, c.message + "\n");
    }
}

// ---- Split ----

Rows Join(Rows near, const Rows& far) {
    // The far rows are appended after the near ones; Join(kCompanions, {kNeedsCompanions}) puts
    // the 2000.01 m ЛИВ at row 11.
    near.insert(near.end(), far.begin(), far.end());
    return near;
}

// Eight ЛИВ and two ЛИР at 0 m step their section's far end to 13.3 V, at which a ЛИВ 2000.01 m beyond them
// is fed although alone it would need 30.0001 V.
const Rows kCompanions = Join(Repeat(8, {"0", kLiv}), Repeat(2, {"0", kLir}));
const pages::ChainRow kNeedsCompanions{"2000.01", kLiv};

// The route where cutting as far as possible from the start takes three units and the fewest is two.
const Rows kFarthestFirstTakesThree = {{"10", kLiv}, {"40", kLiz}, {"0", kLir},    {"0", kLiv},
                                       {"0", kLir},  {"0", kLiv},  {"0", kLiv},    {"0", kLiv},
                                       {"0", kLiz},  {"0", kLiz},  {"0", kLiz},    {"0", kLiv},
                                       {"0", kLiz},  {"0", kLif},  {"1700", kLiz}, {"0", kLiz}};

// The words of a table's line, as blanks part them.
std::vector<std::string> Cells(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> cells;
    for (std::string word; words >> word;) {
        cells.push_back(word);
    }
    return cells;
}

// The sections come from pages::SplitRoute, and both the table and the JSON are checked against
// them. Where lastRows is empty, as for 250 rows, more than a chain's 100, only the agreement
// between the rules and the output is checked.
TEST(Split, WritesTheRulesSectionsAsALineWithATableAndAsJson) {
    struct Case {
        const char* what;
        Rows route;
        const char* resistance;
        NumberSeparators separators;
        // For example, fifteen 5 m ЛИВ at 10 ohm/km end their sections at rows 11 and 15.
        std::vector<int> lastRows;  // the rules' answer; empty where it is not written out
    } const cases[] = {
        {"one section", Repeat(3, {"100", kLir}), "10", kFullStop, {3}},
        {"sections of one", Repeat(4, {"1000", kLiv}), "10", kCommaBlank, {1, 2, 3, 4}},
        {"by power", Repeat(15, {"5", kLiv}), "10", kFullStop, {11, 15}},
        {"a row fed only beyond others", Join(kCompanions, {kNeedsCompanions}), "10", kFullStop, {11}},
        {"fewer than farthest first", kFarthestFirstTakesThree, "10", kFullStop, {2, 16}},
        {"longer than a chain", Repeat(250, {"20", kLif}), "10", kFullStop, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rules = pages::SplitRoute(c.route, c.resistance, c.separators);
        ASSERT_EQ(rules.finish, pages::Finish::kAnswered);
        // Every case here must split, with no "none" answer.
        ASSERT_EQ(rules.answer.kind, pages::SplitAnswer::kSections);
        const std::vector<pages::Section>& sections = rules.answer.sections;
        std::vector<int> lastRows;
        for (const pages::Section& section : sections) {
            lastRows.push_back(section.lastRow);
        }
        if (!c.lastRows.empty()) {
            EXPECT_EQ(lastRows, c.lastRows);
        }

        const Arguments arguments = With({"split", "--resistance", c.resistance}, c.route);
        const Ran ran = RunWith(arguments, c.separators);
        EXPECT_EQ(ran.status, 0);
        EXPECT_EQ(ran.err, "");
        std::istringstream lines(ran.out);
        std::string line;
        std::getline(lines, line);
        // The first line is the prefix followed by the number of sections, one unit for each.
        EXPECT_EQ(line, Text(pages::kSplitPrefix) + std::to_string(sections.size()));
        std::getline(lines, line);
        // Cells splits on blanks, so column widths don't matter here; the header "V0, V" yields
        // the two cells "V0," and "V".
        EXPECT_EQ(Cells(line), (std::vector<std::string>{"unit", "first", "row", "last", "row", "V0,", "V",
                                                         "margin,", "V", "passes"}));
        // There is one table line for each section, numbered from 1, with the voltages and the
        // margin written through FigureText in the case's separators.
        for (std::size_t i = 0; i < sections.size() && std::getline(lines, line); ++i) {
            const pages::Section& section = sections[i];
            EXPECT_EQ(Cells(line),
                      (std::vector<std::string>{
                          std::to_string(i + 1), std::to_string(section.firstRow),
                          std::to_string(section.lastRow), FigureText(section.supplyVoltage, c.separators),
                          FigureText(section.margin, c.separators), std::to_string(section.passes)}));
        }
        // Nothing may follow the table, so the output has exactly one line for each section.
        EXPECT_FALSE(std::getline(lines, line)) << line;

        std::string json = R"({"question": "split", "answer": "sections", "units": )" +
                           std::to_string(sections.size()) + R"(, "sections": [)";
        for (const pages::Section& section : sections) {
            // Only the section whose first row is 1 is written without a leading comma, so the
            // objects join with ", " only when the first section starts at row 1.
            json += (section.firstRow == 1 ? "{" : ", {") + std::string(R"("first": )") +
                    std::to_string(section.firstRow) + R"(, "last": )" + std::to_string(section.lastRow) +
                    R"(, "supplyVoltage": )" + ShortestDigits(section.supplyVoltage) + R"(, "margin": )" +
                    ShortestDigits(section.margin) + R"(, "passes": )" + std::to_string(section.passes) + "}";
        }
        const Ran asJson = RunWith(Json(arguments), c.separators);
        EXPECT_EQ(asJson.status, 0);
        EXPECT_EQ(asJson.out, json + "]}\n");
    }
}

TEST(Split, LabelsItsTableInTheUsersLanguage) {
    const Arguments arguments = With({"split", "--resistance", "10"}, Repeat(15, {"5", kLiv}));
    // The whole table is fixed here. The columns are right-aligned to the ends of their headers,
    // and the figures use a decimal comma: 28,404596 V with a 1,5954037 V margin.
    EXPECT_EQ(RunWith(arguments, kCommaBlank).out,
              Text(pages::kSplitPrefix) +
                  "2\n"
                  "unit  first row  last row      V0, V  margin, V  passes\n"
                  "   1          1        11  28,404596  1,5954037     173\n"
                  "   2         12        15  10,496328  19,503672       1\n");
    // The Russian headers are wider, and their columns widen to match while the figures stay the
    // same.
    EXPECT_EQ(RunWith(arguments, kCommaBlank, "", Language::kRussian).out,
              Text(pages::kSplitPrefix) +
                  "2\n"
                  "блок  первая строка  последняя строка      V0, В   запас, В  проходов\n"
                  "   1              1                11  28,404596  1,5954037       173\n"
                  "   2             12                15  10,496328  19,503672         1\n");
}

// "None" only when no split feeds every row, naming the first row no split from the start reaches.
TEST(Split, AnswersNoneNamingTheRowNoSplitReaches) {
    // Each case gives a route and the first row no split from the start can feed; the answer is
    // "none" with that row.
    struct Case {
        const char* what;
        Rows route;
        int row;
    } const cases[] = {
        {"the first row", {{"10000", kLiv}, {"100", kLir}}, 1},
        {"a row in the middle", {{"100", kLir}, {"100", kLir}, {"10000", kLiv}, {"100", kLir}}, 3},
        {"past a row fed only beyond others", Join(kCompanions, {kNeedsCompanions, {"10000", kLiv}}), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rules = pages::SplitRoute(c.route, "10", kFullStop);
        ASSERT_EQ(rules.finish, pages::Finish::kAnswered);
        EXPECT_EQ(rules.answer.kind, pages::SplitAnswer::kNone);
        EXPECT_EQ(rules.answer.unfedRow, c.row);

        const Arguments arguments = With({"split", "--resistance", "10"}, c.route);
        // RunWith's default separators are used; "none" gives status 1, and the line ends with the
        // row's number.
        const Ran ran = RunWith(arguments);
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.out, Text(pages::kSplitRefusedPrefix) + std::to_string(c.row) + "\n");
        const Ran json = RunWith(Json(arguments));
        EXPECT_EQ(json.status, 1);
        EXPECT_EQ(json.out,
                  R"({"question": "split", "answer": "none", "row": )" + std::to_string(c.row) + "}\n");
    }
}

// A route allows up to 10000 rows, not the chain's 100. The limit is met in two ways: 10001
// operands, where the message quotes row 10001, and 10001 lines from the file, where it counts the
// rows.
TEST(Split, ReportsEachErrorAsTheChainDoesForARouteOfUpToTenThousandRows) {
    Arguments tooMany = {"split", "--resistance", "10"};
    tooMany.insert(tooMany.end(), 10'001, "0:liv");
    std::string tooManyLines;
    // Each line is one row in the file's ';' form; the input has no header line.
    for (int i = 0; i < 10'001; ++i) {
        tooManyLines += "0;liv\n";
    }
    // As with the other questions, a negative length is reported before any unreadable number, and
    // among unreadable numbers the last row's comes first.
    ExpectEachError({
        {{"split", "5:liv"},
         "",
         "option --resistance is missing: the cable's resistance in ohms per kilometre"},
        {{"split", "--resistance", "10"}, "", "no rows: give 1 to 10000 rows LENGTH:KIND, or --file FILE"},
        {tooMany, "", "row 10001 ('0:liv'): more than 10000 rows; a route has at most 10000"},
        {{"split", "--resistance", "10", "--file", "-"},
         tooManyLines,
         "standard input: 10001 rows; a route has at most 10000"},
        {{"split", "--resistance", "10", "5:liv", "5:xyz"},
         "",
         "row 2 ('5:xyz'): unknown sensor kind 'xyz'; one of ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv, "
         "liz"},
        {{"split", "--resistance", "10", "5:liv", ":liv"}, "", "row 2 (':liv'): no length"},
        {{"split", "--resistance", "-1", "5:liv"},
         "",
         "option --resistance: '-1' is negative; a cable has no negative resistance"},
        // The texts are read in the chain calculation's order over the whole route: the last row first.
        {{"split", "--resistance", "10", "1:lir", "x:lir", "1:lir", "y:lir", "1:lir"},
         "",
         "'y' is not a valid floating point value."},
        {{"split", "--resistance", "10", "x:lir", "1:lir", "-5:lir"},
         "",
         "row 3 ('-5:lir'): the length '-5' is negative; a segment is never shorter than 0 m"},
        {{"split", "--resistance", "1e30", "0:lir", "1e38:liv"}, "", "Floating point overflow."},
        {{"split", "--resistance", "10", "--row", "1", "5:liv"},
         "",
         "option --row belongs to the longest-segment command"},
    });

    // The Russian message for too many file rows is compared in full.
    const Ran russian =
        RunWith({"split", "--resistance", "10", "--file", "-"}, kFullStop, tooManyLines, Language::kRussian);
    EXPECT_EQ(russian.err, "стандартный ввод: строк вышло бы 10001, а в трассе их не больше 10000\n");
}

// ---- Progress ----

// With no time to wait first, every question shows its progress on a terminal up to 100 % and blanks it
// before the answer; into a file or a pipe it writes nothing but the answer.
TEST(DesignQuestions, ShowTheirProgressOnATerminalOnly) {
    using namespace std::chrono_literals;
    // Each question is given inputs taken from the tests above, including a 300-row split, longer
    // than a chain.
    const Arguments questions[] = {
        With({"longest-segment", "--row", "6", "--resistance", "17"}, kTurnsBackAtRow6),
        With({"highest-resistance"}, kTurnsBackWithResistance),
        {"most-sensors", "--kind", "lif", "--length", "0", "--resistance", "10"},
        With({"split", "--resistance", "10"}, Repeat(300, {"20", kLif})),
    };
    // The last report is 100 %, then the line is blanked with 28 blanks, the length of "working
    // out the answer: 100%".
    const std::string done = "\rworking out the answer: 100%\r" + std::string(28, ' ') + "\r";
    for (const Arguments& arguments : questions) {
        SCOPED_TRACE(arguments.front());
        // When standard error is not a terminal, nothing is written to it even though the
        // threshold is zero.
        const Ran quiet =
            RunWith(arguments, kFullStop, "", Language::kEnglish, {.errIsTerminal = false, .after = 0s});
        EXPECT_EQ(quiet.err, "");
        const Ran shown =
            RunWith(arguments, kFullStop, "", Language::kEnglish, {.errIsTerminal = true, .after = 0s});
        // Showing progress changes only standard error: the status and the answer are the same as
        // in the quiet run.
        EXPECT_EQ(shown.status, quiet.status);
        EXPECT_EQ(shown.out, quiet.out);
        EXPECT_TRUE(shown.err.starts_with("\rworking out the answer: 0%")) << shown.err;
        EXPECT_TRUE(shown.err.ends_with(done)) << shown.err;
    }
}

// The most sensors report before each count's chain, so the chain of one sensor fails with its line shown.
TEST(DesignQuestions, BlankTheirProgressBeforeAMessage) {
    using namespace std::chrono_literals;
    // The length 1e39 overflows. The line shown so far reads 0%, and it is blanked with 26 blanks,
    // the length of "working out the answer: 0%", before the message is written.
    const Ran ran = RunWith({"most-sensors", "--kind", "liv", "--length", "1e39", "--resistance", "10"},
                            kFullStop, "", Language::kEnglish, {.errIsTerminal = true, .after = 0s});
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err,
              "\rworking out the answer: 0%\r" + std::string(26, ' ') + "\rFloating point overflow.\n");
}

}  // namespace
}  // namespace zelta::cli
