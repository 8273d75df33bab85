#!/bin/sh
# sh process_test.sh <zelta7-calc> <folder of row files>: the installed program's behaviour as a shell script
# sees it.
set -u
calc=$1
rows=$2
case $calc in /*) ;; *) calc=$(pwd)/$calc ;; esac  # the program is also run from another folder
. "$(dirname "$0")/expect.sh"

accepted='Данный вариант подключения допустим'
refused='Недопустимый вариант подключения! Уменьшите длину кабеля или увеличьте его сечение.'
length='Максимальная длина кабеля (Lmax) составит  '
# The message for an unknown command lists every command.
unknown="unknown command 'stra': star, chain, longest-segment, highest-resistance, most-sensors or split"
unknown_ru="неизвестная команда «stra»: star, chain, longest-segment, highest-resistance, most-sensors или split"

printf '\357\273\277length;kind\r\n500;ЛИВ\r\n200;lif\r\n' >/tmp/zelta7-calc-in.$$
expect "CSV with a byte-order mark and CRLF through a pipe" 0 "$accepted" "" -- \
    sh -c "cat /tmp/zelta7-calc-in.$$ | LC_ALL=C '$calc' chain --resistance 10 --file -"
expect "the same file by name" 0 "$accepted" "" -- env LC_ALL=C "$calc" chain --resistance 10 --file /tmp/zelta7-calc-in.$$
rm -f /tmp/zelta7-calc-in.$$

# A file by its name: a row's message names the file and the line the row stands on.
folder=$(mktemp -d)
printf 'length;kind\n5;liv\n-5;liv\n' >"$folder/line.csv"
expect "a negative length names the file and its line" 2 "" \
    "line.csv, line 3: the length '-5' is negative; a segment is never shorter than 0 m" -- \
    sh -c "cd '$folder' && LC_ALL=C '$calc' chain --resistance 10 --file line.csv"
rm -rf "$folder"
expect "a spreadsheet's Windows-1251 file is read to its grouped length" 2 "" \
    "'1 000' is not a valid floating point value." -- \
    env LC_ALL=C "$calc" chain --resistance 10 --file "$rows/spreadsheet_windows1251.csv"

expect "an inadmissible chain exits with 1" 1 "$refused" "" -- \
    env LC_ALL=C "$calc" chain --resistance 10 1000:lir 1000:lir 1000:lir
# The design questions: one line each, and on standard error nothing, for it is no terminal here.
expect "longest-segment: the longest length of a segment" 0 \
    "Максимальная длина участка L2 составит  4020.76 м, напряжение питания V0 29.999994 В" "" -- \
    env LC_ALL=C "$calc" longest-segment --row 2 --resistance 10 500:ЛИВ ?:lif
expect "highest-resistance: the thinnest cable, rows through a pipe" 0 \
    "Максимальное сопротивление кабеля составит  68 Ом/км, напряжение питания V0 29.972986 В" "" -- \
    sh -c "printf 'length;kind\\n100;lir\\n100;lir\\n100;lir\\n' | LC_ALL=C '$calc' highest-resistance --file -"
expect "most-sensors: not even one, which exits with 1" 1 \
    "Недопустимый вариант подключения даже для одного датчика ЛИВ" "" -- \
    env LC_ALL=C "$calc" most-sensors --kind liv --length 10000 --resistance 10
expect "split: the fewest units, and their sections in a table" 0 \
    "Наименьшее количество блоков составит  2
unit  first row  last row      V0, V  margin, V  passes
   1          1        11  28.404596  1.5954037     173
   2         12        15  10.496328  19.503672       1" "" -- \
    env LC_ALL=C "$calc" split --resistance 10 5:liv 5:liv 5:liv 5:liv 5:liv 5:liv 5:liv 5:liv 5:liv 5:liv \
    5:liv 5:liv 5:liv 5:liv 5:liv
expect "an error exits with 2 and writes nothing to standard output" 2 "" "Floating point division by zero." -- \
    env LC_ALL=C "$calc" star --lir 1 --resistance 0
expect "a usage error exits with 2" 2 "" "$unknown" -- env LC_ALL=C "$calc" stra
# The help's words are cli_test's to check; the whole process need only answer it cleanly, usage first.
expect "--help exits with 0, nothing on standard error" 0 "" "" -- \
    sh -c 'LC_ALL=C "$1" --help >/dev/null' sh "$calc"
case $(LC_ALL=C "$calc" --help) in
Usage:*) ;;
*) echo "FAILED: --help does not start with Usage:"; failures=$((failures + 1)) ;;
esac

expect "LC_NUMERIC=C: a full stop, no grouping" 0 "${length}3333.33 м" "" -- \
    env -u LC_ALL LANG=de_DE.UTF-8 LC_NUMERIC=C "$calc" star --lir 1 --resistance 10
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    expect "a German locale: a decimal comma, a full stop between thousands" 0 "${length}3.333,33 м" "" -- \
        env LC_ALL=de_DE.UTF-8 "$calc" star --lir 1 --resistance 10
    expect "a German locale reads a decimal comma" 0 "${length}3.174,60 м" "" -- \
        env LC_ALL=de_DE.UTF-8 "$calc" star --lir 1 --resistance 10,5
    expect "--decimal overrides it" 0 "${length}3333.33 м" "" -- \
        env LC_ALL=de_DE.UTF-8 "$calc" star --lir 1 --resistance 10 --decimal .
else
    echo "skipped: no de_DE.UTF-8 locale (script/bootstrap generates it)"
fi

# A Russian user: the help, the messages and the labels of --details in Russian, chosen as the C library's
# message catalogues are (LC_ALL, then LC_MESSAGES, then LANG); the words need no installed locale.
expect "Russian messages under ru_RU.UTF-8" 2 "" "$unknown_ru" -- \
    env LC_ALL=ru_RU.UTF-8 "$calc" stra
case $(env LC_ALL=ru_RU.UTF-8 "$calc" --help) in
"Использование:
  zelta7-calc star"*) echo "ok: Russian help under ru_RU.UTF-8" ;;
*) echo "FAILED: the help under ru_RU.UTF-8 does not start with Использование:"; failures=$((failures + 1)) ;;
esac
expect "LC_MESSAGES before LANG" 2 "" "$unknown" -- \
    env -u LC_ALL LC_MESSAGES=C LANG=ru_RU.UTF-8 "$calc" stra
expect "an empty LC_ALL is passed over" 2 "" "$unknown_ru" -- \
    env LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 "$calc" stra
if locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    expect "ru_RU.UTF-8: Russian labels and separators" 0 \
        "${length}500,24 м
общая мощность: 21 Вт
напряжение на дальнем конце: 11 В
ток: 1,9090909 А
шагов по 1 В: 1" "" -- env LC_ALL=ru_RU.UTF-8 "$calc" star --lir 7 --resistance 10 --details
else
    echo "skipped: no ru_RU.UTF-8 locale (script/bootstrap generates it)"
fi

# Russian settings: a decimal comma and a narrow no-break space between thousands; in a locale of another
# character set the same separators still come out as UTF-8, like every other text of the program. Both
# locales are generated here, into a folder of their own, when the machine has the definitions.
if command -v localedef >/dev/null && [ -f /usr/share/i18n/locales/ru_RU ]; then
    locales=$(mktemp -d)
    localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>/dev/null
    localedef -i ru_RU -f ISO-8859-5 "$locales/ru_RU.ISO-8859-5" 2>/dev/null
    expect "Russian settings: a comma, a narrow no-break space between thousands" 0 \
        "${length}50$(printf '\342\200\257')000,00 м" "" -- \
        env LOCPATH="$locales" LC_ALL=ru_RU.UTF-8 "$calc" star --lif 1 --resistance 1,0
    expect "Russian settings in ISO-8859-5: the no-break space as UTF-8" 0 \
        "${length}50$(printf '\302\240')000,00 м" "" -- \
        env LOCPATH="$locales" LC_ALL=ru_RU.ISO-8859-5 "$calc" star --lif 1 --resistance 1,0
    rm -rf "$locales"
else
    echo "skipped: no locale definitions for ru_RU (the locales package)"
fi

[ "$failures" = 0 ]
