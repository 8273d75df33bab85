#pragma once
// The window of details, "Подробности расчёта": the figures behind the verdict of the page in front. A
// window of its own beside the calculator, not modal; the calculator owns it and tells it what to show.

#include <QWidget>

#include "pages/details.h"
#include "platform/qt/error_display.h"

class QFormLayout;
class QLabel;
class QTableWidget;

namespace zelta::ui {

class AnswersPanel;

class DetailsWindow : public QWidget {
public:
    DetailsWindow(const qt::ErrorDisplay& showError, QWidget* owner);

    // Before the page's first calculation.
    void ShowNothingYet();
    // A calculation's sheet: the chain's table, if it has one, then its figures. The answers are shown with a
    // chain's sheet alone.
    void ShowSheet(const pages::DetailsSheet& sheet, bool withAnswers);

    AnswersPanel* Answers() const { return answers_; }
    QTableWidget* Table() const { return table_; }

protected:
    // Closing stops the searches; they start again when the window is shown again.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTable(const pages::DetailsSheet& sheet);
    void ShowLines(const std::vector<pages::SheetLine>& lines);

    QLabel* title_;
    QTableWidget* table_;
    QWidget* lines_;
    QFormLayout* linesLayout_;
    AnswersPanel* answers_;
};

}  // namespace zelta::ui
