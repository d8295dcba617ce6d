#!/usr/bin/env bash
# seriove-systemy --check-task FILE as a teacher runs it: a course task file gives its summary
# and exit code 0; broken files, written here, give the loader's message with the file's name,
# line and column on standard output and exit code 2; a file that is not there is named in a
# Czech message on standard error.
#   task_check.sh PROGRAM TASK_FILE
set -euo pipefail
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
program=$(realpath "$1")
good=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$program" --check-task "$good" -platform offscreen >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" -eq 0 ] || { echo "$good ended with $status"; cat "$work/out.txt" "$work/err.txt"; exit 1; }
for line in "Úloha 1: Stanovte požadavek" "Variant k procvičení: 519" "Čísla kurzu" \
  "  Zadáno: R_S = 0,9; N = 10" "  1. krok: R_0 = 0,989519" \
  "  Výsledek: Pravděpodobnost bezporuchového provozu = 0,9895 [1]" "Varianta 1" "Varianta 3"; do
  grep -qF -- "$line" "$work/out.txt" || { echo "no '$line' in:"; cat "$work/out.txt"; exit 1; }
done

# The course's file with one line changed: its number, then the new line.
broken() {  # name, line, new text, expected start of the message
  sed "$2c\\$3" "$good" >"$work/$1.toml"
  check "$work/$1.toml" "$4"
}
check() {  # file, expected start of the message on standard output
  status=0
  (cd "$work" && "$program" --check-task "$(basename "$1")" >out.txt 2>err.txt) || status=$?
  [ "$status" -eq 2 ] || { echo "$1 ended with $status, not 2"; cat "$work/out.txt"; exit 1; }
  grep -qF -- "$2" "$work/out.txt" || { echo "$1 said, not '$2':"; cat "$work/out.txt" "$work/err.txt"; exit 1; }
}
line_of() { grep -n -m1 -- "$1" "$good" | cut -d: -f1; }

broken bad-toml "$(line_of '^right = ')" 'right = = 3' "bad-toml.toml:$(line_of '^right = '):9: soubor není platný TOML: "
broken no-number "$(line_of '^number = ')" '# number' "no-number.toml:1:1: chybí klíč „number“"
broken right-7 "$(line_of '^right = ')" 'right = 7' \
  "right-7.toml:$(line_of '^right = '):9: správná odpověď right = 7 není pořadí symbolu v řádku (1…5)"
broken unknown-symbol "$(line_of '^worked = ')" "worked = 'R_0 = \\\\frac{1}{\\\\given{M}}'" \
  "unknown-symbol.toml:$(line_of '^worked = '):10: neznámé zadané číslo „M“ – zadaná čísla jsou: R_S, N"
broken letter-outside "$(line_of '^right = ')" 'right = 3č' \
  "letter-outside.toml:$(line_of '^right = '):10: znak mimo ASCII"

status=0
(cd "$work" && "$program" --check-task chybí.toml >out.txt 2>err.txt) || status=$?
[ "$status" -eq 2 ] || { echo "a missing file ended with $status, not 2"; exit 1; }
grep -qF "Soubor „chybí.toml“ neexistuje." "$work/err.txt" || { cat "$work/err.txt"; exit 1; }
echo "every task file was checked as it should be"
