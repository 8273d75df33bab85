// The window in a user's hands: the grid's current row, its cells and its scrolling, the buttons and fields
// under the keyboard, the page tabs under the mouse, and the colours the pages show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>

#include "core/core.h"
#include "platform/qt/widgets.h"
#include "tests/support/gui_test.h"
#include "ui/form1.h"

namespace zelta::ui {
namespace {

class WindowUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseSeparators(test::kCommaBlank);
        NewWindow();
    }

    // Starts again from a new window, as after a restart.
    void NewWindow() {
        form.reset();
        form = std::make_unique<TForm1>(test::Services(QStringLiteral("ui_tests")));
        grid = form->StringGrid1;
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void ShowChainPage() {
        QTest::mouseClick(form->TabSheet->tabBar(), Qt::LeftButton, {},
                          form->TabSheet->tabBar()->tabRect(1).center());
        ASSERT_EQ(form->TabSheet->currentWidget(), form->TabSheet2);
    }

    // Adds rows with "Добавить" until there are n, each with the length given (its row number by default).
    void AddRowsUpTo(int n, const QString& length = QString()) {
        while (form->Chain().RowCount() < n) {
            form->Edit2->setText(length.isEmpty() ? QString::number(form->Chain().RowCount() + 1) : length);
            QTest::mouseClick(form->Button2, Qt::LeftButton);
        }
    }

    void ClickRemove() { QTest::mouseClick(form->Button3, Qt::LeftButton); }

    // Adds rows one by one up to n, then removes them down to one, checking after every click.
    void AddAndRemoveRows(int n, const std::function<void(const std::string& when)>& check) {
        for (int row = 1; row <= n; ++row) {
            AddRowsUpTo(row);
            check("after adding row " + std::to_string(row));
        }
        while (form->Chain().RowCount() > 1) {
            ClickRemove();
            EXPECT_EQ(grid->Row(), form->Chain().RowCount());
            check("after removing down to " + std::to_string(form->Chain().RowCount()));
        }
    }

    // The body row a grid row number stands for, as the view counts it.
    static int ViewRow(int row) { return row - 1; }

    // The current row is the one selected row, and it is painted in the selection colour.
    void ExpectCurrentRowAloneHighlighted(const std::string& when) const {
        SCOPED_TRACE(when);
        const int current = grid->Row();
        QList<int> selected;
        for (const QModelIndex& index : grid->selectionModel()->selectedRows()) {
            selected << index.row() + 1;
        }
        EXPECT_EQ(selected, QList<int>{current});
        const QRect cell = grid->visualRect(grid->model()->index(ViewRow(current), 0));
        ASSERT_TRUE(grid->viewport()->rect().intersects(cell));
        const QImage shown = grid->viewport()->grab().toImage();
        // Column 0 holds at most three digits at its left; its right end shows the row's background, in the
        // selection colour (a focused grid shades it by a step).
        const QColor background(shown.pixel(cell.right() - 3, cell.center().y()));
        const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
        EXPECT_NEAR(background.red(), highlight.red(), 2);
        EXPECT_NEAR(background.green(), highlight.green(), 2);
        EXPECT_NEAR(background.blue(), highlight.blue(), 2);
    }

    // The first body row shown starts right under the header, and the current row is shown whole.
    void ExpectWholeRowsShown(const std::string& when) const {
        SCOPED_TRACE(when);
        const int first = grid->rowAt(0);
        ASSERT_GE(first, 0);
        EXPECT_EQ(grid->rowViewportPosition(first), 0) << "first row shown: " << first + 1;
        const QRect current = grid->visualRect(grid->model()->index(ViewRow(grid->Row()), 0));
        EXPECT_GE(current.top(), 0);
        EXPECT_LE(current.bottom(), grid->viewport()->height() - 1) << "current row " << grid->Row();
    }

    std::unique_ptr<TForm1> form;
    qt::TStringGrid* grid = nullptr;
};

// ---- The grid ----

TEST_F(WindowUseTest, GridHighlightsTheCurrentRowAfterEveryAddAndRemove) {
    ShowChainPage();
    AddAndRemoveRows(10, [this](const std::string& when) { ExpectCurrentRowAloneHighlighted(when); });
    AddRowsUpTo(100);
    ClickRemove();
    EXPECT_EQ(grid->Row(), 99);
    ExpectCurrentRowAloneHighlighted("after removing row 100");
}

TEST_F(WindowUseTest, GridHighlightsTheCurrentRowAfterEveryMoveByKeyOrMouse) {
    ShowChainPage();
    AddRowsUpTo(8);
    grid->setFocus(Qt::TabFocusReason);
    const QKeyCombination moves[] = {Qt::Key_Up,       Qt::CTRL | Qt::Key_Home, Qt::Key_Down,
                                     Qt::Key_PageDown, Qt::CTRL | Qt::Key_End,  Qt::Key_PageUp};
    for (const QKeyCombination move : moves) {
        QTest::keyClick(grid, move.key(), move.keyboardModifiers());
        const std::string name = "after " + QKeySequence(move).toString().toStdString();
        ExpectCurrentRowAloneHighlighted(name);
        ExpectWholeRowsShown(name);
    }

    const auto clickRow = [this](int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = grid->visualRect(grid->model()->index(ViewRow(row), 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    clickRow(3);
    EXPECT_EQ(grid->Row(), 3);
    ExpectCurrentRowAloneHighlighted("after a click on row 3");
    clickRow(2);
    EXPECT_EQ(grid->Row(), 2);
    ExpectCurrentRowAloneHighlighted("after a click on row 2");
    clickRow(2, Qt::ControlModifier);  // Ctrl+click does not take the selection off the current row
    EXPECT_EQ(grid->Row(), 2);
    ExpectCurrentRowAloneHighlighted("after a Ctrl+click on row 2");

    // A click below the last row selects nothing and keeps the current row.
    NewWindow();
    ShowChainPage();
    AddRowsUpTo(2);
    const QRect last = grid->visualRect(grid->model()->index(ViewRow(3), 0));
    const QPoint below(last.center().x(), last.bottom() + 3);
    ASSERT_LT(below.y(), grid->viewport()->height());
    ASSERT_EQ(grid->indexAt(below), QModelIndex());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(grid->Row(), 2);
    ExpectCurrentRowAloneHighlighted("after a click below the last row");
}

// A number or length wider than its column is cut at the column's edge: the cell shows exactly the pixels
// the same text shows in a column wide enough for it, up to the edge.
TEST_F(WindowUseTest, GridCellsClipTheirTextAtTheEdgeWithoutAnEllipsis) {
    ShowChainPage();
    const QString longLength = QStringLiteral("1234567890123,5");
    AddRowsUpTo(99);
    AddRowsUpTo(100, longLength);
    ASSERT_EQ(grid->Cell(0, 100), QStringLiteral("100"));
    ASSERT_EQ(grid->Cell(1, 100), longLength);
    grid->clearSelection();  // the text is compared, not the highlight

    for (const int column : {0, 1}) {
        SCOPED_TRACE("column " + std::to_string(column));
        const int width = grid->ColWidth(column);
        QRect cell = grid->visualRect(grid->model()->index(ViewRow(100), column));
        cell.setWidth(cell.width() - 1);  // the grid line at the cell's right edge
        const QImage cut = grid->viewport()->grab(cell).toImage();
        grid->SetColWidth(column, 400);
        const QImage whole = grid->viewport()->grab(cell).toImage();
        grid->SetColWidth(column, width);
        EXPECT_EQ(cut, whole);
    }
}

TEST_F(WindowUseTest, GridScrollsByWholeRowsAndShowsTheCurrentRowWhole) {
    ShowChainPage();
    AddAndRemoveRows(12, [this](const std::string& when) { ExpectWholeRowsShown(when); });

    AddRowsUpTo(12);
    grid->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 11; ++step) {
        QTest::keyClick(grid, Qt::Key_Up);
        ExpectWholeRowsShown("row " + std::to_string(grid->Row()) + " reached with Up");
    }
    // The wheel and the scroll bar step through the rows; each step starts at a whole row.
    for (const int notches : {-1, -1, -3, 2, -10, 10}) {
        const QPoint at = grid->viewport()->rect().center();
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        const int first = grid->rowAt(0);
        EXPECT_EQ(grid->rowViewportPosition(first), 0) << "after " << notches << " notches";
    }
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(grid->rowViewportPosition(grid->rowAt(0)), 0) << "at the end of the scroll bar";
    const QRect lastRow = grid->visualRect(grid->model()->index(ViewRow(12), 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(lastRow)) << "the last row is shown whole";
}

// ---- Keyboard ----

TEST_F(WindowUseTest, ReturnAndKeypadEnterPressTheFocusedButton) {
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } const presses[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.key == Qt::Key_Return ? "Return" : "keypad Enter");
        NewWindow();
        const auto pressOn = [&](QWidget* button) {
            button->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(QApplication::focusWidget(), button);
            QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
        };

        // "Рассчитать" with no sensors: the input error box.
        const test::SeenBox seen = test::RunAndReadBox([&] { pressOn(form->Button1); });
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, QStringLiteral("Ошибка ввода данных"));
        // The headless platform hands no window the activation back when a box closes; a desktop does.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

        ShowChainPage();
        form->Edit2->setText(QStringLiteral("100"));
        pressOn(form->Button2);
        pressOn(form->Button2);
        EXPECT_EQ(form->Chain().RowCount(), 2);
        pressOn(form->Button3);
        EXPECT_EQ(form->Chain().RowCount(), 1);
        pressOn(form->Button4);
        EXPECT_EQ(form->Label12->Caption(), QStringLiteral("Данный вариант подключения допустим"));
    }
}

// In all three fields Ctrl+H is a backspace, and every other Ctrl chord changes nothing.
TEST_F(WindowUseTest, ControlChordsChangeNothingButCtrlHDeletesLikeBackspace) {
    struct Chord {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
        int cursor;            // where the cursor stands in "1234"
        const char* expected;  // the field's text afterwards
    } const chords[] = {
        {Qt::Key_H, Qt::ControlModifier, "Ctrl+H", 4, "123"},
        {Qt::Key_H, Qt::ControlModifier, "Ctrl+H inside", 2, "134"},
        {Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+H", 4, "123"},
        {Qt::Key_H, Qt::ControlModifier, "Ctrl+H at the start", 0, "1234"},
        {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace", 4, "1234"},
        {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete", 0, "1234"},
        {Qt::Key_K, Qt::ControlModifier, "Ctrl+K", 0, "1234"},
        {Qt::Key_U, Qt::ControlModifier, "Ctrl+U", 4, "1234"},
        {Qt::Key_W, Qt::ControlModifier, "Ctrl+W", 4, "1234"},
        {Qt::Key_M, Qt::ControlModifier, "Ctrl+M", 4, "1234"},
        {Qt::Key_I, Qt::ControlModifier, "Ctrl+I", 4, "1234"},
        {Qt::Key_BracketLeft, Qt::ControlModifier, "Ctrl+[", 4, "1234"},
        {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-", 4, "1234"},
        {Qt::Key_5, Qt::ControlModifier, "Ctrl+5", 4, "1234"},
        {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Return", 4, "1234"},
    };
    for (const auto& [field, name] : {std::pair{form->Edit1, "Edit1"}, std::pair{form->Edit2, "Edit2"},
                                      std::pair{form->Edit4, "Edit4"}}) {
        form->TabSheet->setCurrentWidget(field == form->Edit1 ? form->v1 : form->TabSheet2);
        for (const Chord& chord : chords) {
            SCOPED_TRACE(std::string(chord.name) + " in " + name);
            field->setText(QStringLiteral("1234"));
            field->setFocus();
            field->setCursorPosition(chord.cursor);
            QTest::keyClick(field, chord.key, chord.modifiers);
            EXPECT_EQ(field->text().toStdString(), chord.expected);
        }
    }
}

// ---- Page tabs and colours ----

// A click on a tab leaves the focus on the page control, as at start-up: a Space that follows turns no
// button.
TEST_F(WindowUseTest, AClickOnATabLeavesTheFocusOnThePageControl) {
    QTabBar* tabs = form->TabSheet->tabBar();
    EXPECT_EQ(QApplication::focusWidget(), tabs);  // at start-up

    ShowChainPage();
    form->Edit2->setText(QStringLiteral("5"));
    QTest::mouseClick(form->Button2, Qt::LeftButton);  // "Добавить" is the control last used on the page
    ASSERT_EQ(form->Chain().RowCount(), 1);
    ASSERT_EQ(QApplication::focusWidget(), form->Button2);

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(form->TabSheet->currentWidget(), form->TabSheet2);
    EXPECT_EQ(QApplication::focusWidget(), tabs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form->Chain().RowCount(), 1);
}

// Both pages show the button face the window shows around them.
TEST_F(WindowUseTest, PagesShowTheWindowsButtonFaceColour) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QImage window = form->grab().toImage();
    EXPECT_EQ(QColor(window.pixel(3, 3)), face);  // left of the page control
    for (QWidget* page : {form->v1, form->TabSheet2}) {
        form->TabSheet->setCurrentWidget(page);
        // Blank places on each page, as the window shows them: a corner and the space right of the result
        // lines.
        const QImage shown = form->grab().toImage();
        for (const QPoint& blank : {QPoint(4, 4), QPoint(page->width() - 20, 700)}) {
            EXPECT_EQ(QColor(shown.pixel(page->mapTo(form.get(), blank))), face)
                << blank.x() << "," << blank.y();
        }
    }
}

}  // namespace
}  // namespace zelta::ui
