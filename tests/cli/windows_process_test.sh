#!/bin/sh
# sh windows_process_test.sh <zelta7-calc.exe> <folder of row files> <wine command...>: the Windows program as
# a whole process under wine. The arguments reach it in UTF-16 and must arrive whole (500:ЛИВ), its answers
# must leave it as the same UTF-8 bytes as on Linux, without CR before the line ends, and show on a console
# as the same characters; a piped file must be read byte for byte as a named one, and the user's language and
# regional settings (which wine takes from the locale) must be its own.
set -u
exe=$1
rows=$2
shift 2
. "$(dirname "$0")/expect.sh"

accepted='Данный вариант подключения допустим'
refused='Недопустимый вариант подключения! Уменьшите длину кабеля или увеличьте его сечение.'
length='Максимальная длина кабеля (Lmax) составит  '
# The message for an unknown command lists every command.
unknown="unknown command 'stra': star, chain, longest-segment, highest-resistance, most-sensors or split"
unknown_ru="неизвестная команда «stra»: star, chain, longest-segment, highest-resistance, most-sensors или split"

# The first run creates wine's prefix; what wine says meanwhile is not the program's.
LC_ALL=C.UTF-8 "$@" "$exe" --version >/dev/null 2>&1

expect "a Cyrillic argument, a Cyrillic answer in UTF-8" 0 "$accepted" "" -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" chain --resistance 10 500:ЛИВ 200:lif
expect "an inadmissible chain exits with 1" 1 "$refused" "" -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" chain --resistance 10 1000:lir 1000:ЛИР-С-11 1000:lir
expect "an error exits with 2 and writes nothing to standard output" 2 "" "Floating point division by zero." -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" star --lir 1 --resistance 0
expect "a usage error in English" 2 "" "$unknown" -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" stra
case $(env LC_ALL=C.UTF-8 "$@" "$exe" --help) in
Usage:*) echo "ok: --help" ;;
*) echo "FAILED: --help does not start with Usage:"; failures=$((failures + 1)) ;;
esac

# A spreadsheet's file in Windows-1251, by name and through a pipe.
expect "a Windows-1251 file by name" 2 "" "'1 000' is not a valid floating point value." -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" chain --resistance 10 --file "$rows/spreadsheet_windows1251.csv"
# A file named in Cyrillic is opened by its name, and named in the message as it was given.
folder=$(mktemp -d)
printf 'length;kind\n5;liv\n-5;liv\n' >"$folder/линия.csv"
expect "a file named in Cyrillic" 2 "" \
    "$folder/линия.csv, line 3: the length '-5' is negative; a segment is never shorter than 0 m" -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" chain --resistance 10 --file "$folder/линия.csv"
# A report named in Cyrillic is written under that name.
expect "a report named in Cyrillic" 0 "$accepted" "" -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" chain --resistance 10 500:ЛИВ 200:lif --report "$folder/отчёт.html"
if [ -s "$folder/отчёт.html" ]; then
    echo "ok: the report under its Cyrillic name"
else
    echo "FAILED: no report under its Cyrillic name: $(ls "$folder")"
    failures=$((failures + 1))
fi
rm -rf "$folder"

input=$(mktemp)
printf '\304\353\350\355\340;\322\350\357\r\n500;\313\310\302\r\n200,5;\353\350\364-\361-11\r\n' >"$input"
expect "a Windows-1251 file through a pipe, its kinds in UTF-8" 0 "$accepted
row  length, m  kind      voltage, V  sensor current, A  segment current, A
  1        500  ЛИВ           10.802         0.46287724          0.66287726
  2      200.5  ЛИФ-С-11          10                0.2                 0.2
far-end voltage: 10 V
passes: 1
current at the unit: 0.66287726 A
supply voltage V0: 17.430773 V, margin to 30 V: 12.569227 V" "" -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" chain --resistance 10 --details --decimal . --file - <"$input"
# A Ctrl+Z byte ends standard input in text mode; read in binary mode it is a cell like any other.
printf 'length,kind\r\n5,liv\r\n\032\r\n6,lir\r\n' >"$input"
expect "standard input read in binary mode" 2 "" "standard input, line 3, column 2: the row has no such cell" -- \
    env LC_ALL=C.UTF-8 "$@" "$exe" chain --resistance 10 --file - <"$input"
rm -f "$input"

# A Russian user: Russian words, and the separators of Russian regional settings (a comma, a no-break space).
expect "Russian messages" 2 "" "$unknown_ru" -- \
    env LC_ALL=ru_RU.UTF-8 "$@" "$exe" stra
case $(env LC_ALL=ru_RU.UTF-8 "$@" "$exe" --help) in
Использование:*) echo "ok: Russian help" ;;
*) echo "FAILED: the Russian help does not start with Использование:"; failures=$((failures + 1)) ;;
esac
expect "Russian regional settings" 0 "${length}50$(printf '\302\240')000,00 м" "" -- \
    env LC_ALL=ru_RU.UTF-8 "$@" "$exe" star --lif 1 --resistance 1,0

# A console: script(1) gives the program a terminal, which wine makes its console. Written as bytes, the UTF-8
# would show in the console's code page (866 for Russian) as box-drawing characters.
command=""
for word in "$@" "$exe" stra; do
    command="$command '$word'"
done
# The message's start only: the console wraps it at its width of 80 columns.
case $(LC_ALL=ru_RU.UTF-8 script -qec "$command" /dev/null 2>&1) in
*"неизвестная команда «stra»: star, chain"*) echo "ok: Cyrillic on the console" ;;
*) echo "FAILED: the console garbles the Cyrillic message"; failures=$((failures + 1)) ;;
esac

[ "$failures" = 0 ]
