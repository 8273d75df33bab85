/*
 * Writes the HTML report when --report names a file; without --report both overloads write
 * nothing. The chain overload first adds the highest-resistance answer and each row's
 * longest-segment answer to the report's design answers. Both then fill the report's fields from
 * --object, --line and --author, an absent one as an empty string, stamp the local time and write
 * the file in binary mode.
 */
#include "cli/report.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>

#include "cli/command_error.h"
#include "cli/texts.h"
#include "pages/design_answers.h"
#include "pages/details.h"

namespace zelta::cli {

namespace {

pages::ReportFields FieldsOf(const CommandLine& line) {
    return {std::string(line.Value(OptionId::kObject).value_or("")),
            std::string(line.Value(OptionId::kLine).value_or("")),
            std::string(line.Value(OptionId::kAuthor).value_or(""))};
}

// The local date and time, as a Russian document writes them.
std::string Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    // Day.month.year hours:minutes, 16 characters with a four-digit year, within the 32-byte
    // buffer.
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

void Write(const Request& request, std::string_view file, const std::string& html) {
    std::ofstream stream{PathOf(file), std::ios::binary};
    if (stream) {
        stream << html;
        stream.flush();
    }
    // Checked again after the flush, so a failure to open and a failure while writing both raise
    // CommandError with the errno text.
    if (!stream) {
        throw CommandError(Fill(kCannotWriteReport, request.language,
                                {Quoted(file, request.language), std::strerror(errno)}));
    }
}

}  // namespace

void WriteReportIfAsked(const Request& request, const pages::StarReport& report) {
    if (const auto file = request.line.Value(OptionId::kReport)) {
        Write(request, *file, pages::ReportHtml(report, FieldsOf(request.line), Now(), request.separators));
    }
}

// The report is taken by value, so the answers added here never reach the caller's copy.
void WriteReportIfAsked(const Request& request, pages::ChainReport report) {
    const auto file = request.line.Value(OptionId::kReport);
    if (!file) {
        return;
    }
    report.designAnswers.push_back(
        pages::HighestResistanceLine(pages::HighestResistance(report.rows, request.separators)));
    // Rows are counted from 1, as --row counts them, so the report gets one longest-segment line
    // per row after the highest-resistance line.
    for (int row = 1; row <= static_cast<int>(report.rows.size()); ++row) {
        report.designAnswers.push_back(pages::LongestSegmentLine(
            row, pages::LongestSegment(report.rows, row, report.resistance, request.separators),
            request.separators));
    }
    Write(request, *file, pages::ReportHtml(report, FieldsOf(request.line), Now(), request.separators));
}

}  // namespace zelta::cli
