// The window and its error boxes under a real window manager (openbox on a virtual X server, started by
// under_window_manager.sh): the frame the manager draws is counted in, so the window's outer frame covers
// exactly the designed 945 x 854 at 308, 116 and a box's outer frame sits in the middle of the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/qt/message_boxes.h"
#include "platform/qt/window_frame.h"
#include "tests/support/gui_test.h"
#include "ui/form1.h"

namespace zelta::ui {
namespace {

constexpr int kFrameWaitMs = 5000;

QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

std::string Describe(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " +
           std::to_string(rect.x()) + "," + std::to_string(rect.y());
}

TEST(UnderAWindowManager, TheWindowsOuterFrameIsTheDesignedOne) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by under_window_manager.sh";
    TForm1 form(test::Services());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect designed(308, 116, 945, 854);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() == designed; }, kFrameWaitMs))
        << Describe(form.frameGeometry());
    // The manager really framed the window, and the area inside is what its frame leaves.
    const QMargins frame = FrameOf(form);
    EXPECT_FALSE(frame.isNull());
    EXPECT_EQ(form.size(), designed.size().shrunkBy(frame));
    EXPECT_EQ(form.TabSheet->geometry(), QRect(8, 8, 921, 801));
}

// A window the system starts maximised keeps that state once the manager's frame becomes known; only a
// window in its normal state is placed by its designed outer frame.
TEST(UnderAWindowManager, AMaximisedStartStaysMaximised) {
    TForm1 form(test::Services());
    form.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.findChild<QObject*>(QString::fromLatin1(qt::kFrameWatchName)) == nullptr; },
        kFrameWaitMs));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() == screen; }, kFrameWaitMs))
        << Describe(form.frameGeometry());
    EXPECT_TRUE(form.isMaximized());
}

TEST(UnderAWindowManager, AnErrorBoxIsCentredByItsOuterFrame) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect outer;
    QMargins frame;
    bool centred = false;
    // Polled until the box is up, so it is always read and closed: no box is left open.
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        poll.stop();
        // Centred within a pixel: an odd difference of sizes has no middle pixel.
        centred = QTest::qWaitFor(
            [&] {
                const QPoint offset = box->frameGeometry().center() - screen.center();
                return !FrameOf(*box).isNull() && std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
            },
            kFrameWaitMs);
        outer = box->frameGeometry();
        frame = FrameOf(*box);
        box->done(0);
    });
    poll.start();
    qt::ShowInputError(QStringLiteral("Ошибка ввода данных"));
    EXPECT_TRUE(centred) << Describe(outer) << " on a screen of " << Describe(screen);
    EXPECT_GT(frame.top(), frame.bottom());  // a caption bar: the frame is not the same all round
}

}  // namespace
}  // namespace zelta::ui
