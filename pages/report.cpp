/*
 * Builds the report as one HTML string out of small private builders that wrap text in elements,
 * tables, an embedded SVG picture and headed sections. Each ReportHtml overload concatenates these
 * in reading order: header, diagram, inputs, result, figures, the chain's answers, method,
 * signatures. Document then wraps the body with the doctype, title and stylesheet. Text from the
 * user, the catalogue and the calculation passes through HtmlEscaped before it enters the markup;
 * only the builders' own tags, attributes and the stylesheet go in unescaped.
 */
#include "pages/report.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "pages/details_texts.h"
#include "pages/texts.h"
#include "platform/text.h"

namespace zelta::pages {

namespace {

// Laid out for A4 paper; the refusal in the red of the pages' result lines.
constexpr std::string_view kStyle =
    "@page{size:A4;margin:18mm 15mm}"
    "body{font-family:'Liberation Sans','DejaVu Sans',Arial,sans-serif;font-size:10.5pt;color:#000;margin:0}"
    "h1{font-size:15pt;margin:0 0 1mm}h2{font-size:12pt;margin:6mm 0 2mm;border-bottom:0.3mm solid #000;"
    "break-after:avoid}p.layout{margin:0 0 4mm}table{border-collapse:collapse;margin:0 0 2mm}"
    "th,td{border:0.2mm solid #000;padding:1mm 2mm;text-align:left;vertical-align:top}"
    "td.figure{text-align:right;white-space:nowrap}tr{break-inside:avoid}tr.lowest td{font-weight:bold}"
    "p.result{font-size:11.5pt;padding:2mm;border:0.3mm solid #000}img.diagram{width:100%;display:block;"
    "margin:0 0 2mm}table.signatures td{border:none;padding:6mm 3mm 0 0;min-width:40mm}"
    "table.signatures td.blank{border-bottom:0.2mm solid #000;min-width:45mm}";

// The content goes in unescaped, so every caller escapes text first or passes markup built here;
// empty attributes add no space inside the tag.
std::string Element(std::string_view tag, std::string_view content, std::string_view attributes = {}) {
    return "<" + std::string(tag) + (attributes.empty() ? "" : " " + std::string(attributes)) + ">" +
           std::string(content) + "</" + std::string(tag) + ">";
}

std::string Heading(std::string_view text) {
    return Element("h2", HtmlEscaped(text));
}

// Two columns: what and its value, a figure set right, a text left.
std::string LinesTable(const std::vector<SheetLine>& lines, bool figures = true) {
    // Each line becomes a row header cell and a value cell; Header passes figures false, so names
    // and dates stay left-aligned.
    std::string rows;
    for (const SheetLine& line : lines) {
        rows += Element("tr", Element("th", HtmlEscaped(line.label), "scope=\"row\"") +
                                  Element("td", HtmlEscaped(line.value), figures ? "class=\"figure\"" : ""));
    }
    return Element("table", rows, "border=\"1\"");
}

// A table of rows, each cell a figure set right but in the columns of texts (names, lengths as typed).
std::string Table(const std::vector<std::string>& headers, const std::vector<SheetRow>& rows,
                  std::initializer_list<std::size_t> textColumns) {
    // textColumns lists column indexes; any column not listed is a figure, set right through class
    // figure.
    std::string head;
    for (const std::string& header : headers) {
        head += Element("th", HtmlEscaped(header), "scope=\"col\"");
    }
    std::string body;
    for (const SheetRow& row : rows) {
        std::string cells;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const bool figure = std::find(textColumns.begin(), textColumns.end(), i) == textColumns.end();
            cells += Element("td", HtmlEscaped(row.cells[i]), figure ? "class=\"figure\"" : "");
        }
        // Rows flagged lowest get class lowest, which the stylesheet sets in bold.
        body += Element("tr", cells, row.lowest ? "class=\"lowest\"" : "");
    }
    return Element("table", Element("thead", Element("tr", head)) + Element("tbody", body), "border=\"1\"");
}

// The SVG is embedded as a base64 data URI, so the document fetches nothing from outside itself.
std::string Picture(const std::string& svg) {
    return "<img class=\"diagram\" alt=\"" + HtmlEscaped(kDiagramSection) +
           "\" src=\"data:image/svg+xml;base64," + text::Base64(svg) + "\">";
}

std::string Header(std::string_view layout, const ReportFields& fields, std::string_view calculatedAt) {
    return Element("h1", HtmlEscaped(kReportTitle)) + Element("p", HtmlEscaped(layout), "class=\"layout\"") +
           LinesTable({{std::string(kObjectLabel), fields.object},
                       {std::string(kLineLabel), fields.line},
                       {std::string(kAuthorLabel), fields.author},
                       {std::string(kCalculatedAtLabel), std::string(calculatedAt)}},
                      false);
}

std::string Result(const Outcome& outcome) {
    const Rgb red = kRefusalColour;
    // With kRefusalColour {255, 0, 0} the text is "#ff0000", 7 characters and the terminator, well
    // within the buffer.
    char colour[32];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", red.red, red.green, red.blue);
    // Every kind prints its text; only a refusal gets the inline red, other kinds keep the
    // stylesheet's black.
    const bool refused = outcome.kind == OutcomeKind::kRefusal;
    return Heading(kResultSection) +
           Element(
               "p", HtmlEscaped(outcome.text),
               refused ? "class=\"result\" style=\"color:" + std::string(colour) + "\"" : "class=\"result\"");
}

// The rated powers go as a nested list inside the first item; chain chooses the chain's paragraph
// on steps instead of the star's.
std::string Method(bool chain, const NumberSeparators& separators) {
    std::string powers;
    for (const TSensorKind kind : kAllSensorKinds) {
        powers += Element("li", HtmlEscaped(std::string(ListName(kind)) + " - " +
                                            FigureText(RatedPower(kind), separators) + std::string(kWatts)));
    }
    std::string items = Element("li", HtmlEscaped(kMethodConstantPower) + Element("ul", powers)) +
                        Element("li", HtmlEscaped(kMethodFarEnd)) +
                        Element("li", HtmlEscaped(chain ? kMethodChainSteps : kMethodStarSteps)) +
                        Element("li", HtmlEscaped(kMethodConductors)) +
                        Element("li", HtmlEscaped(kMethodArithmetic));
    return Heading(kMethodSection) + Element("ol", items);
}

// Two rows: the author's name is filled in from the fields, the checker's is left blank; every
// blank cell is drawn as an underline for handwriting.
std::string Signatures(const ReportFields& fields) {
    const auto row = [](std::string_view role, std::string_view name) {
        return Element(
            "tr", Element("td", HtmlEscaped(role)) + Element("td", HtmlEscaped(name), "class=\"blank\"") +
                      Element("td", HtmlEscaped(kSignatureLabel)) + Element("td", "", "class=\"blank\"") +
                      Element("td", HtmlEscaped(kDateLabel)) + Element("td", "", "class=\"blank\""));
    };
    return Heading(kSignaturesSection) + Element("table",
                                                 row(kAuthorLabel, fields.author) + row(kCheckedLabel, ""),
                                                 "class=\"signatures\"");
}

// The charset declaration matches the UTF-8 that the texts and HtmlEscaped produce.
std::string Document(std::string_view body) {
    return "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">" +
           Element("title", HtmlEscaped(kReportTitle)) + Element("style", kStyle) + "</head>" +
           Element("body", body) + "</html>\n";
}

// The resistance is shown as typed, not reformatted, with the unit appended.
std::string Resistance(std::string_view text) {
    return std::string(text) + std::string(kOhmsPerKilometre);
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    // Invalid UTF-8 is replaced before escaping, so no broken sequence reaches the document;
    // escaping the five characters makes the text fit in content and in either kind of quoted
    // attribute, so "a<b" becomes "a&lt;b".
    for (const char c : text::WithInvalidReplaced(text)) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string ReportHtml(const StarReport& report, const ReportFields& fields, std::string_view calculatedAt,
                       const NumberSeparators& separators) {
    std::vector<SheetRow> counts;
    // One row per count selector: the kind's name, its rated power, and the count text exactly as
    // selected.
    for (std::size_t kind = 0; kind < kCountSelectors; ++kind) {
        counts.push_back({{std::string(ListName(kAllSensorKinds[kind])),
                           FigureText(RatedPower(kAllSensorKinds[kind]), separators), report.counts[kind]}});
    }
    // Only a result has a length; otherwise the diagram shows "Lmax" with no figure.
    const bool found = report.outcome.kind == OutcomeKind::kResult;
    const std::string length = found ? FormatLength(report.details.length, separators) : std::string();
    const DetailsSheet sheet = StarSheet(report.details, report.outcome.kind, separators);
    const std::string body =
        Header(kStarLayoutName, fields, calculatedAt) + Heading(kDiagramSection) +
        Picture(StarDiagramSvg(report.counts, length)) + Heading(kInputsSection) +
        Table({std::string(kSensorKindHeader), std::string(kPowerHeader), std::string(kCountHeader)}, counts,
              {0}) +
        LinesTable({{std::string(kResistanceLabel), Resistance(report.resistance)}}) +
        Result(report.outcome) + Heading(kFiguresSection) + LinesTable(sheet.lines) +
        Method(false, separators) + Signatures(fields);
    return Document(body);
}

std::string ReportHtml(const ChainReport& report, const ReportFields& fields, std::string_view calculatedAt,
                       const NumberSeparators& separators) {
    std::vector<SheetRow> rows;
    // Rows are numbered from 1, matching the "Д" numbers in the chain diagrams.
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        rows.push_back({{std::to_string(i + 1), report.rows[i].length, report.rows[i].kind}});
    }
    std::string pictures;
    // A long chain yields several pictures, one after another under the same heading.
    for (const std::string& svg : ChainDiagramSvgs(report.rows)) {
        pictures += Picture(svg);
    }
    // The sheet's kind column is the only text column of the figures table.
    const DetailsSheet sheet = ChainSheet(report.details, separators);
    std::string body =
        Header(kChainLayoutName, fields, calculatedAt) + Heading(kDiagramSection) + pictures +
        Heading(kInputsSection) +
        LinesTable({{std::string(kResistanceLabel), Resistance(report.resistance)}}) +
        Table({std::string(kRowHeader), std::string(kLengthAsTypedHeader), std::string(kSensorKindHeader)},
              rows, {0, 1, 2}) +
        Result(report.outcome) + Heading(kFiguresSection) +
        Table(sheet.headers, sheet.rows, {kChainSheetKindColumn}) + LinesTable(sheet.lines);
    // The answers section is printed only when the view passed some answers.
    if (!report.designAnswers.empty()) {
        body += Heading(kAnswersSection) + LinesTable(report.designAnswers);
    }
    return Document(body + Method(true, separators) + Signatures(fields));
}

}  // namespace zelta::pages
