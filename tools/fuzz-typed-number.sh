#!/usr/bin/env bash
# Feeds the reader of typed results random bytes for the given number of seconds (default 5)
# under libFuzzer with ASan and UBSan, Debian's clang: any bytes must give a number or an
# error, never a crash. The corpus grows in build/fuzz-typed-number/corpus from run to run; a
# crashing input is left there as crash-* and named on the last lines.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
out=build/fuzz-typed-number
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I. -o "$out/typed_number_fuzz" tests/fuzz/typed_number_fuzz.cpp \
  engine/typed_number.cpp engine/unit_words.cpp engine/result_check.cpp \
  engine/typical_mistakes.cpp engine/result_feedback.cpp
# Seeds: one of each written form, so that the run starts at the interesting paths.
i=0
for seed in '0,6703' '10 205,50' '4e-6' '4·10^-6' '4×10⁻⁶' '4 · 10^(-6)' '10205,5 hodin' \
  '96 %' '0,000 004 1/h' '10⁻⁵' '1.234,5' 'e^-0,4'; do
  printf '%s' "$seed" > "$out/corpus/seed-$((i++))"
done
"$out/typed_number_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -dict=tests/fuzz/typed_number.dict -artifact_prefix="$out/" "$out/corpus"
