// The window of details, driven through the real widgets: opened from the context menus and by Ctrl+D, it
// follows the pages' calculations, marks the chain's lowest voltage and searches the design answers off the
// window's thread, each of which can be cancelled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>

#include "core/errors.h"
#include "tests/support/gui_test.h"
#include "ui/answers_panel.h"
#include "ui/details_window.h"
#include "ui/form1.h"

namespace zelta::ui {
namespace {

const QString kCancelled = QStringLiteral("не найдено: поиск прерван");
const QString kWorking = QStringLiteral("ищется…");

// Holds every search at its start until opened, or until that search is cancelled: a search cancelled here
// has certainly not finished on its own.
class Gate {
public:
    AnswersPanel::BeforeSearch Hold() {
        return [this](std::stop_token cancelled) {
            std::unique_lock lock(mutex_);
            opened_.wait(lock, cancelled, [this] { return open_; });
        };
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    ~Gate() { Open(); }

private:
    std::mutex mutex_;
    std::condition_variable_any opened_;
    bool open_ = false;
};

class DetailsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseSeparators(test::kCommaBlank);
        form = std::make_unique<TForm1>(test::Services(QStringLiteral("ui_tests")));
        QApplication::setActiveWindow(form.get());
    }

    // Ctrl+D on the page in front, the calculator's window active as a user leaves it.
    void OpenDetails() {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form->TabSheet->currentWidget(), Qt::Key_D, Qt::ControlModifier);
        ASSERT_NE(form->Details(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->Details()->isVisible(); }));
    }

    // The details opened before the chain is calculated, their searches held at the gate.
    void OpenDetailsHeldAt(Gate& gate) {
        form->TabSheet->setCurrentWidget(form->TabSheet2);
        OpenDetails();
        form->Details()->Answers()->SetBeforeSearch(gate.Hold());
    }

    void CalculateStar(int lir, int lif, const QString& resistance) {
        form->ComboBox1->SetItemIndex(lir);
        form->ComboBox2->SetItemIndex(lif);
        form->Edit1->setText(resistance);
        form->Button1->click();
    }

    // 500 m to a ЛИВ, then 200 m to a ЛИФ-С-11, row 2 current; the kind chooser on ЛИВ, 100 m typed.
    void ListChain() {
        form->TabSheet->setCurrentWidget(form->TabSheet2);
        for (const auto& [length, kind] : {std::pair{"500", 2}, std::pair{"200", 1}}) {
            form->Edit2->setText(QString::fromLatin1(length));
            form->ComboBox5->SetItemIndex(kind);
            form->Button2->click();
        }
        form->ComboBox5->SetItemIndex(2);
        form->Edit2->setText(QStringLiteral("100"));
    }

    void CalculateChain(const QString& resistance) {
        form->Edit4->setText(resistance);
        form->Button4->click();
    }

    QString Title() const {
        return form->Details()->findChild<QLabel*>(QStringLiteral("DetailsTitle"))->text();
    }

    QList<QStringList> Lines() const {
        const auto* layout = static_cast<QFormLayout*>(
            form->Details()->findChild<QWidget*>(QStringLiteral("DetailsLines"))->layout());
        QList<QStringList> lines;
        for (int row = 0; row < layout->rowCount(); ++row) {
            lines << QStringList{
                static_cast<QLabel*>(layout->itemAt(row, QFormLayout::LabelRole)->widget())->text(),
                static_cast<QLabel*>(layout->itemAt(row, QFormLayout::FieldRole)->widget())->text()};
        }
        return lines;
    }

    // An answer's label and value.
    QStringList Answer(const QString& name) const {
        return {form->Details()->findChild<QLabel*>(name + QStringLiteral("Label"))->text(),
                form->Details()->findChild<QLabel*>(name)->text()};
    }
    QString Value(const QString& name) const { return Answer(name).at(1); }

    Gate gate;  // outlives the window, whose searches it may hold
    std::unique_ptr<TForm1> form;
};

const QList<QStringList> kStarLength{{"Суммарная мощность датчиков", "21 Вт"},
                                     {"Напряжение на дальнем конце", "11 В"},
                                     {"Ток в кабеле", "1,9090909 А"},
                                     {"Шагов по 1 В", "1"},
                                     {"Наибольшая длина кабеля", "250,11906 м"}};

