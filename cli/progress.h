#pragma once
// How far long work has come, on one line of standard error that each report overwrites: for a person
// watching a terminal, never for a file or a pipe, whose reader would find the line among the messages.

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

#include "cli/language.h"
#include "pages/design_answers.h"

namespace zelta::cli {

// Whether and when the progress line is shown: the process wiring knows whether standard error is a terminal;
// work that ends before `after` shows nothing, so a quick answer never flickers.
struct ProgressShown {
    bool errIsTerminal = false;
    std::chrono::steady_clock::duration after = std::chrono::seconds(1);
};

class ProgressLine {
public:
    ProgressLine(std::ostream& err, const ProgressShown& shown, Language language)
        : err_(err), shown_(shown), language_(language) {}

    // The callback the design answers report to, from the moment it is asked for: the line shows the whole
    // per cent done, written again only when that changes. It never cancels the work.
    pages::DesignProgress Report();

    // Blanks the line shown and puts the cursor back at its start, so that the answer or a message is
    // written on a clean line; nothing when none was shown.
    void Clear();

private:
    void Show(double fractionDone, std::chrono::steady_clock::time_point started);

    std::ostream& err_;
    ProgressShown shown_;
    Language language_;
    int percentShown_ = -1;
    std::size_t widthShown_ = 0;  // in characters
};

}  // namespace zelta::cli
