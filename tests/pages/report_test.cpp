#include "pages/report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pages/chain_list.h"
#include "pages/design_questions.h"
#include "pages/details.h"
#include "pages/star_page.h"
#include "report_samples.h"

namespace zelta::pages {

// Failures show a line as it reads.
void PrintTo(const SheetLine& line, std::ostream* out) {
    *out << line.label << ": " << line.value;
}

namespace {

const NumberSeparators kCommaBlank{",", " "};

// The figures a reader sees are the calculation's own, written as zelta7-calc writes them: 500 m of ЛИВ then
// 200 m of ЛИФ at 10 Ω/km, V0 17.42963 V.
TEST(ChainSheet, ShowsTheStoredFiguresFromTheUnitOutwardsWithTheLowestVoltageMarked) {
    ChainList list;
    list.Add("500", "ЛИВ");
    list.Add("200", "ЛИФ-С-11");
    ChainDetails details;
    list.Calculate("10", kCommaBlank, &details);
    const DetailsSheet sheet = ChainSheet(details, kCommaBlank);
    ASSERT_EQ(sheet.rows.size(), 2u);
    // Each segment loses the difference of the voltages at its ends: 17.42963 - 10.8 and 10.8 - 10.
    EXPECT_EQ(sheet.rows[0],
              (SheetRow{{"1", "500", "ЛИВ", "10,8", "0,46296296", "0,662963", "6,62963"}, false}));
    EXPECT_EQ(sheet.rows[1], (SheetRow{{"2", "200", "ЛИФ-С-11", "10", "0,2", "0,2", "0,8000002"}, true}));
    EXPECT_EQ(sheet.lines, (std::vector<SheetLine>{{"Напряжение на дальнем конце", "10 В"},
                                                   {"Напряжение питания V0", "17,42963 В"},
                                                   {"Запас до 30 В", "12,57037 В"},
                                                   {"Ток от блока питания", "0,662963 А"},
                                                   {"Запас до 2 А", "1,3370371 А"},
                                                   {"Проходов расчёта", "1"}}));
}

TEST(StarSheet, ShowsTheStepsAndTheLengthOnlyWhenOneWasFound) {
    StarDetails details;
    CalculateStarPage({"7", "0", "0", "0"}, "10", kCommaBlank, &details);
    const DetailsSheet found = StarSheet(details, OutcomeKind::kResult, kCommaBlank);
    EXPECT_EQ(found.lines, (std::vector<SheetLine>{{"Суммарная мощность датчиков", "21 Вт"},
                                                   {"Напряжение на дальнем конце", "11 В"},
                                                   {"Ток в кабеле", "1,9090909 А"},
                                                   {"Шагов по 1 В", "1"},
                                                   {"Наибольшая длина кабеля", "500,23813 м"}}));
    EXPECT_EQ(StarSheet(details, OutcomeKind::kRefusal, kCommaBlank).lines.size(), 4u);
}

// Each design answer reads as the details show it, whichever way the search ended.
TEST(DesignAnswerLines, ReadTheAnswerItsEndsTheFailureOrTheCancelledSearch) {
    using Length = DesignResult<LongestSegmentAnswer>;
    const auto length = [](LengthAnswer kind, int centimetres) {
        return Length{Finish::kAnswered, {kind, centimetres, centimetres + 1, 0.0f, 0.0f}, {}};
    };
    EXPECT_EQ(LongestSegmentLine(3, length(LengthAnswer::kLength, 123456), kCommaBlank),
              (SheetLine{"Наибольшая длина участка L3", "1234,56 м; при 1234,57 м уже нельзя"}));
    EXPECT_EQ(LongestSegmentLine(1, length(LengthAnswer::kNone, 0), kCommaBlank).value,
              "нет: нельзя даже при 0 м");
    EXPECT_EQ(LongestSegmentLine(1, length(LengthAnswer::kAny, 0), kCommaBlank).value, "любая, до 100 км");
    const Length failed{
        Finish::kFailed, {}, {OutcomeKind::kError, "Floating point overflow", {Reason::kArithmetic}}};
    EXPECT_EQ(LongestSegmentLine(1, failed, kCommaBlank).value, "Floating point overflow");
    EXPECT_EQ(LongestSegmentLine(1, Length{Finish::kCancelled, {}, {}}, kCommaBlank).value,
              "не найдено: поиск прерван");

    const DesignResult<HighestResistanceAnswer> resistance{
        Finish::kAnswered, {ResistanceAnswer::kResistance, 1065, 1066, 0.0f}, {}};
    EXPECT_EQ(HighestResistanceLine(resistance),
              (SheetLine{"Наибольшее сопротивление кабеля", "1065 Ом/км; при 1066 Ом/км уже нельзя"}));

    const ChainRow sensor{"100", "ЛИВ"};
    const DesignResult<MostSensorsAnswer> seven{Finish::kAnswered, {CountAnswer::kCount, 7, 8, 0.0f}, {}};
    EXPECT_EQ(MostSensorsLine(sensor, seven),
              (SheetLine{"Наибольшее число датчиков ЛИВ через 100 м", "7; 8-й уже нельзя"}));
    const DesignResult<MostSensorsAnswer> hundred{
        Finish::kAnswered, {CountAnswer::kCount, 100, std::nullopt, 0.0f}, {}};
    EXPECT_EQ(MostSensorsLine(sensor, hundred).value, "100");
    EXPECT_EQ(
        MostSensorsLine(sensor, {Finish::kAnswered, {CountAnswer::kNone, 0, std::nullopt, 0.0f}, {}}).value,
        "нет: нельзя даже один");
}

// A line shown before its answer is found, or instead of one the details do not ask for, carries the label
// the answer will have; with no spacing typed the label names the kind alone.
TEST(DesignAnswerLines, LabelTheAnswersNotYetFoundOrNotAsked) {
    EXPECT_EQ(LongestSegmentLabel(4), "Наибольшая длина участка L4");
    EXPECT_EQ(MostSensorsLabel({"100", "ЛИВ"}), "Наибольшее число датчиков ЛИВ через 100 м");
    EXPECT_EQ(MostSensorsLabel({"", "ЛИЗ"}), "Наибольшее число датчиков ЛИЗ");
    EXPECT_EQ(RowNotInChainText(5), "не ищется: в рассчитанной цепочке нет строки 5");
}

// The details seek the longest length only of a row the calculated chain has, and the most sensors only with
// a spacing typed; each question is kept under what its answer depends on.
TEST(DesignQuestions, AreSoughtOnlyWhereTheyHaveAnAnswerAndKeptByWhatTheyDependOn) {
    DesignRequest request{{{"500", "ЛИВ"}, {"200", "ЛИФ-С-11"}}, "10", kCommaBlank, 2, {"100", "ЛИВ"}};
    const auto ask = [&request](DesignQuestion question) { return AskOf(question, request); };
    EXPECT_EQ(ask(DesignQuestion::kLongestSegment).label, "Наибольшая длина участка L2");
    EXPECT_EQ(ask(DesignQuestion::kLongestSegment).key, "2");
    EXPECT_EQ(ask(DesignQuestion::kHighestResistance).label, "Наибольшее сопротивление кабеля");
    EXPECT_EQ(ask(DesignQuestion::kMostSensors).key, "100\nЛИВ");
    for (const DesignQuestion question : kDesignQuestions) {
        EXPECT_EQ(ask(question).instead, std::nullopt);
    }
    for (const int row : {0, 3}) {
        request.currentRow = row;
        EXPECT_EQ(ask(DesignQuestion::kLongestSegment).instead, RowNotInChainText(row));
    }
    request.sensor.length.clear();
    EXPECT_EQ(ask(DesignQuestion::kMostSensors).label, "Наибольшее число датчиков ЛИВ");
    EXPECT_EQ(ask(DesignQuestion::kMostSensors).instead, "не ищется: в поле длины ничего не введено");
}

// A search ends in the line its answer reads, or, stopped, in the cancelled one.
TEST(DesignQuestions, EndInTheLineTheAnswerReads) {
    const DesignRequest request{{{"500", "ЛИВ"}, {"200", "ЛИФ-С-11"}}, "10", kCommaBlank, 2, {"100", "ЛИВ"}};
    const DesignLine longest = Seek(DesignQuestion::kLongestSegment, request, {});
    EXPECT_EQ(longest.line.value, "4020,76 м; при 4020,77 м уже нельзя");
    EXPECT_TRUE(longest.finished);
    const DesignLine resistance = Seek(DesignQuestion::kHighestResistance, request, {});
    EXPECT_EQ(resistance.line,
              (SheetLine{"Наибольшее сопротивление кабеля", "29 Ом/км; при 30 Ом/км уже нельзя"}));
    const DesignLine stopped =
        Seek(DesignQuestion::kHighestResistance, request, [](double) { return false; });
    EXPECT_EQ(stopped.line.value, "не найдено: поиск прерван");
    EXPECT_FALSE(stopped.finished);
}

// Only a verdict stored figures: an error ended the calculation before they were complete.
TEST(HasFigures, OnlyAResultOrARefusal) {
    EXPECT_TRUE(HasFigures(OutcomeKind::kResult));
    EXPECT_TRUE(HasFigures(OutcomeKind::kRefusal));
    EXPECT_FALSE(HasFigures(OutcomeKind::kInputError));
    EXPECT_FALSE(HasFigures(OutcomeKind::kError));
}

// Whatever the user typed into the fields and the rows shows as text: nothing of it becomes markup, and the
// document fetches nothing from outside itself and runs nothing.
TEST(ReportHtml, ShowsTypedMarkupAsTextAndStandsAlone) {
    for (const std::string& html : {test::StarReportSample(), test::ChainReportSample()}) {
        EXPECT_EQ(html.find("<script"), std::string::npos);
        EXPECT_EQ(html.find("<img src=x"), std::string::npos);
        EXPECT_NE(html.find("Цех &lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
        EXPECT_NE(html.find("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
        EXPECT_EQ(html.find("http"), std::string::npos);  // no address outside it
        std::size_t source = 0;
        while ((source = html.find("src=\"", source)) != std::string::npos) {
            source += 5;
            EXPECT_EQ(html.compare(source, 5, "data:"), 0);  // every picture embedded
        }
    }
    const std::string chain = test::ChainReportSample();
    EXPECT_NE(chain.find("&lt;b&gt;&quot;12&quot;"),
              std::string::npos);  // a pasted length in the rows' table
    EXPECT_NE(chain.find(">Данный вариант подключения допустим<"), std::string::npos);
    EXPECT_NE(chain.find(">17,42963 В<"), std::string::npos);
    const std::string star = test::StarReportSample();
    EXPECT_NE(star.find(">Максимальная длина кабеля (Lmax) составит  500,24 м<"), std::string::npos);
}

TEST(HtmlEscaped, EscapesEveryCharacterMarkupMeansAndReplacesBytesThatAreNoUtf8) {
    EXPECT_EQ(HtmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
    EXPECT_EQ(HtmlEscaped("\xFF"), "\uFFFD");
}

}  // namespace
}  // namespace zelta::pages
