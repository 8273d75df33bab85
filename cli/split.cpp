// The split command: where the units of a route too long for one go, and how few will do.

#include "cli/calc.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/output.h"
#include "cli/questions.h"
#include "cli/rows.h"
#include "pages/answer_lines.h"
#include "pages/design_answers.h"

namespace zelta::cli {

namespace {

using pages::RouteSplit;
using pages::SplitAnswer;

// Builds the single line --json prints. A split with no answer carries only "answer":"none" and
// the row no split reaches. Otherwise the line holds one object per section in route order, and
// "units" is their count, since each section has a unit of its own.
std::string Json(const RouteSplit& split) {
    JsonObject json;
    json.Add("question", "split");
    if (split.kind == SplitAnswer::kNone) {
        return json.Add("answer", "none").Add("row", split.unfedRow).Line();
    }
    // The sections are collected first so that "units" can be taken from their number before they
    // are added.
    std::vector<JsonObject> sections;
    for (const pages::Section& section : split.sections) {
        sections.push_back(JsonObject()
                               .Add("first", section.firstRow)
                               .Add("last", section.lastRow)
                               .Add("supplyVoltage", section.supplyVoltage)
                               .Add("margin", section.margin)
                               .Add("passes", section.passes));
    }
    json.Add("answer", "sections").Add("units", static_cast<int>(sections.size()));
    return json.Add("sections", sections).Line();
}

// The line, then the sections from the route's start, one unit each.
std::string LineAndTable(const RouteSplit& split, const NumberSeparators& separators, Language language) {
    // The result line comes from the pages, as the window words it, and for a split with no answer
    // it is the whole output.
    const std::string line = pages::SplitResultLine(split) + "\n";
    if (split.kind == SplitAnswer::kNone) {
        return line;
    }
    // cells starts with one empty row, which the loop fills with the headings in the user's
    // language; its six cells fix the table's width.
    std::vector<std::vector<std::string>> cells(1);
    for (const Text& heading :
         {kUnitColumn, kFirstRowColumn, kLastRowColumn, kSupplyVoltageColumn, kMarginColumn, kPassesColumn}) {
        cells.front().emplace_back(heading.In(language));
    }
    // Units are numbered from 1 in route order. V0 and the margin go through FigureText so they
    // follow the chosen decimal separator, while rows and passes are plain whole numbers.
    for (std::size_t i = 0; i < split.sections.size(); ++i) {
        const pages::Section& section = split.sections[i];
        cells.push_back({std::to_string(i + 1), std::to_string(section.firstRow),
                         std::to_string(section.lastRow), FigureText(section.supplyVoltage, separators),
                         FigureText(section.margin, separators), std::to_string(section.passes)});
    }
    // Every column is right-aligned, with the column count taken from the heading row so that it
    // matches each six-cell data row.
    return line + Table(cells, std::vector<Align>(cells.front().size(), Align::kRight));
}

// The resistance is handed to the page as written, together with the separators, so the page's own
// number rules read it. The rows are capped at kLongestRoute, and each is checked through RouteOf
// because a route holds more rows than one list.
Answer Split(const Request& request) {
    const std::string_view resistance = Required(request, OptionId::kResistance);
    const std::vector<RowText> rows = RowsOf(request, kRouteRows);
    const std::vector<pages::ChainRow> route = RouteOf(rows, request.language);

    const auto result = pages::SplitRoute(route, resistance, request.separators, request.progress.Report());
    const RouteSplit& split = Answered(result, request, rows);
    // A split with no answer still prints its line but exits with kExitRefused, which kExitStatus
    // describes as a refusal.
    const int status = split.kind == SplitAnswer::kNone ? kExitRefused : kExitAnswered;
    if (request.line.Has(OptionId::kJson)) {
        return {Json(split), status};
    }
    return {LineAndTable(split, request.separators, request.language), status};
}

// Gives the help's two paragraphs: kSplitAbout filled with the row range, kLongestSection and the
// nominal supply voltage, then kSplitNone as it stands.
std::vector<std::string> Describe(Language language) {
    const std::string rows = Fill(kRowCount, language, {"1", std::to_string(pages::kLongestRoute)});
    return {Fill(kSplitAbout, language,
                 {rows, std::to_string(pages::kLongestSection), ShortestDigits(NominalSupplyVoltage)}),
            std::string(kSplitNone.In(language))};
}

}  // namespace

// Two usages for each language, one with LENGTH:KIND operands and one with --file, separated by a
// newline.
const Command kSplitCommand{CommandId::kSplit,
                            "split",
                            {"split --resistance R [OPTIONS] LENGTH:KIND...\n"
                             "split --resistance R [OPTIONS] --file FILE",
                             "split --resistance R [ПАРАМЕТРЫ] ДЛИНА:ТИП...\n"
                             "split --resistance R [ПАРАМЕТРЫ] --file ФАЙЛ"},
                            Describe,
                            Split};

}  // namespace zelta::cli
