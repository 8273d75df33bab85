// The chain page's rows in and out of files and the clipboard, driven through the real widgets: the grid's
// context menu, the shortcuts, Qt's own file dialog and a dropped file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "pages/rows_file.h"
#include "tests/support/gui_test.h"
#include "ui/form1.h"

namespace zelta::ui {
namespace {

using test::SeenBox;

class RowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseSeparators(test::kCommaBlank);
        form = std::make_unique<TForm1>(test::Services(QStringLiteral("ui_tests")));
        form->TabSheet->setCurrentWidget(form->TabSheet2);
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(folder.isValid());
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Runs action, answers the file dialog it opens with the path, and tells the folder the dialog showed.
    static QString AnswerFileDialog(const std::function<void()>& action, const QString& path) {
        QString shownFolder;
        QTimer poll;
        poll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shownFolder = dialog->directory().absolutePath();
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();  // as the Open or Save button does
            }
        });
        poll.start();
        action();
        poll.stop();
        return shownFolder;
    }

    // Ctrl and a letter on the grid, the window active again as after any box or dialog a user closed.
    void Chord(char key) {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form->StringGrid1, key + ('a' - 'A'), Qt::ControlModifier);
    }

    // What the window system sends on a right click or the menu key.
    void AskForContextMenu(QContextMenuEvent::Reason reason) {
        QWidget* viewport = form->StringGrid1->viewport();
        QContextMenuEvent event(reason, QPoint(20, 40), viewport->mapToGlobal(QPoint(20, 40)), {});
        QApplication::sendEvent(viewport, &event);
    }

    QList<QStringList> Rows() const {
        QList<QStringList> rows;
        for (int row = 1; row <= form->Chain().RowCount(); ++row) {
            rows << QStringList{form->StringGrid1->Cell(0, row), form->StringGrid1->Cell(1, row),
                                form->StringGrid1->Cell(2, row)};
        }
        return rows;
    }

    std::unique_ptr<TForm1> form;
    QTemporaryDir folder;
};

TEST_F(RowsTest, TheGridsContextMenuOffersTheFourCommandsWithTheirShortcuts) {
    AskForContextMenu(QContextMenuEvent::Mouse);
    QMenu* menu = form->RowsMenu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QStringList captions;
    QStringList keys;
    for (const QAction* action : menu->actions().mid(0, 4)) {  // the details' commands follow them
        captions << action->text();
        keys << action->shortcut().toString();
    }
    EXPECT_EQ(captions, (QStringList{"Открыть…", "Сохранить как…", "Копировать строки", "Вставить строки"}));
    EXPECT_EQ(keys, (QStringList{"Ctrl+O", "Ctrl+S", "Ctrl+C", "Ctrl+V"}));
    QApplication::clipboard()->setText(QStringLiteral("3\tliz"));
    menu->actions().at(3)->trigger();  // Вставить строки
    EXPECT_EQ(form->Chain().Rows(), (std::vector<pages::ChainRow>{{"3", "ЛИЗ"}}));
    menu->close();

    // The menu key opens it too.
    AskForContextMenu(QContextMenuEvent::Keyboard);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->close();
}

// Opening replaces the rows: the grid, its current row, the label and the length field are as if the rows
// had been added one by one; the resistance and the result line stay.
TEST_F(RowsTest, OpeningAFileListsItsRowsAsIfAddedOneByOne) {
    form->Edit4->setText(QStringLiteral("12"));
    form->Label12->SetCaption(QStringLiteral("before"));
    QApplication::clipboard()->setText(QStringLiteral("1\tliv"));
    Chord('V');  // a row already listed goes
    const QString path =
        Write(QStringLiteral("line.csv"),
              QByteArray("\xC4\xEB\xE8\xED\xE0, \xEC;\xD2\xE8\xEF \xE4\xE0\xF2\xF7\xE8\xEA\xE0\r\n"
                         "500;\xCB\xC8\xC2\r\n200,5;lif\r\n0;\xCB\xC8\xC7\r\n7;lir\r\n"));
    AnswerFileDialog([&] { Chord('O'); }, path);

    EXPECT_EQ(
        Rows(),
        (QList<QStringList>{
            {"1", "500", "ЛИВ"}, {"2", "200,5", "ЛИФ-С-11"}, {"3", "0", "ЛИЗ"}, {"4", "7", "ЛИР-С-11"}}));
    EXPECT_EQ(form->StringGrid1->RowCount(), 5);
    EXPECT_EQ(form->StringGrid1->Row(), 4);
    EXPECT_EQ(form->Label8->Caption(), QStringLiteral("L5="));
    EXPECT_EQ(form->Edit2->Text(), QStringLiteral("7"));
    EXPECT_EQ(form->ComboBox5->Text(), QStringLiteral("ЛИР-С-11"));
    EXPECT_EQ(form->Edit4->Text(), QStringLiteral("12"));
    EXPECT_EQ(form->Label12->Caption(), QStringLiteral("before"));

    // The next dialog starts in the folder the file came from.
    EXPECT_EQ(AnswerFileDialog([&] { form->OpenRows(); }, path), folder.path());
}

