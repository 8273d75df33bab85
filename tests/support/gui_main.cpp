// The main of every test executable that drives widgets: one application object, headless.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "tests/support/gui_test.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    zelta::test::KeepProcessSettings();
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
