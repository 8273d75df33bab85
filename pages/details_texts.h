/*
 * Holds, as compile-time UTF-8 string views, every caption, label, table header, unit suffix and
 * method paragraph that the details view and the HTML report print. Several entries are aliases of
 * the pages' own texts, so a header or unit reads the same on the page, in the details and in the
 * report. Texts with {1} and {2} are patterns whose placeholders are filled where they are
 * formatted. Texts that begin with a space or "; " are meant to be appended straight after a
 * figure or an answer. The method paragraphs are listed in the order the report prints them.
 */
#pragma once
// The texts of a calculation's details, shown beside the pages and in the report, in UTF-8. Like the pages'
// own texts (pages/texts.h) they are Russian.

#include <string_view>

#include "pages/texts.h"

namespace zelta::pages {

// The window of details and the page's panel.
inline constexpr std::string_view kDetailsCaption = "Подробности расчёта";
// Titles of the details panel for each layout, worded to match kStarLayoutName and
// kChainLayoutName in the report.
inline constexpr std::string_view kStarDetailsTitle = "Звезда: все датчики на дальнем конце кабеля";
inline constexpr std::string_view kChainDetailsTitle = "Цепочка: датчики один за другим";
inline constexpr std::string_view kNoCalculationYet = "Расчёта на этой странице ещё не было";

// The star's figures.
inline constexpr std::string_view kTotalPowerLabel = "Суммарная мощность датчиков";
inline constexpr std::string_view kFarEndVoltageLabel = "Напряжение на дальнем конце";
inline constexpr std::string_view kStarCurrentLabel = "Ток в кабеле";
// Labels the count of the 1 V raises of the far-end voltage that kMethodStarSteps describes.
inline constexpr std::string_view kVoltStepsLabel = "Шагов по 1 В";
inline constexpr std::string_view kCableLengthLabel = "Наибольшая длина кабеля";

// The chain's table, from the unit outwards, and its figures.
inline constexpr std::string_view kRowHeader = kRowNumberHeader;
inline constexpr std::string_view kSegmentLengthHeader = "Длина участка, м";
inline constexpr std::string_view kSensorKindHeader = kKindHeader;
inline constexpr std::string_view kSensorVoltageHeader = "Напряжение на датчике, В";
inline constexpr std::string_view kSensorCurrentHeader = "Ток датчика, А";
inline constexpr std::string_view kSegmentCurrentHeader = "Ток участка, А";
inline constexpr std::string_view kVoltageLostHeader = "Потери на участке, В";
// Note for the chain row with the lowest sensor voltage.
inline constexpr std::string_view kLowestVoltageNote = "наименьшее напряжение";
inline constexpr std::string_view kSupplyVoltageLabel = "Напряжение питания V0";
// The margins are measured against the 30 V and 2 A limits that the method texts state; changing a
// limit in the calculation leaves these words stale.
inline constexpr std::string_view kSupplyMarginLabel = "Запас до 30 В";
inline constexpr std::string_view kUnitCurrentLabel = "Ток от блока питания";
inline constexpr std::string_view kCurrentMarginLabel = "Запас до 2 А";
inline constexpr std::string_view kPassesLabel = "Проходов расчёта";

// The design answers for the chain on the page.
inline constexpr std::string_view kLongestSegmentLabel = "Наибольшая длина участка L";
inline constexpr std::string_view kHighestResistanceLabel = "Наибольшее сопротивление кабеля";
// By its wording, {1} is filled with a sensor kind and {2} with a spacing in metres; the two texts
// below begin with "; " so they can be appended to this answer.
inline constexpr std::string_view kMostSensorsLabel = "Наибольшее число датчиков {1} через {2} м";
inline constexpr std::string_view kNotBeyondText = "; при {1} уже нельзя";
inline constexpr std::string_view kNextSensorRefusedText = "; {1}-й уже нельзя";
// Edge answers: the "no" texts say the check fails even at zero, and the "any" texts write their
// upper limit into the text itself, so a different limit needs the text changed as well.
inline constexpr std::string_view kNoLengthText = "нет: нельзя даже при 0 м";
inline constexpr std::string_view kAnyLengthText = "любая, до 100 км";
inline constexpr std::string_view kNoResistanceText = "нет: нельзя даже при 0 Ом/км";
inline constexpr std::string_view kAnyResistanceText = "любое, до 1 000 000 Ом/км";
inline constexpr std::string_view kNoSensorText = "нет: нельзя даже один";
// States of an answer whose search was cancelled or is still running.
inline constexpr std::string_view kCancelledText = "не найдено: поиск прерван";
inline constexpr std::string_view kWorkingText = "ищется…";
inline constexpr std::string_view kMostSensorsOfKindLabel = "Наибольшее число датчиков {1}";
// {1} is filled with a row number; this answer and the one below say why no search was made.
inline constexpr std::string_view kRowNotInChainText = "не ищется: в рассчитанной цепочке нет строки {1}";
inline constexpr std::string_view kNoSpacingText = "не ищется: в поле длины ничего не введено";

// The window's commands for the details and the report, in the result lines' and the chain grid's context
// menus, and the report's box: the fields, then saved as PDF or printed.
inline constexpr std::string_view kDetailsCommandCaption = "Подробности расчёта…";
inline constexpr std::string_view kReportCommandCaption = "Отчёт…";
inline constexpr std::string_view kReportDialogCaption = "Отчёт";
inline constexpr std::string_view kSavePdfCaption = "Сохранить PDF…";
inline constexpr std::string_view kPrintCaption = "Печать…";
inline constexpr std::string_view kSaveReportCaption = "Сохранить отчёт";
// The extension has no leading dot, unlike the pattern in the filter text.
inline constexpr std::string_view kPdfFilesFilter = "Документы PDF (*.pdf)";
inline constexpr std::string_view kPdfFileExtension = "pdf";
// The two commands are also Ctrl with these keys while a page is in front (capital Latin letters).
inline constexpr char kDetailsCommandKey = 'D';
inline constexpr char kReportCommandKey = 'P';

// Units after a figure.
inline constexpr std::string_view kVolts = kVoltageSuffix;
inline constexpr std::string_view kAmperes = " А";
inline constexpr std::string_view kWatts = " Вт";
inline constexpr std::string_view kMetres = kLengthSuffix;
inline constexpr std::string_view kOhmsPerKilometre = kResistanceSuffix;

// The report to hand in.
inline constexpr std::string_view kReportTitle = "Расчёт питания линии датчиков от блока ZELTA-7";
// One of the two layout names is printed under the report title as the paragraph of class layout.
inline constexpr std::string_view kStarLayoutName =
    "Схема «звезда»: все датчики на дальнем конце одного кабеля";
inline constexpr std::string_view kChainLayoutName =
    "Схема «цепочка»: датчики один за другим, каждый на своём участке кабеля";
inline constexpr std::string_view kObjectLabel = "Объект";
inline constexpr std::string_view kLineLabel = "Линия";
inline constexpr std::string_view kAuthorLabel = "Составил";
inline constexpr std::string_view kCheckedLabel = "Проверил";
inline constexpr std::string_view kSignatureLabel = "Подпись";
inline constexpr std::string_view kDateLabel = "Дата";
inline constexpr std::string_view kCalculatedAtLabel = "Дата и время расчёта";
inline constexpr std::string_view kDiagramSection = "Схема подключения";
inline constexpr std::string_view kInputsSection = "Исходные данные";
inline constexpr std::string_view kResultSection = "Результат";
inline constexpr std::string_view kFiguresSection = "Расчётные величины";
inline constexpr std::string_view kAnswersSection = "Проектные ответы";
inline constexpr std::string_view kMethodSection = "Методика и допущения";
inline constexpr std::string_view kSignaturesSection = "Подписи";
// Headers of the report's input tables; the chain's lengths appear as the user typed them, not as
// converted numbers.
inline constexpr std::string_view kCountHeader = "Количество";
inline constexpr std::string_view kPowerHeader = "Мощность одного датчика, Вт";
inline constexpr std::string_view kLengthAsTypedHeader = "Длина участка, м (как введена)";
inline constexpr std::string_view kUnitName = "ZELTA-7";

// The method and its assumptions, in the order the report lists them; the rated powers are written after the
// first from the catalogue.
inline constexpr std::string_view kMethodConstantPower =
    "Каждый датчик потребляет постоянную мощность; его ток равен мощности, делённой на напряжение на нём:";
inline constexpr std::string_view kMethodFarEnd =
    "Расчёт начинается с напряжения 10 В на самом дальнем датчике (на дальнем конце кабеля).";
// For the star, a far end that needed no step is checked against 30 V, one that did against 30,1
// V.
inline constexpr std::string_view kMethodStarSteps =
    "Если ток в кабеле больше 2 А, напряжение на дальнем конце повышается шагами по 1 В, пока ток не станет "
    "не больше 2 А. Наибольшая длина кабеля определяется по напряжению питания 30 В, если шагов не было, и "
    "30,1 В после них. Суммарная мощность датчиков больше 60 Вт недопустима.";
inline constexpr std::string_view kMethodChainSteps =
    "Напряжение на каждом датчике складывается из напряжения на следующем, более дальнем, и потерь на "
    "участке между ними. Если ток от блока питания больше 2 А, напряжение на дальнем датчике повышается "
    "шагами по 0,1 В и расчёт повторяется. Вариант допустим, если блоку питания нужно не больше 30 В.";
// Worked case: 50 Ω/km is 0.05 Ω/m, so a 10 m segment carrying 1 A loses 2 · 0.05 · 10 · 1 = 1 V.
inline constexpr std::string_view kMethodConductors =
    "Сопротивление кабеля задаётся в омах на километр провода; участок длиной ℓ м при сопротивлении r Ом/м и "
    "токе I теряет 2·r·ℓ·I В: ток идёт по двум проводам, туда и обратно.";
// Describes how figures are stored and printed; the text computes nothing, so it must be kept in
// step with the arithmetic by hand.
inline constexpr std::string_view kMethodArithmetic =
    "Все величины хранятся как 32-битные числа с плавающей точкой, каждое выражение вычисляется с 64-битной "
    "мантиссой; значения приведены наименьшим числом знаков, однозначно задающим хранимое число.";

}  // namespace zelta::pages
