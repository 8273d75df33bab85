// The progress line of long work: shown on a terminal once the work has taken its time, each per cent once,
// and blanked before anything else is written; never into a file or a pipe.

#include "cli/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace zelta::cli {
namespace {

using namespace std::chrono_literals;

struct Case {
    const char* what;
    ProgressShown shown;
    Language language;
    std::string err;  // after the reports and the clearing
};

TEST(ProgressLine, ShowsEachPerCentOnATerminalAndBlanksItself) {
    const std::string blank(28, ' ');  // the widest line, "working out the answer: 100%"
    const Case cases[] = {
        {"a terminal at once",
         {.errIsTerminal = true, .after = 0s},
         Language::kEnglish,
         "\rworking out the answer: 0%\rworking out the answer: 50%\rworking out the answer: 99%"
         "\rworking out the answer: 100%\r" +
             blank + "\r"},
        {"in Russian",
         {.errIsTerminal = true, .after = 0s},
         Language::kRussian,
         "\rидёт расчёт: 0 %\rидёт расчёт: 50 %\rидёт расчёт: 99 %\rидёт расчёт: 100 %\r" +
             std::string(18, ' ') + "\r"},
        {"not a terminal", {.errIsTerminal = false, .after = 0s}, Language::kEnglish, ""},
        {"quicker than the threshold", {.errIsTerminal = true, .after = 24h}, Language::kEnglish, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream err;
        ProgressLine line(err, c.shown, c.language);
        const pages::DesignProgress report = line.Report();
        // 0.505 is still 50 %, written once; 0.999 is not yet 100 %.
        for (const double fraction : {0.0, 0.5, 0.505, 0.999, 1.0}) {
            EXPECT_TRUE(report(fraction));
        }
        line.Clear();
        line.Clear();  // nothing left to blank
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace zelta::cli
