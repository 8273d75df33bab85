#pragma once
// The report to hand in with a design: one HTML document built from a calculation, in Russian with the
// pages' texts. It holds a title, the date and time, the fields the user fills (object, line, author), the
// layout's diagram, the inputs, the result line exactly as the page shows it, the figures and the chain's
// table, the design answers, the method and its assumptions, and a signature block. It is self-contained
// (the diagram is embedded, nothing is fetched from outside it), laid out for A4 paper, and holds no script;
// everything the user typed is escaped, so markup in a field or a row shows as text.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "pages/chain_list.h"
#include "pages/details.h"
#include "pages/outcome.h"
#include "pages/star_page.h"
#include "platform/number_text.h"

namespace zelta::pages {

// What the user writes on the report; any text.
struct ReportFields {
    std::string object;
    std::string line;
    std::string author;
};

// The star page's calculation: its selectors' and resistance field's texts, what the calculate button came to
// (a result or a refusal) and the figures the calculation stored.
struct StarReport {
    std::array<std::string, kCountSelectors> counts;
    std::string resistance;
    Outcome outcome;
    StarDetails details;
};

// The chain page's calculation: its rows and resistance text, the outcome and the figures, and the design
// answers already worked out for it (none when the view has none).
struct ChainReport {
    std::vector<ChainRow> rows;
    std::string resistance;
    Outcome outcome;
    ChainDetails details;
    std::vector<SheetLine> designAnswers;
};

// The document. `calculatedAt` is the date and time as the view writes them ("13.12.2026 10:45").
std::string ReportHtml(const StarReport& report, const ReportFields& fields, std::string_view calculatedAt,
                       const NumberSeparators& separators);
std::string ReportHtml(const ChainReport& report, const ReportFields& fields, std::string_view calculatedAt,
                       const NumberSeparators& separators);

// Text made safe to stand in an HTML document, as an element's content or an attribute's value.
std::string HtmlEscaped(std::string_view text);

// The layouts' diagrams as SVG pictures: the unit, the cable, and the sensors as the inputs give them.
std::string StarDiagramSvg(const std::array<std::string, kCountSelectors>& counts,
                           std::string_view lengthText);
// The chain in parts of at most kDiagramSensorsPerPart sensors each, so that no picture outgrows a page.
inline constexpr int kDiagramSensorsPerPart = 20;
std::vector<std::string> ChainDiagramSvgs(const std::vector<ChainRow>& rows);

}  // namespace zelta::pages
