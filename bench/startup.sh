#!/usr/bin/env bash
# Start-up cost of the program against bare Qt windows built in the same tree: whole processes
# on the offscreen platform, run alternately after a warm-up round; medians of wall time, CPU
# time and peak memory, then instruction counts under callgrind. Prints a Markdown table with
# the targets.
#
#   bench/startup.sh [--pairs N] [--no-callgrind]
#   bench/startup.sh --smoke      one round, no callgrind: only that it runs
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=15
callgrind=1
while [ $# -gt 0 ]; do
  case "$1" in
    --pairs) pairs="$2"; shift 2 ;;
    --no-callgrind) callgrind=0; shift ;;
    --smoke) pairs=1; callgrind=0; shift ;;
    *) echo "usage: $0 [--pairs N] [--no-callgrind] | --smoke" >&2; exit 2 ;;
  esac
done

cmake --preset default >/dev/null
cmake --build --preset default --target startup_probe >/dev/null
probe=build/default/bench/startup_probe
modes=(bare label first-paint all-drawn)

. bench/offscreen.sh

# One process: wall seconds (time(1) gives only hundredths), CPU seconds, peak resident KiB.
measure() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%U %S %M' -o "$samples/last" "$probe" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns=$((end - start)) '{ printf "%.4f %.4f %d\n", ns / 1e9, $1 + $2, $3 }' "$samples/last"
}

for mode in "${modes[@]}"; do measure "$mode" >/dev/null; done  # warm-up: caches, fonts
for ((round = 0; round < pairs; ++round)); do
  for mode in "${modes[@]}"; do measure "$mode" >>"$samples/$mode"; done
done

declare -A wall cpu rss instr
for mode in "${modes[@]}"; do
  wall[$mode]=$(cut -d' ' -f1 "$samples/$mode" | median)
  cpu[$mode]=$(cut -d' ' -f2 "$samples/$mode" | median)
  rss[$mode]=$(cut -d' ' -f3 "$samples/$mode" | median)
  instr[$mode]=0
  if [ "$callgrind" = 1 ]; then
    instr[$mode]=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$probe" "$mode" 2>&1 |
                   awk '/Collected :/ { print $NF }')
  fi
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f×" : "–"), (b > 0 ? a / b : 0) }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit ? "met" : "missed") }'; }

echo "Start-up, medians of $pairs alternating runs per point (offscreen); instructions by callgrind."
echo
echo "| Point | Wall ms | CPU ms | Peak RSS MiB | Instructions M | Wall / label | Instr. / label |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for mode in "${modes[@]}"; do
  awk -v m="$mode" -v w="${wall[$mode]}" -v c="${cpu[$mode]}" -v r="${rss[$mode]}" \
      -v i="${instr[$mode]}" -v wr="$(ratio "${wall[$mode]}" "${wall[label]}")" \
      -v ir="$(ratio "${instr[$mode]}" "${instr[label]}")" \
      'BEGIN { printf "| %s | %.0f | %.0f | %.1f | %s | %s | %s |\n", m, w * 1000, c * 1000,
               r / 1024, (i > 0 ? sprintf("%.1f", i / 1e6) : "–"), wr, ir }'
done
echo

first_instr=$(awk -v a="${instr[first-paint]}" -v b="${instr[label]}" 'BEGIN { print (b > 0) ? a / b : 0 }')
first_wall=$(awk -v a="${wall[first-paint]}" -v b="${wall[label]}" 'BEGIN { print a / b }')
all_instr=$(awk -v a="${instr[all-drawn]}" -v b="${instr[label]}" 'BEGIN { print (b > 0) ? a / b : 0 }')
extra_mib=$(awk -v a="${rss[all-drawn]}" -v b="${rss[bare]}" 'BEGIN { printf "%.1f", (a - b) / 1024 }')
echo "| Target | Measured | |"
echo "|---|---:|---|"
if [ "$callgrind" = 1 ]; then
  printf '| first paint ≤ 1.15× the one-label instructions | %.2f× | %s |\n' "$first_instr" "$(verdict "$first_instr" 1.15)"
fi
printf '| first paint ≤ 1.3× the one-label wall time | %.2f× | %s |\n' "$first_wall" "$(verdict "$first_wall" 1.3)"
if [ "$callgrind" = 1 ]; then
  printf '| all eight drawn ≤ 2.0× the one-label instructions | %.2f× | %s |\n' "$all_instr" "$(verdict "$all_instr" 2.0)"
fi
printf '| all eight drawn ≤ bare + 8 MiB peak memory | +%s MiB | %s |\n' "$extra_mib" "$(verdict "$extra_mib" 8)"