TEST_F(RowsTest, ARefusedFileOrPasteChangesNothingAndSaysWhere) {
    QApplication::clipboard()->setText(QStringLiteral("5\tliv"));
    Chord('V');
    const QList<QStringList> before = Rows();
    struct Case {
        QByteArray bytes;
        const char* shown;
    } const cases[] = {
        {"length,kind\n1,liv\n2,ЛИВ-2\n",
         "«bad.csv»: строка 3, столбец 2: «ЛИВ-2» - не тип датчика; возможны ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, "
         "lir, "
         "lif, liv, liz"},
        {QByteArray("length,kind\n") + QByteArray("1,liv\n").repeated(101),
         "«bad.csv»: строк вышло бы 101, а в цепочке их не больше 100"},
    };
    for (const Case& c : cases) {
        const QString path = Write(QStringLiteral("bad.csv"), c.bytes);
        const SeenBox seen = test::RunAndReadBox([&] { AnswerFileDialog([&] { form->OpenRows(); }, path); });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.caption, QStringLiteral("Error"));
        EXPECT_EQ(seen.text, QString::fromUtf8(c.shown));
        EXPECT_EQ(Rows(), before);
    }
    // A paste that would make 101 rows is refused whole.
    QApplication::clipboard()->setText(QString::fromUtf8(QByteArray("1\tliv\n").repeated(100)));
    const SeenBox seen = test::RunAndReadBox([&] { Chord('V'); });
    EXPECT_EQ(seen.text, QStringLiteral("строк вышло бы 101, а в цепочке их не больше 100"));
    EXPECT_EQ(Rows(), before);
}

TEST_F(RowsTest, SavingWritesAFileThatOpensToTheSameRows) {
    QApplication::clipboard()->setText(QStringLiteral("500\tЛИВ\n12,5\tlif\n"));
    Chord('V');
    const QString path = folder.filePath(QStringLiteral("saved"));  // the dialog adds .csv
    AnswerFileDialog([&] { Chord('S'); }, path);
    QFile saved(path + QStringLiteral(".csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(),
              QByteArray("\xEF\xBB\xBF") + "Длина, м;Тип датчика\r\n500;ЛИВ\r\n12,5;ЛИФ-С-11\r\n");

    const QList<QStringList> rows = Rows();
    form->Button3->click();
    form->OpenRowsFile(saved.fileName());
    EXPECT_EQ(Rows(), rows);
}

TEST_F(RowsTest, CopyingPutsTheRowsOnTheClipboardAsASpreadsheetTakesThem) {
    QApplication::clipboard()->setText(QStringLiteral("500\tЛИВ\n12,5\tlif\n"));
    Chord('V');
    Chord('V');  // pasting appends
    QApplication::clipboard()->clear();
    Chord('C');
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("500\tЛИВ\r\n12,5\tЛИФ-С-11\r\n500\tЛИВ\r\n12,5\tЛИФ-С-11\r\n"));
    EXPECT_EQ(form->Label8->Caption(), QStringLiteral("L5="));
}

// The chords belong to the rows only while the chain page is in front, and never to the number fields,
// where the typing filter makes them do nothing.
TEST_F(RowsTest, TheChordsActOnlyOnTheChainPageAndNotInItsFields) {
    QApplication::clipboard()->setText(QStringLiteral("500\tЛИВ"));
    form->TabSheet->setCurrentWidget(form->v1);
    QTest::keyClick(form->Button1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Chain().RowCount(), 0);

    form->TabSheet->setCurrentWidget(form->TabSheet2);
    form->Edit2->setFocus();
    QTest::keyClick(form->Edit2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Chain().RowCount(), 0);
    EXPECT_EQ(form->Edit2->Text(), QString());

    QTest::keyClick(form->Button2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Chain().RowCount(), 1);
}

TEST_F(RowsTest, AFileDroppedOnTheWindowIsOpened) {
    form->TabSheet->setCurrentWidget(form->v1);
    const QString path = Write(QStringLiteral("dropped.csv"), "length,kind\n42,liz\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(form->TabSheet->currentWidget(), form->TabSheet2);
    EXPECT_EQ(Rows(), (QList<QStringList>{{"1", "42", "ЛИЗ"}}));
}

}  // namespace
}  // namespace zelta::ui
