// The layouts' diagrams for the report, drawn as SVG from the inputs: the unit, the cable and the sensors.
// The window's own diagrams are fixed artwork; these show the layout that was calculated.

#include <algorithm>
#include <string>

#include "pages/details_texts.h"
#include "pages/report.h"
#include "pages/texts.h"
#include "platform/text.h"

namespace zelta::pages {

namespace {

// SVG user units; the width works out to 10 + 110 + 5 · 130 + 20 = 790, room for a unit box and
// five segments per line.
constexpr int kUnitLeft = 10, kUnitWidth = 110, kUnitHeight = 70;
constexpr int kCircleRadius = 16;
constexpr int kSensorsPerLine = 5;
constexpr int kSegmentWidth = 130;  // a segment and its sensor
constexpr int kLineHeight = 110;
constexpr int kDiagramWidth = kUnitLeft + kUnitWidth + kSensorsPerLine * kSegmentWidth + 20;

std::string Number(int value) {
    return std::to_string(value);
}

// Every diagram has the same width and a white background; only the height comes from the caller.
std::string Svg(int height, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kDiagramWidth) + "\" height=\"" +
           Number(height) + "\" viewBox=\"0 0 " + Number(kDiagramWidth) + " " + Number(height) +
           "\" font-family=\"Liberation Sans, DejaVu Sans, Arial, sans-serif\" font-size=\"14\">"
           "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>" +
           body + "</svg>";
}

// Text goes through the same escaping as the HTML, which also suits SVG text.
std::string Text(int x, int y, std::string_view text, std::string_view anchor = "middle", int size = 14) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + std::string(anchor) +
           "\" font-size=\"" + Number(size) + "\">" + HtmlEscaped(text) + "</text>";
}

// A label short enough for its place in the picture; the report's tables hold the whole text.
std::string Shortened(std::string_view text) {
    // Counted in characters, not bytes: a text over 12 characters keeps its first 11 and gains
    // "…", 12 in all, so "123456789012345" becomes "12345678901…".
    constexpr std::size_t kLongest = 12;
    if (text::CharacterCount(text) <= kLongest) {
        return std::string(text);
    }
    std::string shortened;
    std::size_t characters = 0;
    while (!text.empty() && characters < kLongest - 1) {
        // At least one byte is taken per step, so the loop always advances.
        const std::size_t length = std::max<std::size_t>(1, text::FirstCharacter(text).length);
        shortened += text.substr(0, length);
        text.remove_prefix(length);
        ++characters;
    }
    return shortened + "…";
}

std::string Line(int x1, int y1, int x2, int y2, int width) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" +
           Number(y2) + "\" stroke=\"#000\" stroke-width=\"" + Number(width) + "\"/>";
}

std::string Circle(int x, int y, int r, bool filled) {
    return "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(r) + "\" fill=\"" +
           (filled ? "#000" : "#fff") + "\" stroke=\"#000\" stroke-width=\"2\"/>";
}

std::string Unit(int top) {
    return "<rect x=\"" + Number(kUnitLeft) + "\" y=\"" + Number(top) + "\" width=\"" + Number(kUnitWidth) +
           "\" height=\"" + Number(kUnitHeight) + "\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"2\"/>" +
           Text(kUnitLeft + kUnitWidth / 2, top + kUnitHeight / 2 + 5, kUnitName);
}

}  // namespace

std::string StarDiagramSvg(const std::array<std::string, kCountSelectors>& counts,
                           std::string_view lengthText) {
    // The cable runs at the unit's middle height, 60 + 35 = 95, out to a junction at x 420.
    constexpr int kCable = 60 + kUnitHeight / 2;
    constexpr int kJunction = kUnitLeft + kUnitWidth + 300;
    std::string body =
        Unit(60) + Line(kUnitLeft + kUnitWidth, kCable, kJunction, kCable, 5) +
        Text((kUnitLeft + kUnitWidth + kJunction) / 2, kCable - 12,
             lengthText.empty() ? "Lmax" : "Lmax = " + std::string(lengthText) + std::string(kMetres)) +
        Circle(kJunction, kCable, 5, true);
    std::vector<std::size_t> counted;
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        if (counts[kind] > std::string("0")) {
            counted.push_back(kind);
        }
    }
    const int spread = 50;
    // Branches are centred on the cable: three kinds start at 95 − 50 · 2 / 2 = 45 and go down
    // through 95 to 145.
    int y = kCable - spread * (static_cast<int>(counted.size()) - 1) / 2;
    for (const std::size_t kind : counted) {
        const int x = kJunction + 120;
        body += Line(kJunction, kCable, x - kCircleRadius, y, 2) + Circle(x, y, kCircleRadius, false) +
                Text(x + kCircleRadius + 10, y + 5,
                     std::string(ListName(kAllSensorKinds[kind])) + " × " + counts[kind], "start");
        y += spread;
    }
    // A fixed height of 60 + 70 + 80 = 210.
    return Svg(60 + kUnitHeight + 80, body);
}

std::vector<std::string> ChainDiagramSvgs(const std::vector<ChainRow>& rows) {
    std::vector<std::string> parts;
    // Rows are cut into parts of at most 20; 23 rows give a part of 20 and a part of 3.
    for (std::size_t first = 0; first < rows.size(); first += kDiagramSensorsPerPart) {
        const std::size_t last = std::min(rows.size(), first + kDiagramSensorsPerPart);
        // Lines per part, rounded up: 20 rows give 4 lines, 3 rows give 1.
        const int lines = static_cast<int>((last - first + kSensorsPerLine - 1) / kSensorsPerLine);
        std::string body;
        // Only the first part draws the unit; later parts begin with a bare segment at the same x.
        if (first == 0) {
            body += Unit(kLineHeight / 2 - kUnitHeight / 2 + 5);
        }
        for (std::size_t i = first; i < last; ++i) {
            const int slot = static_cast<int>(i - first);
            const int y = (slot / kSensorsPerLine) * kLineHeight + kLineHeight / 2 + 5;
            const int x0 = kUnitLeft + kUnitWidth + (slot % kSensorsPerLine) * kSegmentWidth;
            const int centre = x0 + kSegmentWidth - kCircleRadius - 4;
            // Numbers continue across parts, so each label matches the row number in the report's
            // table.
            const std::string number = std::to_string(i + 1);
            body += Line(x0, y, centre - kCircleRadius, y, 5) +
                    Text((x0 + centre - kCircleRadius) / 2, y - 12,
                         "L" + number + " = " + Shortened(rows[i].length) + std::string(kMetres)) +
                    Circle(centre, y, kCircleRadius, false) +
                    Text(centre, y + 4, "Д" + number, "middle", 11) +
                    Text(centre, y + kCircleRadius + 18, rows[i].kind);
        }
        // Each part is as tall as its lines, 110 units each, plus 10.
        parts.push_back(Svg(lines * kLineHeight + 10, body));
    }
    return parts;
}

}  // namespace zelta::pages