TEST_F(DetailsTest, TheStarsFiguresFollowEachCalculationAndThePageInFront) {
    OpenDetails();
    EXPECT_EQ(form->Details()->windowTitle(), QStringLiteral("Подробности расчёта"));
    EXPECT_EQ(Title(), QStringLiteral("Расчёта на этой странице ещё не было"));
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_FALSE(form->Details()->isModal());
    EXPECT_TRUE(form->Details()->isWindow());

    CalculateStar(7, 0, QStringLiteral("20"));
    EXPECT_EQ(Title(), QStringLiteral("Звезда: все датчики на дальнем конце кабеля"));
    EXPECT_EQ(Lines(), kStarLength);
    EXPECT_FALSE(form->Details()->Table()->isVisible());
    EXPECT_FALSE(form->Details()->Answers()->isVisible());

    // 120 W is refused: no length.
    CalculateStar(20, 30, QStringLiteral("20"));
    EXPECT_EQ(Lines(), (QList<QStringList>{{"Суммарная мощность датчиков", "120 Вт"},
                                           {"Напряжение на дальнем конце", "10 В"},
                                           {"Ток в кабеле", "12 А"},
                                           {"Шагов по 1 В", "0"}}));

    // An error leaves the result line as it was, and the details with it.
    CalculateStar(7, 0, QStringLiteral("20"));
    form->Edit1->setText(QString());
    EXPECT_TRUE(test::RunAndReadBox([this] { form->Button1->click(); }).shown);
    EXPECT_EQ(Lines(), kStarLength);

    form->TabSheet->setCurrentWidget(form->TabSheet2);
    EXPECT_EQ(Title(), QStringLiteral("Расчёта на этой странице ещё не было"));
    EXPECT_TRUE(Lines().isEmpty());
    form->TabSheet->setCurrentWidget(form->v1);
    EXPECT_EQ(Lines(), kStarLength);
}

// Both result lines and the grid offer the details and the report, with their chords.
TEST_F(DetailsTest, TheResultLinesAndTheGridOfferTheDetailsAndTheReport) {
    ListChain();
    CalculateChain(QStringLiteral("10"));
    QLabel* resultLine = form->Label12;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), resultLine->mapToGlobal(QPoint(5, 5)),
                            {});
    QApplication::sendEvent(resultLine, &event);
    QMenu* menu = form->ResultMenu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        captions << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    }
    EXPECT_EQ(captions, (QStringList{"Подробности расчёта… Ctrl+D", "Отчёт… Ctrl+P"}));
    menu->actions().at(0)->trigger();
    menu->close();
    ASSERT_NE(form->Details(), nullptr);
    EXPECT_TRUE(form->Details()->isVisible());
    EXPECT_EQ(Title(), QStringLiteral("Цепочка: датчики один за другим"));

    const QList<QAction*> rowsCommands = form->RowsMenu()->actions();
    ASSERT_EQ(rowsCommands.size(), 7);
    EXPECT_TRUE(rowsCommands.at(4)->isSeparator());
    EXPECT_EQ(rowsCommands.mid(5), menu->actions());
}

TEST_F(DetailsTest, TheChainRunsFromTheUnitOutwardsWithTheLowestVoltageMarked) {
    ListChain();
    CalculateChain(QStringLiteral("10"));
    OpenDetails();
    const QTableWidget* table = form->Details()->Table();
    EXPECT_TRUE(table->isVisible());
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column) {
        headers << table->horizontalHeaderItem(column)->text();
    }
    EXPECT_EQ(headers, (QStringList{"№", "Длина участка, м", "Тип датчика", "Напряжение на датчике, В",
                                    "Ток датчика, А", "Ток участка, А", "Потери на участке, В", ""}));
    const QList<QStringList> expected{
        {"1", "500", "ЛИВ", "10,8", "0,46296296", "0,662963", "6,62963", ""},
        {"2", "200", "ЛИФ-С-11", "10", "0,2", "0,2", "0,8000002", "наименьшее напряжение"}};
    ASSERT_EQ(table->rowCount(), 2);
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            cells << (item ? item->text() : QString());
            if (item) {
                EXPECT_EQ(item->font().bold(), row == 1) << "row " << row << " column " << column;
            }
        }
        EXPECT_EQ(cells, expected.at(row));
    }
    EXPECT_EQ(Lines(), (QList<QStringList>{{"Напряжение на дальнем конце", "10 В"},
                                           {"Напряжение питания V0", "17,42963 В"},
                                           {"Запас до 30 В", "12,57037 В"},
                                           {"Ток от блока питания", "0,662963 А"},
                                           {"Запас до 2 А", "1,3370371 А"},
                                           {"Проходов расчёта", "1"}}));
}

