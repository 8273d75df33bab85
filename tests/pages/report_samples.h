#pragma once
// Reports of a star and a chain whose fields and rows hold markup and quotes, for the tests and the
// validator.

#include <string>

#include "pages/chain_list.h"
#include "pages/report.h"
#include "pages/star_page.h"

namespace zelta::test {

inline const pages::ReportFields kHostileFields{"Цех <script>alert(1)</script>",
                                                "\"><img src=x onerror=alert(1)>", "Иванов & Ко"};

inline std::string StarReportSample() {
    const NumberSeparators separators{",", " "};
    pages::StarReport report;
    report.counts = {"7", "0", "0", "0"};
    report.resistance = "10";
    report.outcome = pages::CalculateStarPage({"7", "0", "0", "0"}, "10", separators, &report.details);
    return pages::ReportHtml(report, kHostileFields, "13.12.2026 10:45", separators);
}

inline std::string ChainReportSample() {
    const NumberSeparators separators{",", " "};
    pages::ChainList list;
    list.Add("500", "ЛИВ");
    list.Add("200", "ЛИФ-С-11");
    pages::ChainReport report;
    report.resistance = "10";
    report.outcome = list.Calculate("10", separators, &report.details);
    report.rows = list.Rows();
    report.rows.push_back({"<b>\"12\"", "ЛИР-С-11"});  // markup in a row's text
    report.designAnswers = {{"Наибольшая длина участка L2", "1234,56 м"}};
    return pages::ReportHtml(report, kHostileFields, "13.12.2026 10:45", separators);
}

}  // namespace zelta::test
