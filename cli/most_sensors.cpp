// The most-sensors command: how many sensors of one kind, one per segment of the same length, one unit feeds.

#include "cli/calc.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/questions.h"
#include "cli/rows.h"
#include "pages/answer_lines.h"
#include "pages/design_answers.h"
#include "pages/rows_file.h"

namespace zelta::cli {

namespace {

using pages::CountAnswer;
using pages::MostSensorsAnswer;

// The kind --kind names, in any of the names a row's kind may have.
TSensorKind KindAsked(const Request& request, std::string_view text) {
    const auto kind = pages::SensorKindNamed(text);
    if (!kind) {
        const Language language = request.language;
        const std::string option = Fill(kOptionOrigin, language, {OptionOf(OptionId::kKind).name});
        throw CommandError(
            Fill(kUnknownKind, language, {option, Quoted(text, language), pages::KnownKindNames()}));
    }
    return *kind;
}

std::string Json(const MostSensorsAnswer& answer) {
    JsonObject json;
    json.Add("question", "most-sensors").Add("answer", answer.kind == CountAnswer::kCount ? "count" : "none");
    if (answer.kind == CountAnswer::kNone) {
        return json.Line();
    }
    json.Add("count", answer.count);
    if (answer.firstFailing) {
        json.Add("firstFailing", *answer.firstFailing);
    }
    return json.Add("supplyVoltage", answer.supplyVoltage).Line();
}

Answer MostSensors(const Request& request) {
    const CommandLine& line = request.line;
    if (!line.operands.empty()) {
        throw CommandError(Fill(kTakesNoRows, request.language,
                                {kMostSensorsCommand.name, Quoted(line.operands.front(), request.language)}));
    }
    const std::string_view kindText = Required(request, OptionId::kKind);
    const std::string_view length = Required(request, OptionId::kLength);
    const std::string_view resistance = Required(request, OptionId::kResistance);
    const TSensorKind kind = KindAsked(request, kindText);
    // The sensor every row of the chains repeats, as a row that came from --length: a message about its
    // length names the option as a message about a row names the row.
    const std::vector<RowText> sensor = {
        {std::string(length), std::string(kindText),
         Fill(kOptionOrigin, request.language, {OptionOf(OptionId::kLength).name})}};
    const pages::ChainRow row = RouteOf(sensor, request.language).front();

    const auto result = pages::MostSensors(row, resistance, request.separators, request.progress.Report());
    const MostSensorsAnswer& answer = Answered(result, request, sensor);
    const int status = answer.kind == CountAnswer::kNone ? kExitRefused : kExitAnswered;
    if (line.Has(OptionId::kJson)) {
        return {Json(answer), status};
    }
    return {pages::MostSensorsResultLine(kind, answer, request.separators) + "\n", status};
}

std::vector<std::string> Describe(Language language) {
    return {Fill(kMostSensorsAbout, language, {std::to_string(pages::kMostSensors)}),
            Fill(kMostSensorsEnds, language, {pages::KnownKindNames()})};
}

}  // namespace

const Command kMostSensorsCommand{CommandId::kMostSensors,
                                  "most-sensors",
                                  {"most-sensors --kind KIND --length L --resistance R [OPTIONS]",
                                   "most-sensors --kind ТИП --length L --resistance R [ПАРАМЕТРЫ]"},
                                  Describe,
                                  MostSensors};

}  // namespace zelta::cli
