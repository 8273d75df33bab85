#pragma once
// One design answer in the details: its label and its value, a progress bar while it is searched for and a
// button that cancels the search. A newer search replaces the one under way at once: that one is cancelled
// and joined once it has stopped, so the window never waits on it.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/details.h"
#include "platform/qt/error_display.h"
#include "ui/answer_job.h"

class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zelta::ui {

class AnswerRow : public QObject {
public:
    // Its controls take row `row` of the grid, named after `name` for the tests and screen readers.
    AnswerRow(const QString& name, QGridLayout* grid, int row, qt::ErrorDisplay showError);
    ~AnswerRow() override;

    // The line alone, for an answer not searched for.
    void Show(const pages::SheetLine& line, std::string key);
    // Searches under `label`, unless the search named `key` is under way or has finished. One told to stop
    // is searched for anew at once, without waiting for it to say it stopped.
    void Search(const std::string& label, std::string key, AnswerWork work);
    // Stops the search under way; its line then says it was cancelled.
    void Cancel();
    // The line of a search that finished, if the last one did.
    std::optional<pages::SheetLine> Finished() const;

private:
    enum class State { kShown, kSearching, kFinished, kStopped };

    AnswerReports ReportsOf(int generation);
    void ShowLine(const pages::SheetLine& line);
    void Searching(bool searching);
    void Progressed(int generation, int percent);
    void Done(int generation, const WorkedAnswer& answer);
    void Failed(int generation, const std::exception_ptr& error);
    void Retire();
    void JoinEnded();

    qt::ErrorDisplay showError_;
    QLabel* label_;
    QLabel* value_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    State state_ = State::kShown;
    std::string key_;
    int generation_ = 0;  // of the search under way; reports of older ones are dropped
    pages::SheetLine line_;
    std::unique_ptr<AnswerJob> job_;
    std::vector<std::unique_ptr<AnswerJob>> retired_;  // cancelled, still stopping
};

}  // namespace zelta::ui
