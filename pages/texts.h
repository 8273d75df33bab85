#pragma once
// Every text the two pages show of their own, in UTF-8. The window, the web page and zelta7-calc take them
// from here; tests and the manual page write some out again as what the user must see, and the diagrams'
// lettering is part of their artwork.

#include <string_view>

namespace zelta::pages {

// The box a page shows itself when the user's input cannot be worked with.
inline constexpr std::string_view kInputErrorText = "Ошибка ввода данных";

// The star page's result line: a refusal, or the longest cable between the prefix (ending in two blanks) and
// the unit.
inline constexpr std::string_view kPowerExceededText =
    "Допустимая мощность превышена! Уменьшите количество датчиков или увеличьте сечение кабеля";
inline constexpr std::string_view kLengthPrefix = "Максимальная длина кабеля (Lmax) составит  ";
inline constexpr std::string_view kLengthSuffix = " м";

// The chain page's verdicts; the refusal's full stop is part of it.
inline constexpr std::string_view kChainRefusedText =
    "Недопустимый вариант подключения! Уменьшите длину кабеля или увеличьте его сечение.";
inline constexpr std::string_view kChainAcceptedText = "Данный вариант подключения допустим";

// The label before a count selector: the prefix and the sensor kind's short name.
inline constexpr std::string_view kCountLabelPrefix = "Кол-во датчиков ";

// The label before the length field names the segment the next row will describe: "L", its number, "=".
inline constexpr std::string_view kSegmentPrefix = "L";
inline constexpr std::string_view kSegmentSuffix = "=";

// The window, its pages and the controls with fixed texts.
inline constexpr std::string_view kWindowCaption = "ZELTA-7_power";
inline constexpr std::string_view kStarPageCaption = "Вариант1";
inline constexpr std::string_view kChainPageCaption = "Вриант2";
inline constexpr std::string_view kResistanceLabel = "Сопротивление кабеля";
inline constexpr std::string_view kStarResistanceUnit = "Ом/км";
inline constexpr std::string_view kChainResistanceUnit = ", Ом/км";
inline constexpr std::string_view kLengthUnit = ", м";
inline constexpr std::string_view kStarCalculateCaption = "Рассчитать";
inline constexpr std::string_view kChainCalculateCaption = "Расcчитать";  // its fourth letter is a Latin "c"
inline constexpr std::string_view kAddCaption = "Добавить";
inline constexpr std::string_view kRemoveCaption = "Удалить";
inline constexpr std::string_view kInitialResistance = "10";

// The chain page's commands for rows in and out of files and the clipboard (the grid's context menu).
inline constexpr std::string_view kOpenRowsCaption = "Открыть…";
inline constexpr std::string_view kSaveRowsCaption = "Сохранить как…";
inline constexpr std::string_view kCopyRowsCaption = "Копировать строки";
inline constexpr std::string_view kPasteRowsCaption = "Вставить строки";
// The file choosers' filters, and what a file that cannot be read or written is answered with; the file's
// name follows.
inline constexpr std::string_view kCsvFilesFilter = "Таблицы CSV (*.csv)";
inline constexpr std::string_view kAllFilesFilter = "Все файлы (*)";
inline constexpr std::string_view kRowsFileExtension = "csv";
inline constexpr std::string_view kCannotOpenText = "Не удалось открыть файл ";
inline constexpr std::string_view kCannotSaveText = "Не удалось сохранить файл ";
// The web page's own: the name a saved file is offered under, before the extension above; the box its menu's
// paste opens (a page reads the clipboard only in a paste the user makes, unless it asks for leave, which
// this one never does, so it offers a place to paste into); the cancel button of that box and of the
// window's and the page's other boxes; and the button that opens the grid's menu where there is no right
// button, in the layout for a phone.
inline constexpr std::string_view kSavedRowsFileStem = "chain";
inline constexpr std::string_view kPasteRowsPrompt =
    "Вставьте сюда строки таблицы: Ctrl+V или долгое нажатие и «Вставить».";
inline constexpr std::string_view kCancelCaption = "Отмена";
inline constexpr std::string_view kRowsMenuCaption = "Строки";

// The design answers' result lines of zelta7-calc (the details write theirs from details_texts.h): a prefix,
// the answer, its unit, and after an answer found the supply voltage V0 it takes between kSupplyVoltagePrefix
// and kVoltageSuffix.
// A segment is named as the length field's label names it, kSegmentPrefix and its number ("L3").
inline constexpr std::string_view kSupplyVoltagePrefix = ", напряжение питания V0 ";
inline constexpr std::string_view kVoltageSuffix = " В";
// The longest segment: its length (with kLengthSuffix), the refusal even at 0 m, or no limit up to the
// longest length tried.
inline constexpr std::string_view kLongestSegmentPrefix = "Максимальная длина участка ";
inline constexpr std::string_view kLongestSegmentInfix = " составит  ";
inline constexpr std::string_view kSegmentRefusedPrefix =
    "Недопустимый вариант подключения даже при нулевой длине участка ";
inline constexpr std::string_view kSegmentUnlimitedPrefix = "Подключение допустимо при любой длине участка ";
inline constexpr std::string_view kSegmentUnlimitedInfix = " до  ";
// The highest resistance: the resistance (with kResistanceSuffix), the refusal even at 0, or no limit up to
// the highest resistance tried.
inline constexpr std::string_view kHighestResistancePrefix = "Максимальное сопротивление кабеля составит  ";
inline constexpr std::string_view kResistanceSuffix = " Ом/км";
inline constexpr std::string_view kResistanceRefusedText =
    "Недопустимый вариант подключения даже при нулевом сопротивлении кабеля";
inline constexpr std::string_view kResistanceUnlimitedPrefix =
    "Подключение допустимо при любом сопротивлении кабеля до  ";
// The most sensors of one kind, named by its short name: their count, or the refusal of even one.
inline constexpr std::string_view kMostSensorsPrefix = "Максимальное количество датчиков ";
inline constexpr std::string_view kMostSensorsInfix = " составит  ";
inline constexpr std::string_view kOneSensorRefusedPrefix =
    "Недопустимый вариант подключения даже для одного датчика ";
// The split of a route: the fewest units (their sections follow in a table), or the refusal naming the row
// that no split from the route's start reaches.
inline constexpr std::string_view kSplitPrefix = "Наименьшее количество блоков составит  ";
inline constexpr std::string_view kSplitRefusedPrefix =
    "Недопустимый вариант подключения: ни при каком разбиении трассы не удаётся питать строку ";

// The chain grid's header row.
inline constexpr std::string_view kRowNumberHeader = "№";
inline constexpr std::string_view kLengthHeader = "Длина";
inline constexpr std::string_view kKindHeader = "Тип датчика";

}  // namespace zelta::pages
