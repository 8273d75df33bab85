#pragma once
// One design answer searched for on a thread of its own, so that the details window goes on answering while
// a search steps through thousands of chains. The job hands its progress and its line to a receiver on the
// window's thread as queued calls, which Qt drops once the receiver is gone. Cancelling asks the search to
// stop at its next step; a job never outlives its thread: destroying it cancels and joins.

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <stop_token>
#include <thread>

#include "pages/design_answers.h"
#include "pages/details.h"

namespace zelta::ui {

// What a search came to: the line the details show, and whether the search finished (with the answer or with
// the failure the chain page shows) rather than being cancelled.
struct WorkedAnswer {
    pages::SheetLine line;
    bool finished = false;
};

// The search, run on the job's thread; it calls progress now and then and stops when that returns false,
// which it does once the job is cancelled (`cancelled` tells the same to anything else that waits).
using AnswerWork =
    std::function<WorkedAnswer(const pages::DesignProgress& progress, std::stop_token cancelled)>;

// Where a job reports, each call made on the receiver's thread. The receiver must outlive the job.
struct AnswerReports {
    QObject* receiver = nullptr;
    std::function<void(int percent)> progress;  // only when the whole percent changes
    std::function<void(const WorkedAnswer& answer)> done;
    std::function<void(const std::exception_ptr& error)> failed;  // the search raised instead
};

class AnswerJob {
public:
    AnswerJob(AnswerWork work, AnswerReports reports);
    // Destroying the job cancels it and joins its thread.

    void Cancel() { thread_.request_stop(); }
    bool Cancelled() const { return thread_.get_stop_token().stop_requested(); }
    // The thread has made its last report: joining it waits for nothing more than its return.
    bool Ended() const { return ended_; }

private:
    void Run(const AnswerWork& work, const std::stop_token& cancelled);
    void Progress(double fractionDone, int& lastPercent);
    template <class Call>
    void Report(Call&& call);

    const AnswerReports reports_;
    std::atomic<bool> ended_{false};
    std::jthread thread_;  // last: it starts once everything it reads is in place, and is joined first
};

}  // namespace zelta::ui
