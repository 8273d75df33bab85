// The chain page's longest answer, from the click on "Расcчитать" to the result line: a hundred ЛИВ on
// segments of 0 m take 2401 passes, each asking for the resistance and every row's length and kind again.
// Measured up to the result's text (the handler's whole work) and up to the result line being painted on the
// screen; and with every length and the resistance pasted at a field's full 32 767 characters, where each
// text must be converted once per calculation, not once per pass. The target is under 50 ms, and for the
// pasted texts well under a second, the moment a user takes the window for frozen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <vector>

#include "core/core.h"
#include "pages/texts.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/window_services.h"
#include "ui/form1.h"

namespace {

using zelta::ui::TForm1;

// Counts the paints of the chain page's result line.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
    int paints = 0;
};

// A field holds at most this many characters; a paste is cut there.
constexpr int kFieldLimit = 32767;

// The window on its chain page with the hundred rows that take the most passes, each length written as
// lengthText.
void ListLongestChain(TForm1& form, const QString& lengthText = QStringLiteral("0")) {
    form.TabSheet->setCurrentWidget(form.TabSheet2);
    form.ComboBox5->SetItemIndex(static_cast<int>(zelta::TSensorKind::skLiv));
    form.Edit2->setText(lengthText);
    for (int row = 0; row < zelta::MaxChainRows; ++row) {
        form.Button2->click();
    }
    QApplication::processEvents();
}

// Puts the result line back to empty and lets the window repaint, outside the timed part.
void ClearResult(TForm1& form) {
    form.Label12->SetCaption(QString());
    QApplication::processEvents();
}

bool Refused(const TForm1& form) {
    return form.Label12->Caption() == zelta::qt::ToQString(zelta::pages::kChainRefusedText);
}

// Times the click up to the result's text, on a result line emptied before each click; the chain must end
// in its refusal.
void TimeClicksToResultText(benchmark::State& state, TForm1& form) {
    for (auto _ : state) {
        state.PauseTiming();
        ClearResult(form);
        state.ResumeTiming();
        QTest::mouseClick(form.Button4, Qt::LeftButton);
    }
    if (form.Chain().RowCount() != zelta::MaxChainRows || !Refused(form)) {
        state.SkipWithError("the longest chain did not end in its refusal");
    }
}

void BM_ClickToResultText(benchmark::State& state) {
    TForm1 form(zelta::qt::WindowServices{{}, zelta::qt::ReadSystemSeparators});
    ListLongestChain(form);
    TimeClicksToResultText(state, form);
}

// The same chain with every length and the resistance at the field's full length.
void BM_ClickWithLongestPastedTexts(benchmark::State& state) {
    TForm1 form(zelta::qt::WindowServices{{}, zelta::qt::ReadSystemSeparators});
    ListLongestChain(form, QString(kFieldLimit, QLatin1Char('0')));
    form.Edit4->setText(QString(kFieldLimit - 2, QLatin1Char('0')) + QStringLiteral("10"));
    TimeClicksToResultText(state, form);
}

void BM_ClickToResultPainted(benchmark::State& state) {
    TForm1 form(zelta::qt::WindowServices{{}, zelta::qt::ReadSystemSeparators});
    ListLongestChain(form);
    const PaintCounter counter(*form.Label12);
    for (auto _ : state) {
        state.PauseTiming();
        ClearResult(form);
        const int before = counter.paints;
        state.ResumeTiming();
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        while (counter.paints == before) {
            QApplication::processEvents();
            if (waited.elapsed() > 5000) {
                state.SkipWithError("the result line was never painted");
                return;
            }
        }
    }
    if (!Refused(form)) {
        state.SkipWithError("the longest chain did not end in its refusal");
    }
}

// Repeated, with the fastest repetition reported besides the median: on a shared machine the fastest is the
// figure least disturbed by others' work.
double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// Each in milliseconds of real time, repeated.
void Register(const char* name, void (*benchmark)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, benchmark)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(7)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("fastest", Fastest);
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // as the program's shell leaves it
    Register("ChainClick/ToResultText", BM_ClickToResultText);
    Register("ChainClick/LongestPastedTexts", BM_ClickWithLongestPastedTexts);
    Register("ChainClick/ToResultPainted", BM_ClickToResultPainted);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
