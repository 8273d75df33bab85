// The chain command: sensors strung one after another, each on its own segment; can the unit feed them?

#include "cli/calc.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/output.h"
#include "cli/rows.h"
#include "pages/rows_file.h"

namespace zelta::cli {

namespace {

// A negative length, named by the row it was given in.
void ReportNegativeLength(const pages::Outcome& outcome, const std::vector<RowText>& rows) {
    const pages::Cause& cause = outcome.cause;
    const bool rowNamed = cause.index >= 1 && static_cast<std::size_t>(cause.index) <= rows.size();
    if (cause.reason == pages::Reason::kNegative && cause.field == pages::Field::kLength && rowNamed) {
        const RowText& row = rows[static_cast<std::size_t>(cause.index - 1)];
        throw CommandError(row.origin + ": the length " + Quoted(row.length) +
                           " is negative; a segment is never shorter than 0 m");
    }
}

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
std::string Details(const ChainDetails& details, const NumberSeparators& separators) {
    std::vector<std::vector<std::string>> cells = {
        {"row", "length, m", "kind", "voltage, V", "sensor current, A", "segment current, A"}};
    for (std::size_t i = 0; i < details.rows.size(); ++i) {
        const ChainRowDetails& row = details.rows[i];
        cells.push_back({std::to_string(i + 1), Figure(row.length, separators),
                         std::string(ListName(row.kind)), Figure(row.voltage, separators),
                         Figure(row.sensorCurrent, separators), Figure(row.segmentCurrent, separators)});
    }
    using enum Align;
    std::string text = Table(cells, {kRight, kRight, kLeft, kRight, kRight, kRight});
    text += "far-end voltage: " + Figure(details.farEndVoltage, separators) + " V\n";
    text += "passes: " + std::to_string(details.passes) + "\n";
    text += "current at the unit: " + Figure(details.current, separators) + " A\n";
    text += "supply voltage V0: " + Figure(details.supplyVoltage, separators) + " V, margin to " +
            Figure(NominalSupplyVoltage, separators) + " V: " + Figure(details.margin, separators) + " V\n";
    return text;
}

Answer Chain(const Request& request) {
    const std::string_view resistance = Required(request.line, OptionId::kResistance);
    const std::vector<RowText> rows = RowsOf(request, MaxChainRows);
    const pages::ChainList list = ListOf(rows);

    ChainDetails details;
    const pages::Outcome outcome = list.Calculate(resistance, request.separators, &details);
    ReportNegativeLength(outcome, rows);
    ReportFailure(outcome, request.line);
    const int status = outcome.kind == pages::OutcomeKind::kResult ? kExitAnswered : kExitRefused;
    if (request.line.Has(OptionId::kJson)) {
        return {Json(outcome, details), status};
    }
    const bool withDetails = request.line.Has(OptionId::kDetails);
    return {outcome.text + "\n" + (withDetails ? Details(details, request.separators) : ""), status};
}

std::vector<std::string> Describe() {
    const std::string rows = "1 to " + std::to_string(MaxChainRows) + " rows";
    return {
        "sensors strung one after another, each on its own cable segment, listed from the unit outwards (" +
            rows + "): can the unit feed them?",
        "A row is LENGTH:KIND, the segment's length in metres and the sensor's kind: " +
            pages::KnownKindNames() + "."};
}

}  // namespace

const Command kChainCommand{CommandId::kChain, "chain",
                            "chain --resistance R [OPTIONS] LENGTH:KIND...\n"
                            "chain --resistance R [OPTIONS] --file FILE",
                            Describe, Chain};

}  // namespace zelta::cli
