#pragma once
// The design answers for the chain the details show: the longest segment of the row current in the grid, the
// highest resistance, and the most sensors of the kind chosen at the length typed. Each is searched for off
// the window's thread and kept while it answers the same question.

#include <QWidget>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "pages/design_questions.h"
#include "pages/details.h"
#include "platform/qt/error_display.h"

namespace zelta::ui {

class AnswerRow;

// What the answers are asked about: a chain calculation (its number; its rows, resistance text and the
// separators it converted them with) and what the chain page holds now.
struct AnswersRequest {
    int calculation = 0;
    pages::DesignRequest design;
};

class AnswersPanel : public QWidget {
public:
    AnswersPanel(qt::ErrorDisplay showError, QWidget* parent);

    // Searches for each answer whose question changed; one still asked keeps its search or its answer.
    void Ask(const AnswersRequest& request);
    // Stops every search under way.
    void Cancel();
    // The answers found for calculation `calculation`, in the order shown.
    std::vector<pages::SheetLine> Finished(int calculation) const;

    // Run on each search's thread before it starts, with the search's cancellation: lets a test hold
    // searches where it wants them until they are cancelled.
    using BeforeSearch = std::function<void(std::stop_token cancelled)>;
    void SetBeforeSearch(BeforeSearch hook) { beforeSearch_ = std::move(hook); }

private:
    std::vector<AnswerRow*> rows_;  // in the order of pages::kDesignQuestions
    int calculation_ = 0;
    BeforeSearch beforeSearch_;
};

}  // namespace zelta::ui