// The answers follow the chain page as it stands: the grid's current row, the kind and the length typed.
TEST_F(DetailsTest, TheDesignAnswersAreFoundForTheChainAsThePageStands) {
    ListChain();
    CalculateChain(QStringLiteral("10"));
    OpenDetails();
    EXPECT_TRUE(form->Details()->Answers()->isVisible());
    const QStringList longest{"Наибольшая длина участка L2", "4020,76 м; при 4020,77 м уже нельзя"};
    const QStringList highest{"Наибольшее сопротивление кабеля", "29 Ом/км; при 30 Ом/км уже нельзя"};
    const QStringList most{"Наибольшее число датчиков ЛИВ через 100 м", "6; 7-й уже нельзя"};
    QTRY_COMPARE(Answer(QStringLiteral("longestSegment")), longest);
    QTRY_COMPARE(Answer(QStringLiteral("highestResistance")), highest);
    QTRY_COMPARE(Answer(QStringLiteral("mostSensors")), most);
    EXPECT_FALSE(
        form->Details()->findChild<QProgressBar*>(QStringLiteral("mostSensorsProgress"))->isVisible());

    form->StringGrid1->SetRow(1);
    QTRY_COMPARE(Answer(QStringLiteral("longestSegment")),
                 (QStringList{"Наибольшая длина участка L1", "1448,04 м; при 1448,05 м уже нельзя"}));
    form->StringGrid1->SetRow(3);  // a body row the chain does not fill
    QTRY_COMPARE(
        Answer(QStringLiteral("longestSegment")),
        (QStringList{"Наибольшая длина участка L3", "не ищется: в рассчитанной цепочке нет строки 3"}));
    form->Edit2->clear();
    QTRY_COMPARE(Answer(QStringLiteral("mostSensors")),
                 (QStringList{"Наибольшее число датчиков ЛИВ", "не ищется: в поле длины ничего не введено"}));
    EXPECT_EQ(Answer(QStringLiteral("highestResistance")), highest);

    // A new calculation asks again.
    form->StringGrid1->SetRow(2);
    form->Edit2->setText(QStringLiteral("100"));
    CalculateChain(QStringLiteral("20"));
    QTRY_COMPARE(Value(QStringLiteral("longestSegment")),
                 QStringLiteral("1413,32 м; при 1413,33 м уже нельзя"));
    QTRY_COMPARE(Value(QStringLiteral("mostSensors")), QStringLiteral("4; 5-й уже нельзя"));
    QTRY_COMPARE(Answer(QStringLiteral("highestResistance")), highest);
}

TEST_F(DetailsTest, ACancelledSearchSaysSoWhileTheOthersGoOn) {
    ListChain();
    OpenDetailsHeldAt(gate);
    CalculateChain(QStringLiteral("10"));
    for (const char* name : {"longestSegment", "highestResistance", "mostSensors"}) {
        EXPECT_EQ(Value(QString::fromLatin1(name)), kWorking) << name;
        EXPECT_TRUE(
            form->Details()->findChild<QProgressBar*>(QString::fromLatin1(name) + "Progress")->isVisible());
    }
    auto* cancel = form->Details()->findChild<QPushButton*>(QStringLiteral("highestResistanceCancel"));
    ASSERT_TRUE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_COMPARE(Value(QStringLiteral("highestResistance")), kCancelled);
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(Value(QStringLiteral("longestSegment")), kWorking);

    gate.Open();
    QTRY_COMPARE(Value(QStringLiteral("longestSegment")),
                 QStringLiteral("4020,76 м; при 4020,77 м уже нельзя"));
    QTRY_COMPARE(Value(QStringLiteral("mostSensors")), QStringLiteral("6; 7-й уже нельзя"));
    EXPECT_EQ(Value(QStringLiteral("highestResistance")), kCancelled);

    // Asked again, the cancelled answer is searched for anew; the found ones are kept.
    OpenDetails();
    QTRY_COMPARE(Value(QStringLiteral("highestResistance")),
                 QStringLiteral("29 Ом/км; при 30 Ом/км уже нельзя"));
}

