// The longest-segment command: how long may one segment of a chain be, all else as given?

#include "cli/calc.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/questions.h"
#include "cli/rows.h"
#include "pages/answer_lines.h"
#include "pages/design_answers.h"

namespace zelta::cli {

namespace {

using pages::LengthAnswer;
using pages::LongestSegmentAnswer;

// The longest length the search goes to, in whole kilometres as the help states it.
constexpr int kCentimetresPerKilometre = 100'000;
// The assert keeps the division below exact, so the help never states a bound rounded down. For
// example, 150'000 centimetres would fail here rather than read as 1 kilometre.
static_assert(pages::kLongestSegmentCentimetres % kCentimetresPerKilometre == 0);
constexpr int kLongestSegmentKilometres = pages::kLongestSegmentCentimetres / kCentimetresPerKilometre;

// The row --row names, from 1 to the chain's last: the question takes no other.
int RowAsked(const Request& request, std::string_view text, std::size_t rowCount) {
    // Text that is not a whole number becomes 0, so it fails the same range check as a row that is
    // out of range. With four rows, "0", "-1", "x" and "5" all get one message naming the row
    // count.
    const std::size_t row = WholeNumber(text).value_or(0);
    if (row < 1 || row > rowCount) {
        throw CommandError(
            Fill(kNotARowNumber, request.language,
                 {OptionOf(OptionId::kRow).name, Quoted(text, request.language), std::to_string(rowCount)}));
    }
    return static_cast<int>(row);
}

// The row asked for is written as the second key. For kind "none" only question, row and answer
// appear.
std::string Json(const LongestSegmentAnswer& answer, int row) {
    JsonObject json;
    json.Add("question", "longest-segment").Add("row", row);
    json.Add("answer", answer.kind == LengthAnswer::kLength ? "length"
                       : answer.kind == LengthAnswer::kAny  ? "any"
                                                            : "none");
    if (answer.kind == LengthAnswer::kNone) {
        return json.Line();
    }
    // The answer is given both as a count of centimetres and as a length. firstFailingCentimetres
    // appears only when the answer has one.
    json.Add("centimetres", answer.centimetres).Add("length", answer.length);
    if (answer.firstFailingCentimetres) {
        json.Add("firstFailingCentimetres", *answer.firstFailingCentimetres);
    }
    return json.Add("supplyVoltage", answer.supplyVoltage).Line();
}

Answer LongestSegment(const Request& request) {
    // A missing --resistance is reported before a missing --row, and both are reported before any
    // fault in the rows.
    const std::string_view resistance = Required(request, OptionId::kResistance);
    const std::string_view rowText = Required(request, OptionId::kRow);
    const std::vector<RowText> rows = RowsOf(request, kChainRows);
    const pages::ChainList list = ListOf(rows, request.language);
    // The row number is checked only after the rows are read, since its upper bound is their
    // count.
    const int row = RowAsked(request, rowText, rows.size());

    // The resistance goes in as text, and it is read with the same separators as the row lengths.
    const auto result =
        pages::LongestSegment(list.Rows(), row, resistance, request.separators, request.progress.Report());
    const LongestSegmentAnswer& answer = Answered(result, request, rows);
    // A refusal, where no length works, writes its answer but exits with kExitRefused.
    const int status = answer.kind == LengthAnswer::kNone ? kExitRefused : kExitAnswered;
    if (request.line.Has(OptionId::kJson)) {
        return {Json(answer, row), status};
    }
    return {pages::LongestSegmentResultLine(row, answer, request.separators) + "\n", status};
}

std::vector<std::string> Describe(Language language) {
    const std::string rows = Fill(kRowCount, language, {"1", std::to_string(MaxChainRows)});
    // The help states the search limit in whole kilometres, derived from the page's centimetre
    // constant.
    return {Fill(kLongestSegmentAbout, language, {rows}),
            Fill(kLongestSegmentEnds, language, {std::to_string(kLongestSegmentKilometres)})};
}

}  // namespace

const Command kLongestSegmentCommand{CommandId::kLongestSegment,
                                     "longest-segment",
                                     {"longest-segment --row K --resistance R [OPTIONS] LENGTH:KIND...\n"
                                      "longest-segment --row K --resistance R [OPTIONS] --file FILE",
                                      "longest-segment --row K --resistance R [ПАРАМЕТРЫ] ДЛИНА:ТИП...\n"
                                      "longest-segment --row K --resistance R [ПАРАМЕТРЫ] --file ФАЙЛ"},
                                     Describe,
                                     LongestSegment};

}  // namespace zelta::cli
