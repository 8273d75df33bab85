/*
 * Drives the error message boxes through RunAndReadBox, which runs a call that shows a box,
 * dismisses it the chosen way and reports what was seen: caption, icon, text, buttons, frame, text
 * width, and whether it was shown, modal and closed. Guarded is tested first with a display that
 * only records the exception's message, then through BoxErrorDisplay, which puts that message in a
 * box.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <stdexcept>

#include "platform/qt/error_display.h"
#include "platform/qt/message_boxes.h"
#include "tests/support/gui_test.h"

namespace zelta::qt {
namespace {

using test::Dismiss;
using test::RunAndReadBox;

TEST(InputErrorBox, ShowsTheTextUnchangedUnderErrorWithOneOkButton) {
    const auto seen = RunAndReadBox([] { ShowInputError(QStringLiteral("Ошибка ввода данных")); });
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.closed);
    EXPECT_EQ(seen.caption, QStringLiteral("Error"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, QStringLiteral("Ошибка ввода данных"));  // no full stop added
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

TEST(ErrorBoxes, EnterAndEscapeCloseThemLikeOk) {
    // Each of the three dismissals must close both the input box and a box with its own caption;
    // the Dismiss value is printed as an int to tell the cases apart.
    for (Dismiss how : {Dismiss::Enter, Dismiss::Escape, Dismiss::ClickOk}) {
        const auto input = RunAndReadBox([] { ShowInputError(QStringLiteral("x")); }, how);
        EXPECT_TRUE(input.shown && input.closed) << static_cast<int>(how);
        const auto error =
            RunAndReadBox([] { ShowErrorBox(QStringLiteral("t"), QStringLiteral("m.")); }, how);
        EXPECT_TRUE(error.shown && error.closed) << static_cast<int>(how);
        EXPECT_EQ(error.caption, QStringLiteral("t"));
        EXPECT_EQ(error.text, QStringLiteral("m."));
    }
}

TEST(ErrorBoxes, AreCentredOnTheScreenAndWrapAtHalfItsWidth) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Four hundred repeated words are wider than the screen, so the width check shows the box
    // wraps the text instead of growing; the centre may be off by at most two pixels.
    const QString longText = QStringLiteral("слово ").repeated(400);
    const auto seen = RunAndReadBox([&] { ShowInputError(longText); });
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.modal);
    EXPECT_LE(seen.textWidth, area.width() / 2);
    EXPECT_LE(std::abs(seen.frame.center().x() - area.center().x()), 2);
    EXPECT_LE(std::abs(seen.frame.center().y() - area.center().y()), 2);
}

TEST(Guarded, HandsTheErrorToTheDisplayAndNothingEscapes) {
    std::string shown = "none";
    const ErrorDisplay display = [&](const std::exception& error) { shown = error.what(); };

    Guarded(display, [] { throw EZeroDivide(); });
    EXPECT_EQ(shown, "Floating point division by zero");

    // Anything that is not one of our errors is shown as one of ours with an empty message.
    Guarded(display, [] { throw std::runtime_error("foreign"); });
    EXPECT_EQ(shown, "");
    Guarded(display, [] { throw 42; });
    EXPECT_EQ(shown, "");

    // Reset first, so an unchanged value shows that a call which throws nothing never reaches the
    // display.
    shown = "untouched";
    Guarded(display, [] {});
    EXPECT_EQ(shown, "untouched");

    // A display that itself fails, or none at all, does not let the error out either.
    Guarded([](const std::exception&) { throw std::runtime_error("display broke"); },
            [] { throw EOverflow(); });
    // An empty display has nothing to call, yet Guarded must still swallow the error.
    Guarded(ErrorDisplay(), [] { throw EOverflow(); });
}

TEST(BoxErrorDisplay, ShowsTheMessageWithItsFullStopTitledWithTheApplication) {
    const ErrorDisplay display = BoxErrorDisplay(QStringLiteral("zelta7-power"));
    const auto seen = RunAndReadBox([&] { Guarded(display, [] { throw EConvertError(""); }); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, QStringLiteral("zelta7-power"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // Unlike ShowInputError, this box adds a full stop to the message.
    EXPECT_EQ(seen.text, QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

}  // namespace
}  // namespace zelta::qt
