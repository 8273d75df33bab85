/*
 * Runs the whole Qt program through Run, with its own argv[0] and a callback that receives the
 * shown form. The tests check ErrorText's full-stop rule, the exit code, the base font and the "C"
 * numeric locale. They also check the error box that a failing handler or an exception escaping
 * start-up shows. Modal boxes block, so they are read from inside the event loop through QTimer
 * calls.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <clocale>
#include <cstring>
#include <stdexcept>

#include "app/application.h"
#include "core/errors.h"
#include "platform/qt/error_display.h"
#include "tests/support/gui_test.h"
#include "ui/form1.h"

namespace zelta::app {
namespace {

// Runs the program as its entry does, with a test's own argv[0].
int RunProgram(const std::function<void(ui::TForm1&)>& afterShow) {
    // There is no folder or full stop in "app_tests", so the program's title, and so every box
    // caption checked below, is "app_tests".
    char name[] = "app_tests";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return Run(argc, argv, afterShow);
}

// '.' is code 46. '!' (33), ')' (41), the quote (39) and the blank (32) lie below it and keep
// their end; '/' (47) and '7' (55) lie above it and gain a full stop. The Cyrillic ending's last
// byte is above 127.
TEST(ErrorText, AppendsAFullStopAfterACharacterAboveTheFullStopOnly) {
    struct Case {
        std::string message;
        const char* shown;
    } const cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"ends in a full stop.", "ends in a full stop."},
        {"ends in a bang!", "ends in a bang!"},
        {"(ends in a parenthesis)", "(ends in a parenthesis)"},
        {"ends in a quote'", "ends in a quote'"},
        {"ends in a blank ", "ends in a blank "},
        {"ends in a slash/", "ends in a slash/."},
        {"ends in 7", "ends in 7."},
        {"по-русски", "по-русски."},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qt::ErrorText(Exception(c.message)).toStdString(), c.shown) << c.message;
    }
    // An exception that is not the program's own Exception gets empty text.
    EXPECT_EQ(qt::ErrorText(std::runtime_error("not ours")).toStdString(), "");
}

TEST(Run, ReturnsZeroWhenTheWindowIsClosedAndLeavesNumbersToOurCode) {
    bool shown = false;
    bool inBaseFont = false;
    std::string numeric;
    const int code = RunProgram([&](ui::TForm1& form) {
        shown = form.isVisible();
        inBaseFont = QApplication::font() == ui::BaseFont() && form.font() == ui::BaseFont();
        numeric = std::setlocale(LC_NUMERIC, nullptr);
        // Closing from a zero-delay timer lets the event loop start first, so Run returns through
        // it with 0.
        QTimer::singleShot(0, &form, &QWidget::close);
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(inBaseFont);  // the error boxes are written as the window is
    EXPECT_EQ(numeric, "C");
}

TEST(Run, ShowsAHandlersErrorTitledWithTheProgramsNameAndGoesOn) {
    test::SeenBox seen;
    bool usable = false;
    const int code = RunProgram([&](ui::TForm1& form) {
        // The clicks run from a queued call inside the event loop, where the modal box can open
        // and be read.
        QTimer::singleShot(0, &form, [&] {
            form.Edit1->setText(QStringLiteral("0"));
            form.ComboBox1->SetItemIndex(1);
            seen = test::RunAndReadBox([&] { form.Button1->click(); });
            // After the box is dismissed the window must still be shown with its button enabled:
            // an error in a handler does not end the program.
            usable = form.isVisible() && form.Button1->isEnabled();
            form.close();
        });
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, QStringLiteral("app_tests"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(usable);
}

TEST(Run, ShowsAnErrorThatEscapesStartUpAndStillReturnsZero) {
    for (const bool ours : {true, false}) {
        test::SeenBox seen;
        const int code = RunProgram([&](ui::TForm1&) {
            // The box opens after the window is gone; read it from the event loop it runs.
            auto* poll = new QTimer(qApp);
            QObject::connect(poll, &QTimer::timeout, [&seen, poll] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    seen.shown = true;
                    seen.caption = box->windowTitle();
                    seen.text = box->text();
                    box->buttons().first()->click();
                    poll->stop();
                }
            });
            poll->start(5);
            if (ours) {
                throw EOverflow();
            }
            throw std::logic_error("foreign");
        });
        EXPECT_EQ(code, 0);
        ASSERT_TRUE(seen.shown) << ours;
        EXPECT_EQ(seen.caption, QStringLiteral("app_tests"));
        // The foreign exception still opens a box with the same caption, but its text is empty.
        EXPECT_EQ(seen.text, ours ? QStringLiteral("Floating point overflow.") : QString());
    }
}

}  // namespace
}  // namespace zelta::app
