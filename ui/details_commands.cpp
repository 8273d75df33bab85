// The last calculation of the page in front in a window of details: opened from the result lines' and the
// grid's context menus or by Ctrl+D, it follows the pages as they calculate and come to the front, and asks
// the design answers for the chain as the grid, the kind chooser and the length field stand.

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include "pages/details.h"
#include "pages/details_texts.h"
#include "platform/qt/text_qt.h"
#include "ui/answers_panel.h"
#include "ui/details_window.h"
#include "ui/form1.h"

namespace zelta::ui {

// A command of the context menus, its chord shown there; the window's own shortcut does the work wherever the
// focus is.
TForm1::Command TForm1::NewCommand(std::string_view caption, Qt::Key key, std::function<void()> run) {
    const auto guarded = [this, run = std::move(run)] { qt::Guarded(services_.showError, run); };
    auto* action = new QAction(qt::ToQString(caption), this);
    const QKeySequence keys(Qt::CTRL | key);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, guarded);
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, guarded);
    return {action, shortcut};
}

void TForm1::SetUpDetailsCommands() {
    // On either page.
    const QList<QAction*> commands{
        NewCommand(pages::kDetailsCommandCaption, Qt::Key_D, [this] { ShowDetails(); }).action,
        NewCommand(pages::kReportCommandCaption, Qt::Key_P, [this] { MakeReport(); }).action};
    resultMenu_ = new QMenu(this);
    resultMenu_->addActions(commands);
    rowsMenu_->addSeparator();
    rowsMenu_->addActions(commands);
    for (qt::TLabel* resultLine : {Label7, Label12}) {
        resultLine->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(resultLine, &QWidget::customContextMenuRequested, this,
                [this, resultLine](const QPoint& at) { resultMenu_->popup(resultLine->mapToGlobal(at)); });
    }
    const auto follow = [this] { qt::Guarded(services_.showError, [this] { FollowInDetails(); }); };
    connect(TabSheet, &QTabWidget::currentChanged, this, follow);
    // Opening a file moves the current row once for every row it removes and adds, and typing changes the
    // length at every key: the answers are asked once, for the page as it stands when the changes are over,
    // rather than a search started and dropped for every step.
    askAnswers_ = new QTimer(this);
    askAnswers_->setSingleShot(true);
    askAnswers_->setInterval(0);
    connect(askAnswers_, &QTimer::timeout, this,
            [this] { qt::Guarded(services_.showError, [this] { AskAnswers(); }); });
    const auto ask = [this] { askAnswers_->start(); };
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, ask);
    connect(Edit2, &QLineEdit::textChanged, this, ask);
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, ask);
}

void TForm1::ShowDetails() {
    if (!details_) {
        details_ = new DetailsWindow(services_.showError, this);
    }
    details_->show();
    details_->raise();
    details_->activateWindow();
    FollowInDetails();
}

bool TForm1::ChainInFront() const {
    return TabSheet->currentWidget() == TabSheet2;
}

void TForm1::Remember(StarCalculation calculation) {
    if (pages::HasFigures(calculation.report.outcome.kind)) {
        starCalculation_ = std::move(calculation);
        FollowInDetails();
    }
}

void TForm1::Remember(ChainCalculation calculation) {
    if (pages::HasFigures(calculation.report.outcome.kind)) {
        calculation.number = ++chainCalculations_;
        chainCalculation_ = std::move(calculation);
        FollowInDetails();
    }
}

void TForm1::FollowInDetails() {
    if (!details_ || !details_->isVisible()) {
        return;
    }
    if (!ChainInFront() && starCalculation_) {
        const StarCalculation& star = *starCalculation_;
        details_->ShowSheet(pages::StarSheet(star.report.details, star.report.outcome.kind, star.separators),
                            false);
    } else if (ChainInFront() && chainCalculation_) {
        details_->ShowSheet(
            pages::ChainSheet(chainCalculation_->report.details, chainCalculation_->separators), true);
        AskAnswers();
    } else {
        details_->ShowNothingYet();
    }
}

// The answers follow the chain page: the row current in the grid, the kind chosen, the length typed.
void TForm1::AskAnswers() {
    askAnswers_->stop();  // asked now, for the page as it stands
    if (!details_ || !details_->isVisible() || !ChainInFront() || !chainCalculation_) {
        return;
    }
    const ChainCalculation& chain = *chainCalculation_;
    details_->Answers()->Ask({chain.number,
                              {chain.report.rows,
                               chain.report.resistance,
                               chain.separators,
                               StringGrid1->Row(),
                               {qt::ToStdString(Edit2->Text()), qt::ToStdString(ComboBox5->Text())}}});
}

// Closing the calculator closes its details too, which stops their searches: the program ends with its
// window.
void TForm1::closeEvent(QCloseEvent* event) {
    if (details_) {
        details_->close();
    }
    QWidget::closeEvent(event);
}

}  // namespace zelta::ui
