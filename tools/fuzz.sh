#!/usr/bin/env bash
# Builds the fuzz target of the formula reader with Debian's clang (libFuzzer, ASan, UBSan) in
# build/fuzz/ and runs it for the given seconds (10 unless told), starting from every formula
# of the data. A crash, a hang or a broken promise leaves its input in build/fuzz/ and fails.
#
#   tools/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. tools/fuzz/tex_fuzzer.cpp engine/tex_parser.cpp engine/formula_tree.cpp \
  engine/formula_speech.cpp engine/czech_numbers.cpp -o "$out/tex_fuzzer"
# The data's own formulas as the first inputs.
sed -n 's/^ *{P[0-9]*, R"(\(.*\))"},$/\1/p' engine/picture_tex.cpp > "$out/seeds.txt"
grep -o 'R"([^"]*)"' exercises/exercises.cpp | sed 's/^R"(\(.*\))"$/\1/' >> "$out/seeds.txt"
n=0
while IFS= read -r line; do
  n=$((n + 1))
  printf '%s' "$line" > "$out/corpus/seed-$n"
done < "$out/seeds.txt"
"$out/tex_fuzzer" "$out/corpus" -dict=tools/fuzz/tex.dict -max_total_time="$seconds" -timeout=5 \
  -max_len=512 -artifact_prefix="$out/" -print_final_stats=1
