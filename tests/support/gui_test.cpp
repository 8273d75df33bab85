/*
 * Lets window tests choose number separators and read modal message boxes. Services gives the
 * window a lambda that reads one shared record, which UseSeparators overwrites, so windows built
 * earlier see the change. RunAndReadBox polls for the active modal box while the action runs,
 * records and dismisses the first one, and forces shut any box still open two seconds later.
 */
#include "tests/support/gui_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace zelta::test {

namespace {
NumberSeparators& TestSeparators() {
    // This is set from the system on first use only. After that, only UseSeparators changes it.
    static NumberSeparators separators = qt::ReadSystemSeparators();
    return separators;
}
}  // namespace

qt::WindowServices Services(const QString& errorBoxCaption) {
    // The lambda copies the record at each call rather than now, so a later UseSeparators reaches
    // this window.
    return {errorBoxCaption.isEmpty() ? qt::ErrorDisplay() : qt::BoxErrorDisplay(errorBoxCaption),
            [] { return TestSeparators(); }};
}

SeenBox RunAndReadBox(const std::function<void()>& action, Dismiss how) {
    SeenBox seen;
    QElapsedTimer sinceShown;
    QTimer poll;
    poll.setInterval(2);
    // The timer ticks only while the action spins the event loop, as a modal box's own loop does.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        if (!seen.shown) {
            seen.shown = true;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.modal = box->isModal();
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen.textWidth = label->width();
            }
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
            }
            seen.frame = box->frameGeometry();
            seen.screen = box->screen()->availableGeometry();
            // The first button counts as OK. On a box without buttons, ClickOk does nothing and
            // the fallback closes it.
            QAbstractButton* ok = box->buttons().isEmpty() ? nullptr : box->buttons().first();
            if (ok) {
                seen.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            }
            sinceShown.start();
            switch (how) {
                case Dismiss::ClickOk:
                    if (ok) {
                        QTest::mouseClick(ok, Qt::LeftButton);
                    }
                    break;
                case Dismiss::Enter:
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                case Dismiss::Escape:
                    QTest::keyClick(box, Qt::Key_Escape);
                    break;
            }
            seen.closed = !box->isVisible();
        } else if (sinceShown.elapsed() > 2000) {
            box->done(0);  // never leave a test hanging on a box that would not close
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

void UseSeparators(const NumberSeparators& separators) {
    TestSeparators() = separators;
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
}

}  // namespace zelta::test
