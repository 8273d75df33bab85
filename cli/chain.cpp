// The chain command: sensors strung one after another, each on its own segment; can the unit feed them?

#include "cli/calc.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/output.h"
#include "cli/report.h"
#include "cli/rows.h"
#include "pages/rows_file.h"

namespace zelta::cli {

namespace {

// The verdict is "acceptable" only for a result outcome; every other outcome kind is written as
// "not-acceptable". Rows are numbered from 1, from the unit outwards.
std::string Json(const pages::Outcome& outcome, const ChainDetails& details) {
    std::vector<JsonObject> rows;
    for (std::size_t i = 0; i < details.rows.size(); ++i) {
        const ChainRowDetails& row = details.rows[i];
        rows.push_back(JsonObject()
                           .Add("row", static_cast<int>(i + 1))
                           .Add("length", row.length)
                           .Add("kind", ListName(row.kind))
                           .Add("voltage", row.voltage)
                           .Add("sensorCurrent", row.sensorCurrent)
                           .Add("segmentCurrent", row.segmentCurrent));
    }
    JsonObject json;
    json.Add("layout", "chain");
    json.Add("verdict", outcome.kind == pages::OutcomeKind::kResult ? "acceptable" : "not-acceptable");
    json.Add("supplyVoltage", details.supplyVoltage).Add("farEndVoltage", details.farEndVoltage);
    json.Add("current", details.current).Add("passes", details.passes).Add("rows", rows);
    return json.Line();
}

// The figures below the verdict: a table of the rows from the unit outwards, then the chain's own.
std::string Details(const ChainDetails& details, const NumberSeparators& separators, Language language) {
    // The first row of cells holds the column headings; one row per chain row follows.
    std::vector<std::vector<std::string>> cells(1);
    for (const Text& heading : {kRowColumn, kLengthColumn, kKindColumn, kVoltageColumn, kSensorCurrentColumn,
                                kSegmentCurrentColumn}) {
        cells.front().emplace_back(heading.In(language));
    }
    for (std::size_t i = 0; i < details.rows.size(); ++i) {
        const ChainRowDetails& row = details.rows[i];
        // Every figure is written with the effective separators, so --decimal also reaches the
        // table.
        cells.push_back({std::to_string(i + 1), FigureText(row.length, separators),
                         std::string(ListName(row.kind)), FigureText(row.voltage, separators),
                         FigureText(row.sensorCurrent, separators),
                         FigureText(row.segmentCurrent, separators)});
    }
    using enum Align;
    // Only the kind column is left-aligned; every figure column is right-aligned.
    std::string text = Table(cells, {kRight, kRight, kLeft, kRight, kRight, kRight});
    text += Fill(kFarEndVoltage, language, {FigureText(details.farEndVoltage, separators)}) + "\n";
    text += Fill(kPasses, language, {std::to_string(details.passes)}) + "\n";
    text += Fill(kCurrentAtUnit, language, {FigureText(details.current, separators)}) + "\n";
    // One line carries three figures: the supply voltage found, the nominal supply and the margin.
    text += Fill(kSupplyVoltage, language,
                 {FigureText(details.supplyVoltage, separators), FigureText(NominalSupplyVoltage, separators),
                  FigureText(details.margin, separators)}) +
            "\n";
    return text;
}

// The resistance is read before the rows, and the rows come from the arguments or from --file.
Answer Chain(const Request& request) {
    const std::string_view resistance = Required(request, OptionId::kResistance);
    const std::vector<RowText> rows = RowsOf(request, kChainRows);
    const pages::ChainList list = ListOf(rows, request.language);

    ChainDetails details;
    // details is filled by the calculation with the figures of its last pass, which both the JSON
    // and the table are built from.
    const pages::Outcome outcome = list.Calculate(resistance, request.separators, &details);
    // Both report calls come before the report file is written and before the answer is built.
    ReportNegativeLength(outcome, rows, request.language);
    ReportFailure(outcome, request);
    WriteReportIfAsked(request,
                       pages::ChainReport{list.Rows(), std::string(resistance), outcome, details, {}});
    // The exit status follows the verdict: 0 for a result, 1 for any other outcome.
    const int status = outcome.kind == pages::OutcomeKind::kResult ? kExitAnswered : kExitRefused;
    // With --json the JSON line replaces the text answer entirely, so --details adds nothing then.
    if (request.line.Has(OptionId::kJson)) {
        return {Json(outcome, details), status};
    }
    const bool withDetails = request.line.Has(OptionId::kDetails);
    const std::string figures = withDetails ? Details(details, request.separators, request.language) : "";
    // Without --details the answer is the outcome text and a newline.
    return {outcome.text + "\n" + figures, status};
}

std::vector<std::string> Describe(Language language) {
    // The row-count line runs from 1 to MaxChainRows.
    const std::string rows = Fill(kRowCount, language, {"1", std::to_string(MaxChainRows)});
    return {Fill(kChainAbout, language, {rows}), Fill(kChainRow, language, {pages::KnownKindNames()})};
}

}  // namespace

// The command is registered by its id and name, with usage lines in English and in Russian, its
// description and its run function.
const Command kChainCommand{CommandId::kChain,
                            "chain",
                            {"chain --resistance R [OPTIONS] LENGTH:KIND...\n"
                             "chain --resistance R [OPTIONS] --file FILE",
                             "chain --resistance R [ПАРАМЕТРЫ] ДЛИНА:ТИП...\n"
                             "chain --resistance R [ПАРАМЕТРЫ] --file ФАЙЛ"},
                            Describe,
                            Chain};

}  // namespace zelta::cli
