// The highest-resistance command: the thinnest cable (the most ohms per kilometre) a chain can be fed over.

#include "cli/calc.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/questions.h"
#include "cli/rows.h"
#include "pages/answer_lines.h"
#include "pages/design_answers.h"

namespace zelta::cli {

namespace {

using pages::HighestResistanceAnswer;
using pages::ResistanceAnswer;

// Writes one JSON line with its keys in a fixed order: question, answer, then resistance,
// firstFailing when present, and supplyVoltage. For kind "none" only question and answer appear.
std::string Json(const HighestResistanceAnswer& answer) {
    JsonObject json;
    json.Add("question", "highest-resistance");
    json.Add("answer", answer.kind == ResistanceAnswer::kResistance ? "resistance"
                       : answer.kind == ResistanceAnswer::kAny      ? "any"
                                                                    : "none");
    if (answer.kind == ResistanceAnswer::kNone) {
        return json.Line();
    }
    json.Add("resistance", answer.ohmsPerKilometre);
    if (answer.firstFailing) {
        json.Add("firstFailing", *answer.firstFailing);
    }
    return json.Add("supplyVoltage", answer.supplyVoltage).Line();
}

Answer HighestResistance(const Request& request) {
    // The rows come as RowsOf reads them, from the arguments or from --file. The row texts are
    // also passed on to Answered together with the result.
    const std::vector<RowText> rows = RowsOf(request, kChainRows);
    const pages::ChainList list = ListOf(rows, request.language);

    // The search reports how far it has come through request.progress. The row lengths are read
    // with the request's separators.
    const auto result = pages::HighestResistance(list.Rows(), request.separators, request.progress.Report());
    const HighestResistanceAnswer& answer = Answered(result, request, rows);
    // A refusal, where no resistance works, still writes its answer but exits with kExitRefused,
    // so a script can tell it apart from an answer.
    const int status = answer.kind == ResistanceAnswer::kNone ? kExitRefused : kExitAnswered;
    if (request.line.Has(OptionId::kJson)) {
        return {Json(answer), status};
    }
    // Without --json the answer is the pages' own result line, with a line end added.
    return {pages::HighestResistanceResultLine(answer, request.separators) + "\n", status};
}

std::vector<std::string> Describe(Language language) {
    // The help states the row range, 1 to MaxChainRows, and the bound kHighestResistance as
    // numbers taken from those constants.
    const std::string rows = Fill(kRowCount, language, {"1", std::to_string(MaxChainRows)});
    return {Fill(kHighestResistanceAbout, language, {rows}),
            Fill(kHighestResistanceEnds, language, {std::to_string(pages::kHighestResistance)})};
}

}  // namespace

const Command kHighestResistanceCommand{CommandId::kHighestResistance,
                                        "highest-resistance",
                                        {"highest-resistance [OPTIONS] LENGTH:KIND...\n"
                                         "highest-resistance [OPTIONS] --file FILE",
                                         "highest-resistance [ПАРАМЕТРЫ] ДЛИНА:ТИП...\n"
                                         "highest-resistance [ПАРАМЕТРЫ] --file ФАЙЛ"},
                                        Describe,
                                        HighestResistance};

}  // namespace zelta::cli
