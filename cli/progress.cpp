/*
 * Draws and erases the progress line on standard error. Report captures the start time and returns
 * a callback; each call goes through Show, which waits until shown_.after has passed, writes only
 * when the whole per cent changes, and pads over any longer earlier line. Clear blanks the widest
 * line written and resets the state.
 */
#include "cli/progress.h"

#include <algorithm>
#include <cmath>

#include "cli/texts.h"
#include "platform/text.h"

namespace zelta::cli {

pages::DesignProgress ProgressLine::Report() {
    const auto started = std::chrono::steady_clock::now();
    // The callback always returns true, so the work is never stopped. It captures this, so the
    // ProgressLine must outlive it.
    return [this, started](double fractionDone) {
        Show(fractionDone, started);
        return true;
    };
}

void ProgressLine::Show(double fractionDone, std::chrono::steady_clock::time_point started) {
    if (!shown_.errIsTerminal || std::chrono::steady_clock::now() - started < shown_.after) {
        return;
    }
    // Rounded down, so that 100 % stands only for work done.
    const int percent = static_cast<int>(std::floor(std::clamp(fractionDone, 0.0, 1.0) * 100.0));
    if (percent == percentShown_) {
        return;
    }
    const std::string line = Fill(kProgress, language_, {std::to_string(percent)});
    const std::size_t width = text::CharacterCount(line);
    // A shorter line than the one before leaves none of its characters behind.
    err_ << '\r' << line << std::string(widthShown_ > width ? widthShown_ - width : 0, ' ') << std::flush;
    percentShown_ = percent;
    // Keeps the widest width ever written, so that Clear blanks all of it.
    widthShown_ = std::max(widthShown_, width);
}

void ProgressLine::Clear() {
    if (widthShown_ == 0) {
        return;
    }
    err_ << '\r' << std::string(widthShown_, ' ') << '\r' << std::flush;
    percentShown_ = -1;
    widthShown_ = 0;
}

}  // namespace zelta::cli
