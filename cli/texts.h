/*
 * Every Text pairs the English wording with the Russian one, English first as the usage strings of
 * the commands are also ordered. {1}, {2} and so on are filled in order by Fill from the list its
 * caller passes, and a Text without placeholders is taken as it stands through In. Several entries
 * are only fragments, such as a row's origin, a count range or what holds the rows, which are
 * filled first and then passed as one argument into a larger message. Those fragments are
 * therefore lower case and carry no full stop.
 */
#pragma once
// zelta7-calc's own texts in both its languages: its messages, the labels of --details and the frame of
// --help. The options' help stands in the options table, each command's usage in its entry; the result lines
// are the pages' (pages/texts.h), the same in both languages.

#include "cli/language.h"

namespace zelta::cli {

// What the messages are made of.
inline constexpr Text kQuotedText{"'{1}'", "«{1}»"};  // an option's value, an argument, a cell
// Fill(kOr, language) with no arguments gives the bare word that Listed puts before the last name
// of a list.
inline constexpr Text kOr{"or", "или"};
inline constexpr Text kAnd{"and", "и"};
// {1} is the fewest rows and {2} the most. RowsFromArguments and the split's help pass "1" and the
// command's limit, so a limit of 200 reads "1 to 200 rows".
inline constexpr Text kRowCount{"{1} to {2} rows", "от {1} до {2} строк"};
inline constexpr Text kStandardInput{"standard input", "стандартный ввод"};
// {1} is the row's 1-based place among the operands and {2} the argument already quoted through
// kQuotedText.
inline constexpr Text kRowOrigin{"row {1} ({2})", "строка {1} ({2})"};  // a LENGTH:KIND argument
// {1} is the file's name or kStandardInput, and {2} is the line number the rows reader recorded
// for the row, which need not equal the row's count.
inline constexpr Text kLineOrigin{"{1}, line {2}", "{1}, строка {2}"};  // a file's line
inline constexpr Text kOptionOrigin{"option {1}", "параметр {1}"};      // a row's length or kind as an option

// The command line as a whole.
inline constexpr Text kNoCommand{"no command: {1} (zelta7-calc --help tells more)",
                                 "не указана команда: {1} (подробнее: zelta7-calc --help)"};
inline constexpr Text kUnknownCommand{"unknown command {1}: {2}", "неизвестная команда {1}: {2}"};
inline constexpr Text kUnknownOption{"unknown option {1}", "неизвестный параметр {1}"};
inline constexpr Text kTakesNoValue{"option {1} takes no value", "параметр {1} указывается без значения"};
inline constexpr Text kNeedsValue{"option {1} needs a value", "для параметра {1} нужно значение"};
inline constexpr Text kGivenTwice{"option {1} given twice", "параметр {1} указан дважды"};
inline constexpr Text kBelongsToCommand{"option {1} belongs to the {2} command",
                                        "параметр {1} относится к команде {2}"};
inline constexpr Text kBelongsToCommands{"option {1} belongs to the {2} commands",
                                         "параметр {1} относится к командам {2}"};
inline constexpr Text kOptionMissing{"option {1} is missing: {2}", "не указан параметр {1}: {2}"};
inline constexpr Text kNotADecimalSeparator{
    "option --decimal: {1} cannot be a decimal separator; give one character, such as , or .",
    "параметр --decimal: {1} не может быть десятичным разделителем; укажите один символ, например , или ."};
inline constexpr Text kNegativeResistance{
    "option {1}: {2} is negative; a cable has no negative resistance",
    "параметр {1}: {2} меньше нуля; отрицательного сопротивления у кабеля не бывает"};
inline constexpr Text kCannotWriteReport{"option --report: cannot write {1}: {2}",
                                         "параметр --report: не удалось записать {1}: {2}"};
inline constexpr Text kCannotWrite{"cannot write the answer to standard output",
                                   "не удалось записать ответ в стандартный вывод"};
inline constexpr Text kInternalError{"internal error: {1}", "внутренняя ошибка: {1}"};
// Long work on a terminal, the whole per cent done.
inline constexpr Text kProgress{"working out the answer: {1}%", "идёт расчёт: {1} %"};

// The star.
inline constexpr Text kTakesNoRows{"{1} takes no rows: unexpected argument {2}",
                                   "команде {1} строки не нужны: лишний аргумент {2}"};
// CountItem fills {1} with the option's name, {2} with its value quoted, and {3} and {4} with the
// first and last items of the kind's selector. The range shown is therefore the selector's own,
// whatever its size.
inline constexpr Text kNotACount{
    "option {1}: {2} is not a count the star page offers, a whole number from {3} to {4}",
    "параметр {1}: {2} - не количество, которое предлагает страница звезды, целое число от {3} до {4}"};
// {1} and {2} are the options of the two kinds the page reports as never shown together, and {3}
// is the short name of skLiz.
inline constexpr Text kNeverTogether{
    "options {1} and {2} cannot be counted together: {3} sensors are never counted with another kind",
    "параметры {1} и {2} нельзя указать вместе: датчики {3} не считаются вместе с датчиками другого типа"};
// {1} is the whole list of count options joined with kOr, as CountOptionNames builds it.
inline constexpr Text kNoSensorCounted{
    "no sensor counted: give {1} a count of 1 or more",
    "не указано ни одного датчика: задайте для {1} количество 1 или больше"};

// The rows of a chain or a route.
inline constexpr Text kNoRows{"no rows: give {1} LENGTH:KIND, or --file FILE",
                              "нет строк: укажите {1} ДЛИНА:ТИП или --file ФАЙЛ"};
// Raised for an argument with no colon at all; an argument with a colon but an unknown kind gets
// kUnknownKind instead.
inline constexpr Text kNotARow{"{1}: expected LENGTH:KIND, such as 120:ЛИВ or 120:liv",
                               "{1}: ожидается ДЛИНА:ТИП, например 120:ЛИВ или 120:liv"};
// {1} is the first operand, quoted, when --file is given as well.
inline constexpr Text kRowsAndFile{"give rows or --file, not both: unexpected argument {1}",
                                   "укажите строки или --file, но не то и другое: лишний аргумент {1}"};
// {1} is the origin of the first row past the limit, {2} the limit, and {3} the filled
// kChainHoldsRows or kRouteHoldsRows. A route limit of 200 gives "row 201 (...): more than 200
// rows; a route has at most 200".
inline constexpr Text kTooManyRows{"{1}: more than {2} rows; {3}", "{1}: больше {2} строк; {3}"};
// RowsFromFile puts the file's name and ": " before this. {1} is the count the reader reports, and
// {2} is the holds text filled with the reader's own largest.
inline constexpr Text kTooManyRowsInFile{"{1} rows; {2}", "строк вышло бы {1}, а {2}"};
// {1} is the largest count. This is only ever a fragment set into kTooManyRows or
// kTooManyRowsInFile.
inline constexpr Text kChainHoldsRows{"a chain has at most {1}", "в цепочке их не больше {1}"};
inline constexpr Text kRouteHoldsRows{"a route has at most {1}", "в трассе их не больше {1}"};
// {1} is the row's origin, {2} the kind as written and quoted, and {3} the list of kind names the
// pages know.
inline constexpr Text kUnknownKind{"{1}: unknown sensor kind {2}; one of {3}",
                                   "{1}: неизвестный тип датчика {2}; возможны {3}"};
// Given when the list refuses a row with an empty length. A row such as ":liv" passes the colon
// check and ends up here.
inline constexpr Text kNoLength{"{1}: no length", "{1}: не указана длина"};
// {2} is the length as the user wrote it, quoted, not the number the page read from it, so the
// message shows the user's own text.
inline constexpr Text kNegativeLength{"{1}: the length {2} is negative; a segment is never shorter than 0 m",
                                      "{1}: длина {2} меньше нуля; участок не бывает короче 0 м"};
inline constexpr Text kNotARowNumber{
    "option {1}: {2} is not a row of the chain, a whole number from 1 to {3}",
    "параметр {1}: {2} - не строка цепочки, целое число от 1 до {3}"};
// Checked before the file is opened, so a folder gets this message rather than kCannotOpen.
inline constexpr Text kFileIsFolder{"option --file: {1} is a folder, not a CSV file",
                                    "параметр --file: {1} - папка, а не файл CSV"};
// {2} comes from std::strerror, so it is the C library's wording and is not translated by these
// texts.
inline constexpr Text kCannotOpen{"option --file: cannot open {1}: {2}",
                                  "параметр --file: не удалось открыть {1}: {2}"};
// Raised when the stream is bad after reading, so a file that opened but failed partway is not
// taken as a shorter file.
inline constexpr Text kCannotRead{"option --file: cannot read {1}",
                                  "параметр --file: не удалось прочитать {1}"};

// --details, below the result line.
inline constexpr Text kTotalPower{"total power: {1} W", "общая мощность: {1} Вт"};
// Like the other --details lines, {1} is a figure from FigureText, written with the decimal
// separator in use.
inline constexpr Text kFarEndVoltage{"far-end voltage: {1} V", "напряжение на дальнем конце: {1} В"};
inline constexpr Text kStarCurrent{"current: {1} A", "ток: {1} А"};
// {1} is the step count as a plain whole number.
inline constexpr Text kSteps{"1 V steps: {1}", "шагов по 1 В: {1}"};
inline constexpr Text kRowColumn{"row", "№"};
inline constexpr Text kLengthColumn{"length, m", "длина, м"};
inline constexpr Text kKindColumn{"kind", "тип"};
inline constexpr Text kVoltageColumn{"voltage, V", "напряжение, В"};
inline constexpr Text kSensorCurrentColumn{"sensor current, A", "ток датчика, А"};
inline constexpr Text kSegmentCurrentColumn{"segment current, A", "ток участка, А"};
inline constexpr Text kPasses{"passes: {1}", "проходов: {1}"};
inline constexpr Text kCurrentAtUnit{"current at the unit: {1} A", "ток у блока: {1} А"};
inline constexpr Text kSupplyVoltage{"supply voltage V0: {1} V, margin to {2} V: {3} V",
                                     "напряжение питания V0: {1} В, запас до {2} В: {3} В"};

// The split's table of sections, below its line.
inline constexpr Text kUnitColumn{"unit", "блок"};
inline constexpr Text kFirstRowColumn{"first row", "первая строка"};
inline constexpr Text kLastRowColumn{"last row", "последняя строка"};
// The V0 column holds the section's supply voltage and the next one its margin, both written
// through FigureText. The column order is set by the list of headings in the split's LineAndTable,
// not by the order here.
inline constexpr Text kSupplyVoltageColumn{"V0, V", "V0, В"};
inline constexpr Text kMarginColumn{"margin, V", "запас, В"};
// Holds the section's passes as a whole number.
inline constexpr Text kPassesColumn{"passes", "проходов"};

// --help.
inline constexpr Text kUsageHeading{"Usage:", "Использование:"};
inline constexpr Text kAbout{
    "The power supply of a ZELTA-7 sensor line, as the calculator's window works it out.",
    "Питание линии датчиков ZELTA-7, как его рассчитывает окно калькулятора."};
inline constexpr Text kOptionsHeading{"Options:", "Параметры:"};
// {1} is a count option's help, and {2} and {3} are the bounds of its range.
inline constexpr Text kCountRange{"{1}, {2} to {3}", "{1}, от {2} до {3}"};  // a count option's help
// The star's first help paragraph, taken as it stands.
inline constexpr Text kStarAbout{
    "every sensor on the far end of one cable: the longest cable, in metres.",
    "все датчики на дальнем конце одного кабеля: наибольшая длина кабеля в метрах."};
// {1} is the short name of skLiz, as in the star's message for counts that cannot be given
// together.
inline constexpr Text kStarKindApart{"{1} is never counted together with another kind.",
                                     "{1} никогда не считается вместе с другим типом."};
inline constexpr Text kChainAbout{
    "sensors strung one after another, each on its own cable segment, listed from the unit outwards ({1}): "
    "can "
    "the unit feed them?",
    "датчики один за другим, каждый на своём участке кабеля, по порядку от блока ({1}): сможет ли блок их "
    "питать?"};
inline constexpr Text kChainRow{
    "A row is LENGTH:KIND, the segment's length in metres and the sensor's kind: {1}.",
    "Строка - ДЛИНА:ТИП, длина участка в метрах и тип датчика: {1}."};
inline constexpr Text kLongestSegmentAbout{
    "the longest length of row K's segment in a chain ({1}), in whole centimetres, such that the chain "
    "can be fed with that segment at every centimetre from 0 m up to it; one centimetre more and it "
    "cannot. Row K's own length is not used: write any number, or ?.",
    "наибольшая длина участка строки K в цепочке ({1}) в целых сантиметрах, при которой цепочку можно "
    "питать с этим участком любой длины от 0 м до неё; на сантиметр длиннее - уже нельзя. Собственная "
    "длина строки K не используется: укажите любое число или ?."};
// {1}: the longest length searched, in kilometres; a no-break space keeps "100 km" on one line of --help.
inline constexpr Text kLongestSegmentEnds{
    "No length (exit status 1) when the chain cannot be fed even with the segment at 0 m; any length "
    "when it can be fed at every one up to {1}\u00A0km.",
    "Длины нет (код завершения 1), когда цепочку нельзя питать даже при участке 0 м; длина любая, "
    "когда её можно питать при любой длине до {1}\u00A0км."};
inline constexpr Text kHighestResistanceAbout{
    "the thinnest cable for a chain ({1}): the largest whole number of ohms per kilometre such that "
    "the chain can be fed at every whole number from 0 up to it; one more and it cannot.",
    "самый тонкий кабель для цепочки ({1}): наибольшее целое число ом на километр, при котором цепочку "
    "можно питать при любом целом сопротивлении от 0 до него; на единицу больше - уже нельзя."};
inline constexpr Text kHighestResistanceEnds{
    "No resistance (exit status 1) when the chain cannot be fed even at 0; any when it can be fed at "
    "every whole number up to {1}.",
    "Сопротивления нет (код завершения 1), когда цепочку нельзя питать даже при 0; любое, когда её "
    "можно питать при любом целом до {1}."};
inline constexpr Text kMostSensorsAbout{
    "the most sensors of one kind one unit can feed, each on a segment of the same length: the largest "
    "n, at most {1}, such that the chains of 1 to n such sensors can all be fed.",
    "наибольшее число датчиков одного типа, которое может питать один блок, каждый на участке одной и "
    "той же длины: наибольшее n, не больше {1}, при котором можно питать цепочки из 1, 2, ..., n таких "
    "датчиков."};
inline constexpr Text kMostSensorsEnds{
    "None (exit status 1) when even one sensor cannot be fed. KIND is one of {1}.",
    "Ответа нет (код завершения 1), когда нельзя питать даже один датчик. ТИП - один из {1}."};
// The split's help fills {1} with a kRowCount of 1 to kLongestRoute, {2} with kLongestSection, and
// {3} with NominalSupplyVoltage in its shortest digits.
inline constexpr Text kSplitAbout{
    "a route too long for one unit ({1}, from the first unit outwards) cut into consecutive sections "
    "of 1 to {2} rows, each fed by a unit of its own standing where the section begins, at the last "
    "sensor of the section before it: the fewest sections, and of those the split whose first section "
    "is longest, then whose second is, and so on. A table of the sections follows the line: their "
    "first and last rows, V0, its margin to {3} V and the passes.",
    "трасса, слишком длинная для одного блока ({1}, от первого блока наружу), разрезанная на идущие "
    "подряд секции от 1 до {2} строк, каждую из которых питает свой блок, стоящий в начале секции, у "
    "последнего датчика предыдущей: наименьшее число секций, а из таких разбиений - то, где длиннее "
    "всего первая секция, затем вторая и так далее. За строкой следует таблица секций: их первые и "
    "последние строки, V0, его запас до {3} В и число проходов."};
// The split's second help paragraph, with no placeholders.
inline constexpr Text kSplitNone{
    "None (exit status 1) only when no split feeds every row; it names the first row no split from the "
    "start reaches. A row that cannot be fed alone can still be fed beyond other sensors, which step "
    "the far end up.",
    "Ответа нет (код завершения 1), только когда ни одно разбиение не питает все строки; тогда названа "
    "первая строка, до которой не доходит ни одно разбиение от начала трассы. Строку, которую нельзя "
    "питать отдельно, ещё можно питать за другими датчиками, которые поднимают напряжение на дальнем "
    "конце."};
// The split and star commands return kExitAnswered for an answer and kExitRefused for the refusals
// described here.
inline constexpr Text kExitStatus{
    "Exit status: 0 an answer: a length, a chain that can be fed, or a design answer (any included); 1 a "
    "refusal: the power too high, a chain that cannot be fed, or no design answer; 2 a usage, input or "
    "calculation error.",
    "Код завершения: 0 - ответ: длина, цепочка, которую можно питать, или ответ "
    "на вопрос проекта (и когда ограничения нет); 1 - отказ: мощность слишком "
    "велика, цепочку питать нельзя или ответа на вопрос проекта нет; 2 - ошибка "
    "в командной строке, во входных данных или в расчёте."};

}  // namespace zelta::cli
