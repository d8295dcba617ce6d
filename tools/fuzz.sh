#!/usr/bin/env bash
# Builds the fuzz targets of the formula reader, of the reader with the typesetter, of the
# reader of typed results and of the task files' loader, with Debian's clang (libFuzzer, ASan,
# UBSan) in build/fuzz/ and runs each for the given seconds (10 unless told), the formula
# targets starting from every formula of the data, the typed results from one of each written
# form, the loader from the course's task files. A crash, a hang or a broken
# promise leaves its input in build/fuzz/ and fails. The typesetter's target takes the
# compiled-in face from the default build, which it builds first.
#
#   tools/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
out=build/fuzz
mkdir -p "$out/corpus" "$out/typed-corpus"
fuzz=(clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I.)
"${fuzz[@]}" tools/fuzz/tex_fuzzer.cpp engine/tex/tex_parser.cpp engine/tex/formula_tree.cpp \
  engine/tex/formula_speech.cpp engine/numbers/czech_numbers.cpp engine/tex/formula_value.cpp \
  engine/tex/formula_chain.cpp engine/tex/symbol_names.cpp -o "$out/tex_fuzzer"
# The typesetter in the same instrumented build, Qt as the system has it, the face as the
# default build compiles it in.
cmake --preset default >/dev/null
cmake --build --preset default --target drill_ui >/dev/null
"${fuzz[@]}" -fPIC $(pkg-config --cflags Qt6Gui) tools/fuzz/formula_fuzzer.cpp engine/tex/tex_parser.cpp \
  engine/tex/formula_tree.cpp ui/formulas/formula_font.cpp ui/formulas/formula_layout.cpp \
  ui/formulas/open_type_math.cpp build/default/ui/formulas/.rcc/qrc_formula_font.cpp \
  $(pkg-config --libs Qt6Gui) -o "$out/formula_fuzzer"
# The data's own formulas as the first inputs.
grep -ho "'[^']*'" exercises/tasks/*.toml | sed "s/^'\(.*\)'$/\1/" > "$out/seeds.txt"
n=0
while IFS= read -r line; do
  n=$((n + 1))
  printf '%s' "$line" > "$out/corpus/seed-$n"
done < "$out/seeds.txt"
"$out/tex_fuzzer" "$out/corpus" -dict=tools/fuzz/tex.dict -max_total_time="$seconds" -timeout=5 \
  -max_len=512 -artifact_prefix="$out/" -print_final_stats=1
# Qt keeps its font caches to the end of the process: no leak to look for per input.
"$out/formula_fuzzer" "$out/corpus" -dict=tools/fuzz/tex.dict -max_total_time="$seconds" -timeout=5 \
  -max_len=512 -detect_leaks=0 -artifact_prefix="$out/formula-" -print_final_stats=1

# Any bytes typed as a result must give a number or an error, never a crash.
"${fuzz[@]}" -o "$out/typed_number_fuzzer" tools/fuzz/typed_number_fuzzer.cpp \
  engine/numbers/typed_number.cpp engine/numbers/unit_words.cpp engine/answers/result_check.cpp \
  engine/answers/typical_mistakes.cpp engine/answers/result_feedback.cpp
i=0
for seed in '0,6703' '10 205,50' '4e-6' '4·10^-6' '4×10⁻⁶' '4 · 10^(-6)' '10205,5 hodin' \
  '96 %' '0,000 004 1/h' '10⁻⁵' '1.234,5' 'e^-0,4'; do
  printf '%s' "$seed" > "$out/typed-corpus/seed-$((i++))"
done
"$out/typed_number_fuzzer" "$out/typed-corpus" -dict=tools/fuzz/typed_number.dict \
  -max_total_time="$seconds" -timeout=5 -artifact_prefix="$out/typed-" -print_final_stats=1

# Any bytes a teacher's task file holds load as a task or give an error with its place, toml++
# reading them first; the six task files of the course as the first inputs.
mkdir -p "$out/task-corpus"
"${fuzz[@]}" -o "$out/task_file_fuzzer" tools/fuzz/task_file_fuzzer.cpp \
  -DTOML_HEADER_ONLY=1 -DTOML_EXCEPTIONS=0 engine/*.cpp engine/*/*.cpp
cp exercises/tasks/zadani-*.toml "$out/task-corpus/"
# Task 2's pool makes 9 999 exercises, seconds under the sanitizers: its seed has fewer numbers.
sed -i 's/^to = 200$/to = 20/; s/^values = \[100, 200, 500, 1000, 2000, 5000\]$/values = [100, 1000]/' \
  "$out/task-corpus/zadani-2.toml"
"$out/task_file_fuzzer" "$out/task-corpus" -dict=tools/fuzz/task_file.dict \
  -max_total_time="$seconds" -timeout=5 -max_len=8192 -artifact_prefix="$out/task-" \
  -print_final_stats=1
