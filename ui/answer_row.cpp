/*
 * Keeps one answer row's widgets in step with a series of background searches. Show and Search
 * move the row between its states, and each Search retires the job under way and starts an
 * AnswerJob whose reports carry a new generation number. Progressed, Done and Failed arrive later
 * as queued calls and act only for the newest generation while the row is still searching. Retired
 * jobs are cancelled at once and kept in retired_ until JoinEnded finds them Ended, so destroying
 * one joins a thread that has already made its last report.
 */
#include "ui/answer_row.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "pages/details_texts.h"
#include "pages/texts.h"
#include "platform/qt/text_qt.h"

namespace zelta::ui {

// The row is a child of the grid layout and is deleted with it; the grid places the widgets under
// the layout's widget.
AnswerRow::AnswerRow(const QString& name, QGridLayout* grid, int row, qt::ErrorDisplay showError)
    : QObject(grid), showError_(std::move(showError)) {
    label_ = new QLabel();
    label_->setObjectName(name + QStringLiteral("Label"));
    value_ = new QLabel();
    value_->setObjectName(name);
    value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_ = new QProgressBar();
    progress_->setObjectName(name + QStringLiteral("Progress"));
    progress_->setRange(0, 100);
    progress_->setMaximumWidth(120);
    cancel_ = new QPushButton(qt::ToQString(pages::kCancelCaption));
    cancel_->setObjectName(name + QStringLiteral("Cancel"));
    grid->addWidget(label_, row, 0);
    grid->addWidget(value_, row, 1);
    grid->addWidget(progress_, row, 2);
    grid->addWidget(cancel_, row, 3);
    // The click runs through the guard like the reports do, so anything Cancel raises reaches
    // showError_.
    connect(cancel_, &QPushButton::clicked, this, [this] { qt::Guarded(showError_, [this] { Cancel(); }); });
    // The bar stays hidden and the button disabled until a search starts.
    Searching(false);
}

// The window's thread waits here only for searches that were told to stop.
AnswerRow::~AnswerRow() {
    // After this body, destroying job_ and retired_ joins each job's thread.
    if (job_) {
        job_->Cancel();
    }
    for (const auto& job : retired_) {
        job->Cancel();
    }
}

void AnswerRow::Show(const pages::SheetLine& line, std::string key) {
    Retire();
    key_ = std::move(key);
    state_ = State::kShown;
    ShowLine(line);
    Searching(false);
}

void AnswerRow::Search(const std::string& label, std::string key, AnswerWork work) {
    // job_ is read only in kSearching, where it is set; a cancelled search does not count as under
    // way.
    const bool underWay = state_ == State::kSearching && !job_->Cancelled();
    // The same key is skipped only while searching or finished; with kShown or kStopped, for
    // example after a cancel, it searches again.
    if (key == key_ && (underWay || state_ == State::kFinished)) {
        return;
    }
    Retire();
    key_ = std::move(key);
    state_ = State::kSearching;
    ShowLine({label, std::string(pages::kWorkingText)});
    progress_->setValue(0);
    Searching(true);
    // The new number makes every queued report of the retired job stale.
    job_ = std::make_unique<AnswerJob>(std::move(work), ReportsOf(++generation_));
}

// The reports of search `generation`, each entered through the guard like any handler.
AnswerReports AnswerRow::ReportsOf(int generation) {
    // The row is the receiver, so each report runs on the row's thread, and the lambdas may use
    // this.
    return {this,
            [this, generation](int percent) {
                qt::Guarded(showError_, [&] { Progressed(generation, percent); });
            },
            [this, generation](const WorkedAnswer& answer) {
                qt::Guarded(showError_, [&] { Done(generation, answer); });
            },
            [this, generation](const std::exception_ptr& error) {
                qt::Guarded(showError_, [&] { Failed(generation, error); });
            }};
}

void AnswerRow::Cancel() {
    if (job_) {
        job_->Cancel();
    }
}

// A cancelled or failed search is kStopped and gives nullopt here.
std::optional<pages::SheetLine> AnswerRow::Finished() const {
    if (state_ != State::kFinished) {
        return std::nullopt;
    }
    return line_;
}

void AnswerRow::ShowLine(const pages::SheetLine& line) {
    line_ = line;
    label_->setText(qt::ToQString(line.label));
    value_->setText(qt::ToQString(line.value));
}

void AnswerRow::Searching(bool searching) {
    progress_->setVisible(searching);
    cancel_->setEnabled(searching);
}

// Progress from a retired search, or arriving after Done, is ignored.
void AnswerRow::Progressed(int generation, int percent) {
    if (generation == generation_ && state_ == State::kSearching) {
        progress_->setValue(percent);
    }
}

void AnswerRow::Done(int generation, const WorkedAnswer& answer) {
    // This runs before the generation check, so even a stale report lets its job, which set Ended
    // before reporting, be dropped.
    JoinEnded();
    if (generation != generation_ || state_ != State::kSearching) {
        return;
    }
    // The thread set ended_ before queuing this call, so this join waits only for its return.
    job_.reset();
    // finished is false when the search stopped on cancellation; kStopped then lets the same key
    // search again.
    state_ = answer.finished ? State::kFinished : State::kStopped;
    ShowLine(answer.line);
    Searching(false);
}

// A search that raised is a fault below the window: the line says what, and the error is raised again for
// the error display to show.
void AnswerRow::Failed(int generation, const std::exception_ptr& error) {
    JoinEnded();
    if (generation != generation_ || state_ != State::kSearching) {
        return;
    }
    job_.reset();
    state_ = State::kStopped;
    Searching(false);
    try {
        // An error not derived from std::exception leaves the line as it was and passes on
        // unchanged.
        std::rethrow_exception(error);
    } catch (const std::exception& raised) {
        ShowLine({line_.label, qt::ToStdString(qt::ErrorText(raised))});
        throw;
    }
}

// The search under way, if any, is told to stop and set aside until its thread has ended.
void AnswerRow::Retire() {
    if (job_) {
        job_->Cancel();
        // Kept aside rather than destroyed, since destroying it now would join a thread that may
        // still be searching.
        retired_.push_back(std::move(job_));
    }
    // Also drops jobs retired earlier that have ended since.
    JoinEnded();
}

void AnswerRow::JoinEnded() {
    // Ended is set just before a job's last report, so destroying it here waits at most for the
    // thread's return.
    std::erase_if(retired_, [](const std::unique_ptr<AnswerJob>& job) { return job->Ended(); });
}

}  // namespace zelta::ui
