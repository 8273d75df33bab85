/*
 * Builds one top-level window that stacks a bold title, a read-only table, a form of label and
 * value lines and the answers panel. ShowNothingYet and ShowSheet replace all of it at each call:
 * the title is set, the table is rebuilt from the sheet's headers and rows, the lines are emptied
 * and refilled, and the answers panel is shown only when asked for. Closing the window cancels the
 * panel's work before the window closes.
 */
#include "ui/details_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pages/details_texts.h"
#include "platform/qt/text_qt.h"
#include "ui/answers_panel.h"

namespace zelta::ui {

namespace {

// Takes the font by value and returns a bold copy, so the widget's own font is left unchanged.
QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// Selectable by mouse, so a figure can be copied, but it cannot be edited.
QLabel* Selectable(const std::string& text) {
    auto* label = new QLabel(qt::ToQString(text));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// Qt::Window makes it a window with its own frame while `owner` still owns it, so it is deleted
// with the calculator.
DetailsWindow::DetailsWindow(const qt::ErrorDisplay& showError, QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("Details"));
    setWindowTitle(qt::ToQString(pages::kDetailsCaption));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel();
    title_->setObjectName(QStringLiteral("DetailsTitle"));
    title_->setFont(Bold(title_->font()));
    title_->setWordWrap(true);
    layout->addWidget(title_);
    table_ = new QTableWidget();
    table_->setObjectName(QStringLiteral("DetailsTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // A stretch of 1 gives the table all the spare height as the window grows.
    layout->addWidget(table_, 1);
    lines_ = new QWidget();
    lines_->setObjectName(QStringLiteral("DetailsLines"));
    linesLayout_ = new QFormLayout(lines_);
    linesLayout_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lines_);
    answers_ = new AnswersPanel(showError, this);
    layout->addWidget(answers_);
    layout->addStretch(0);
    resize(860, 560);
}

void DetailsWindow::ShowNothingYet() {
    title_->setText(qt::ToQString(pages::kNoCalculationYet));
    table_->hide();
    // An empty list only clears the lines left by the last sheet.
    ShowLines({});
    answers_->hide();
}

void DetailsWindow::ShowSheet(const pages::DetailsSheet& sheet, bool withAnswers) {
    title_->setText(qt::ToQString(sheet.title));
    ShowTable(sheet);
    ShowLines(sheet.lines);
    answers_->setVisible(withAnswers);
}

// The chain's table from the unit outwards; the row of the lowest voltage in bold, with the note after it.
void DetailsWindow::ShowTable(const pages::DetailsSheet& sheet) {
    // A sheet without headers hides the table, which is still rebuilt with one column for the
    // note.
    table_->setVisible(!sheet.headers.empty());
    const int columns = static_cast<int>(sheet.headers.size());
    table_->clear();
    // One extra column at the end holds the lowest-voltage note and has an empty header: 3 headers
    // give 4 columns.
    table_->setColumnCount(columns + 1);
    table_->setRowCount(static_cast<int>(sheet.rows.size()));
    QStringList headers;
    for (const std::string& header : sheet.headers) {
        headers << qt::ToQString(header);
    }
    table_->setHorizontalHeaderLabels(headers << QString());
    for (int row = 0; row < table_->rowCount(); ++row) {
        const pages::SheetRow& cells = sheet.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < columns; ++column) {
            auto* item =
                new QTableWidgetItem(qt::ToQString(cells.cells.at(static_cast<std::size_t>(column))));
            if (cells.lowest) {
                item->setFont(Bold(table_->font()));
            }
            table_->setItem(row, column, item);
        }
        if (cells.lowest) {
            auto* note = new QTableWidgetItem(qt::ToQString(pages::kLowestVoltageNote));
            note->setFont(Bold(table_->font()));
            table_->setItem(row, columns, note);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
}

void DetailsWindow::ShowLines(const std::vector<pages::SheetLine>& lines) {
    // removeRow deletes each row's labels as well, so no old line is left behind.
    while (linesLayout_->rowCount() > 0) {
        linesLayout_->removeRow(0);
    }
    for (const pages::SheetLine& line : lines) {
        linesLayout_->addRow(Selectable(line.label), Selectable(line.value));
    }
}

void DetailsWindow::closeEvent(QCloseEvent* event) {
    // Cancelled first, while the window is still open, so no search goes on behind a closed
    // window.
    answers_->Cancel();
    QWidget::closeEvent(event);
}

}  // namespace zelta::ui
