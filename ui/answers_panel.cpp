/*
 * Turns an AnswersRequest into one AnswerRow per design question. Ask builds each question's key
 * from the calculation number and the question's own key, then either shows a ready line or hands
 * the row a search closure. The rows compare keys, so a question asked again keeps its search or
 * answer. Finished gathers the rows' answers only for the calculation asked last.
 */
#include "ui/answers_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "pages/design_questions.h"
#include "pages/details_texts.h"
#include "platform/qt/text_qt.h"
#include "ui/answer_row.h"

namespace zelta::ui {

namespace {

// The answers' rows by name, in the order of pages::kDesignQuestions.
constexpr std::array<const char*, pages::kDesignQuestions.size()> kRowNames = {
    "longestSegment", "highestResistance", "mostSensors"};

// The question an answer is kept for: the calculation and what else it depends on.
std::string Key(int calculation, const std::string& rest) {
    // For calculation 7 and rest "abc" the key is "7\nabc"; a new calculation number changes every
    // key, so every row searches again.
    return std::to_string(calculation) + '\n' + rest;
}

}  // namespace

// Each row takes the grid row equal to rows_.size() at its creation, so rows 0, 1 and 2 follow
// kRowNames.
AnswersPanel::AnswersPanel(qt::ErrorDisplay showError, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(qt::ToQString(pages::kAnswersSection));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* grid = new QGridLayout();
    // Column 1 holds the values and takes the spare width.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    for (const char* name : kRowNames) {
        rows_.push_back(
            new AnswerRow(QString::fromLatin1(name), grid, static_cast<int>(rows_.size()), showError));
    }
}

void AnswersPanel::Ask(const AnswersRequest& request) {
    // Set before the rows so Finished compares against the request just made.
    calculation_ = request.calculation;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const pages::DesignQuestion question = pages::kDesignQuestions[i];
        const pages::DesignAsk ask = pages::AskOf(question, request.design);
        const std::string key = Key(request.calculation, ask.key);
        // A question answered without a search shows its line at once and drops any search the row
        // had.
        if (ask.instead) {
            rows_[i]->Show({ask.label, *ask.instead}, key);
            continue;
        }
        // The search and its line, made on the search's thread.
        rows_[i]->Search(ask.label, key,
                         [question, design = request.design, before = beforeSearch_](
                             const pages::DesignProgress& progress, std::stop_token cancelled) {
                             // The closure holds copies of the question, design and hook taken
                             // now, so it reads nothing of the panel on the job's thread, and a
                             // hook set later affects only later searches.
                             if (before) {
                                 before(std::move(cancelled));
                             }
                             // Seek stops once progress returns false, that is once the job is
                             // cancelled.
                             const pages::DesignLine ended = pages::Seek(question, design, progress);
                             return WorkedAnswer{ended.line, ended.finished};
                         });
    }
}

void AnswersPanel::Cancel() {
    for (AnswerRow* row : rows_) {
        row->Cancel();
    }
}

std::vector<pages::SheetLine> AnswersPanel::Finished(int calculation) const {
    std::vector<pages::SheetLine> lines;
    // An answer for any other calculation gives an empty list.
    if (calculation != calculation_) {
        return lines;
    }
    for (const AnswerRow* row : rows_) {
        // Rows not finished are skipped, so the list can be shorter than the questions and its
        // index does not name a question.
        if (const auto line = row->Finished()) {
            lines.push_back(*line);
        }
    }
    return lines;
}

}  // namespace zelta::ui
