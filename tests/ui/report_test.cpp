// The report made in the window (Отчёт… in the context menus, Ctrl+P): the fields asked for in its box, then
// saved as PDF through Qt's file dialog, and read back with pdftotext as a reviewer's tools read it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "tests/support/gui_test.h"
#include "ui/details_window.h"
#include "ui/file_choice.h"
#include "ui/form1.h"
#include "ui/report_dialog.h"

namespace zelta::ui {
namespace {

struct Fields {
    QString object, line, author;
};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file dialog starts in the test's own folder, not in whatever folder the tests run from.
        ASSERT_TRUE(folder.isValid());
        RememberFolderOf(folder.filePath(QStringLiteral("report.pdf")));
        test::UseSeparators(test::kCommaBlank);
        form = std::make_unique<TForm1>(test::Services(QStringLiteral("ui_tests")));
        QApplication::setActiveWindow(form.get());
    }

    // Ctrl+P on the page in front; the report's box is given the fields and answered with `button`, the file
    // dialog with `path`. Tells the fields the box showed.
    Fields MakeReport(const Fields& typed, const char* button, const QString& path = {}) {
        Fields shown;
        QTimer poll;
        poll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            } else if (modal && modal->objectName() == QStringLiteral("ReportDialog")) {
                const auto field = [modal](const char* name) {
                    return modal->findChild<QLineEdit*>(QString::fromLatin1(name));
                };
                shown = {field("ReportObject")->text(), field("ReportLine")->text(),
                         field("ReportAuthor")->text()};
                field("ReportObject")->setText(typed.object);
                field("ReportLine")->setText(typed.line);
                field("ReportAuthor")->setText(typed.author);
                QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromLatin1(button)),
                                  Qt::LeftButton);
            } else if (modal && modal->inherits("QPrintDialog")) {
                static_cast<QDialog*>(modal)->reject();
                printDialogShown = true;
            }
        });
        poll.start();
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form->TabSheet->currentWidget(), Qt::Key_P, Qt::ControlModifier);
        poll.stop();
        return shown;
    }

    // The PDF's text as pdftotext reads it, its white space run together.
    static QString PdfText(const QString& path) {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(reader.waitForFinished(-1));
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    }

    static bool HavePdfText() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }

    std::unique_ptr<TForm1> form;
    QTemporaryDir folder;
    bool printDialogShown = false;
};

// The chain's report holds what a reviewer checks: the fields, the inputs, the verdict as the page shows it,
// every sensor's voltage, V0 and the design answers the details found.
TEST_F(ReportTest, AChainsReportSavedAsPdfHoldsTheInputsTheVerdictAndEveryVoltage) {
    if (!HavePdfText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    form->TabSheet->setCurrentWidget(form->TabSheet2);
    for (const auto& [length, kind] : {std::pair{"500", 2}, std::pair{"200", 1}}) {
        form->Edit2->setText(QString::fromLatin1(length));
        form->ComboBox5->SetItemIndex(kind);
        form->Button2->click();
    }
    form->Edit4->setText(QStringLiteral("10"));
    form->Button4->click();
    form->ShowDetails();
    QTRY_COMPARE(form->Details()->findChild<QLabel*>(QStringLiteral("highestResistance"))->text(),
                 QStringLiteral("29 Ом/км; при 30 Ом/км уже нельзя"));
    QTRY_COMPARE(form->Details()->findChild<QLabel*>(QStringLiteral("longestSegment"))->text(),
                 QStringLiteral("4020,76 м; при 4020,77 м уже нельзя"));

    const QString path = folder.filePath(QStringLiteral("line"));  // the dialog adds .pdf
    MakeReport({QStringLiteral("Цех <5>"), QStringLiteral("Линия \"2\""), QStringLiteral("Иванов И. И.")},
               "ReportSavePdf", path);
    const QString text = PdfText(path + QStringLiteral(".pdf"));
    // The fields, the inputs, the result line, each sensor's voltage and currents and each segment's loss (a
    // row's kind may wrap in its cell), V0 and the answers found.
    const char* const expected[] = {
        "Объект Цех <5>",
        "Линия Линия \"2\"",
        "Составил Иванов И. И.",
        "Сопротивление кабеля 10 Ом/км",
        "1 500 ЛИВ",
        "2 200 ЛИФ-С-11",
        "Данный вариант подключения допустим",
        "ЛИВ 10,8 0,46296296 0,662963 6,62963",
        " 10 0,2 0,2 0,8000002",
        "Напряжение питания V0 17,42963 В",
        "Наибольшая длина участка L2 4020,76 м; при 4020,77 м уже нельзя",
        "Наибольшее сопротивление кабеля 29 Ом/км; при 30 Ом/км уже нельзя",
    };
    for (const char* figure : expected) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(figure))) << figure << "\nin: " << text.toStdString();
    }

    // The fields are offered again the next time.
    const Fields shown = MakeReport({}, "ReportPrint");
    EXPECT_EQ(shown.object, QStringLiteral("Цех <5>"));
    EXPECT_EQ(shown.author, QStringLiteral("Иванов И. И."));
    EXPECT_TRUE(printDialogShown);
}

TEST_F(ReportTest, AStarsReportSavedAsPdfHoldsTheCountsAndTheLengthAsThePageShowsIt) {
    if (!HavePdfText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    form->ComboBox1->SetItemIndex(7);
    form->Edit1->setText(QStringLiteral("20"));
    form->Button1->click();
    const QString path = folder.filePath(QStringLiteral("star.pdf"));
    MakeReport({QStringLiteral("Склад"), {}, {}}, "ReportSavePdf", path);
    const QString text = PdfText(path);
    for (const char* expected :
         {"Объект Склад", "ЛИР-С-11 3 7", "ЛИФ-С-11 2 0", "Сопротивление кабеля 20 Ом/км",
          "Максимальная длина кабеля (Lmax) составит 250,12 м", "Суммарная мощность датчиков 21 Вт",
          "Наибольшая длина кабеля 250,11906 м"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\nin: " << text.toStdString();
    }
}

// With nothing calculated on the page in front there is nothing to report.
TEST_F(ReportTest, NothingCalculatedIsAnInputError) {
    const test::SeenBox seen = test::RunAndReadBox(
        [this] { QTest::keyClick(form->TabSheet->currentWidget(), Qt::Key_P, Qt::ControlModifier); });
    EXPECT_EQ(seen.text, QStringLiteral("Ошибка ввода данных"));
}

}  // namespace
}  // namespace zelta::ui