// A search that raises, which would be a fault below the window, is not taken for an answer: its line says
// what went wrong, and the error display shows it.
TEST_F(DetailsTest, ASearchThatRaisesIsShownAsTheErrorItIs) {
    ListChain();
    form->TabSheet->setCurrentWidget(form->TabSheet2);
    OpenDetails();
    std::atomic<bool> raised = false;
    form->Details()->Answers()->SetBeforeSearch([&raised](std::stop_token) {
        if (!raised.exchange(true)) {
            throw Exception("search broke");
        }
    });
    const QStringList names{"longestSegment", "highestResistance", "mostSensors"};
    const auto allEnded = [&] {
        return std::none_of(names.begin(), names.end(),
                            [&](const QString& name) { return Value(name) == kWorking; });
    };
    const test::SeenBox seen = test::RunAndReadBox([&] {
        CalculateChain(QStringLiteral("10"));
        EXPECT_TRUE(QTest::qWaitFor(allEnded));
    });
    EXPECT_EQ(seen.text, QStringLiteral("search broke."));
    EXPECT_EQ(
        std::count_if(names.begin(), names.end(),
                      [&](const QString& name) { return Value(name) == QStringLiteral("search broke."); }),
        1);
}

// The searches of an older calculation are cancelled: only the newer one's answers are shown.
TEST_F(DetailsTest, ANewerCalculationReplacesTheSearchesUnderWay) {
    ListChain();
    OpenDetailsHeldAt(gate);
    CalculateChain(QStringLiteral("10"));
    CalculateChain(QStringLiteral("20"));
    EXPECT_EQ(Value(QStringLiteral("longestSegment")), kWorking);
    gate.Open();
    QTRY_COMPARE(Value(QStringLiteral("longestSegment")),
                 QStringLiteral("1413,32 м; при 1413,33 м уже нельзя"));
    QTRY_COMPARE(Value(QStringLiteral("mostSensors")), QStringLiteral("4; 5-й уже нельзя"));
}

// Closing the details stops their searches; closing the calculator closes its details, and destroying it
// while searches run joins them.
TEST_F(DetailsTest, ClosingTheDetailsOrTheCalculatorStopsTheSearches) {
    ListChain();
    OpenDetailsHeldAt(gate);
    CalculateChain(QStringLiteral("10"));
    form->Details()->close();
    for (const char* name : {"longestSegment", "highestResistance", "mostSensors"}) {
        QTRY_COMPARE(Value(QString::fromLatin1(name)), kCancelled);
    }

    OpenDetails();
    EXPECT_EQ(Value(QStringLiteral("highestResistance")), kWorking);
    form->close();
    EXPECT_FALSE(form->Details()->isVisible());
    QTRY_COMPARE(Value(QStringLiteral("highestResistance")), kCancelled);

    form->ShowDetails();
    EXPECT_EQ(Value(QStringLiteral("highestResistance")), kWorking);
    form.reset();  // the gate stays shut: only the cancellation lets the searches end
}

// Shown again before the stopped searches have said so, the details search anew rather than end cancelled.
TEST_F(DetailsTest, DetailsShownAgainAtOnceFindTheAnswers) {
    ListChain();
    OpenDetailsHeldAt(gate);
    CalculateChain(QStringLiteral("10"));
    form->Details()->close();
    form->ShowDetails();
    gate.Open();
    QTRY_COMPARE(Value(QStringLiteral("longestSegment")),
                 QStringLiteral("4020,76 м; при 4020,77 м уже нельзя"));
    QTRY_COMPARE(Value(QStringLiteral("highestResistance")),
                 QStringLiteral("29 Ом/км; при 30 Ом/км уже нельзя"));
    QTRY_COMPARE(Value(QStringLiteral("mostSensors")), QStringLiteral("6; 7-й уже нельзя"));
}

}  // namespace
}  // namespace zelta::ui
