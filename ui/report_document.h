#pragma once
// The report on paper: the HTML document the rules build, laid out by Qt's rich text, its layout diagrams
// drawn from the SVG the document embeds.

#include <QString>

class QIODevice;
class QPrinter;

namespace zelta::ui {

// Writes the report as a PDF on A4 to `device`, open for writing; false when the PDF could not be drawn.
bool WriteReportPdf(const QString& html, QIODevice* device);

// Prints the report on the printer the user chose, on its paper.
void PrintReport(const QString& html, QPrinter* printer);

}  // namespace zelta::ui
