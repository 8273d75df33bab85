#include "ui/answer_job.h"

#include <cmath>
#include <utility>

namespace zelta::ui {

AnswerJob::AnswerJob(AnswerWork work, AnswerReports reports)
    : reports_(std::move(reports)),
      thread_([this, work = std::move(work)](const std::stop_token& cancelled) { Run(work, cancelled); }) {}

template <class Call>
void AnswerJob::Report(Call&& call) {
    QMetaObject::invokeMethod(reports_.receiver, std::forward<Call>(call), Qt::QueuedConnection);
}

// A search reports thousands of steps; the window is told only when the whole percent moves on.
void AnswerJob::Progress(double fractionDone, int& lastPercent) {
    const int percent = static_cast<int>(std::floor(fractionDone * 100.0));
    if (percent != lastPercent) {
        lastPercent = percent;
        Report([progress = reports_.progress, percent] { progress(percent); });
    }
}

// Nothing may leave the thread: an error the search raises goes to the window as data.
void AnswerJob::Run(const AnswerWork& work, const std::stop_token& cancelled) {
    int lastPercent = -1;
    const pages::DesignProgress progress = [this, &lastPercent, &cancelled](double fractionDone) {
        Progress(fractionDone, lastPercent);
        return !cancelled.stop_requested();
    };
    try {
        WorkedAnswer answer = work(progress, cancelled);
        ended_ = true;
        Report([done = reports_.done, answer = std::move(answer)] { done(answer); });
    } catch (...) {
        ended_ = true;
        Report([failed = reports_.failed, error = std::current_exception()] { failed(error); });
    }
}

}  // namespace zelta::ui
