#!/usr/bin/env bash
# Opening a task's window with new numbers against opening it with the course's numbers: whole
# processes on the offscreen platform, as bench/startup.sh runs them, each taken from the
# program's start to the selection and then to the task's window drawn, the first opening and a
# second one after going back to the selection. Medians of the openings' wall times, then the
# instructions of the opening alone (callgrind counting only while the probe opens the window)
# and of the whole process. Prints a Markdown table with the target.
#
#   bench/variant_open.sh [--pairs N] [--tasks "1 2 ..."] [--no-callgrind]
#   bench/variant_open.sh --smoke      task 2, one round, no callgrind: only that it runs
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=15
tasks="1 2 3 4 5 6"
callgrind=1
while [ $# -gt 0 ]; do
  case "$1" in
    --pairs) pairs="$2"; shift 2 ;;
    --tasks) tasks="$2"; shift 2 ;;
    --no-callgrind) callgrind=0; shift ;;
    --smoke) pairs=1; tasks=2; callgrind=0; shift ;;
    *) echo "usage: $0 [--pairs N] [--tasks \"1 2 ...\"] [--no-callgrind] | --smoke" >&2; exit 2 ;;
  esac
done

cmake --preset default >/dev/null
cmake --build --preset default --target startup_probe >/dev/null
probe=build/default/bench/startup_probe

. bench/offscreen.sh
# Every process starts without a practice record: "Nová čísla" is the probe's alone to tick,
# and the learner's own record is neither read nor written.
export XDG_CONFIG_HOME="$runtime_dir/config"

run() {  # mode task [wrapper...]: one process with a fresh record; prints what it prints
  local mode=$1 task=$2
  shift 2
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
  "$@" "$probe" "$mode" "$task"
}

modes=(open-fixed open-variant reopen-fixed reopen-variant)
for mode in "${modes[@]}"; do run "$mode" 2 >/dev/null; done  # warm-up: caches, fonts
for ((round = 0; round < pairs; ++round)); do
  for task in $tasks; do
    for mode in "${modes[@]}"; do run "$mode" "$task" >>"$samples/$mode.$task"; done
  done
done

# Instructions of the last opening alone, and of the whole process.
instructions() {  # mode task [callgrind options...]
  local mode=$1 task=$2
  shift 2
  run "$mode" "$task" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 |
    awk '/Collected :/ { print $NF }'
}
declare -A wall open whole
for task in $tasks; do
  for mode in "${modes[@]}"; do
    wall[$mode.$task]=$(median <"$samples/$mode.$task")
    open[$mode.$task]=0
    whole[$mode.$task]=0
    if [ "$callgrind" = 1 ]; then
      opening=$([ "${mode#re}" = "$mode" ] && echo OpenFirstTimeAndDraw || echo OpenAgainAndDraw)
      open[$mode.$task]=$(instructions "$mode" "$task" --toggle-collect="*$opening*")
      whole[$mode.$task]=$(instructions "$mode" "$task")
    fi
  done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f×" : "–"), (b > 0 ? a / b : 0) }'; }
millions() { awk -v i="$1" 'BEGIN { printf (i > 0 ? "%.1f" : "–"), i / 1e6 }'; }

echo "Opening task N's window, course's numbers → variant (4711, then 4712), medians of $pairs"
echo "alternating runs (offscreen); instructions by callgrind, of the opening alone and of the"
echo "whole process."
echo
echo "| Task | Opening | Wall ms | Instructions M, opening | Opening: variant / fixed | Whole process M | Whole: variant / fixed |"
echo "|---|---|---:|---:|---:|---:|---:|"
worst=0
for task in $tasks; do
  for kind in open reopen; do
    fixed=$kind-fixed.$task
    variant=$kind-variant.$task
    label=$([ "$kind" = open ] && echo first || echo again)
    awk -v t="$task" -v k="$label" -v wf="${wall[$fixed]}" -v wv="${wall[$variant]}" \
        -v of="$(millions "${open[$fixed]}")" -v ov="$(millions "${open[$variant]}")" \
        -v r="$(ratio "${open[$variant]}" "${open[$fixed]}")" \
        -v hf="$(millions "${whole[$fixed]}")" -v hv="$(millions "${whole[$variant]}")" \
        -v hr="$(ratio "${whole[$variant]}" "${whole[$fixed]}")" \
        'BEGIN { printf "| %s | %s | %.1f → %.1f | %s → %s | %s | %s → %s | %s |\n",
                 t, k, wf / 1000, wv / 1000, of, ov, r, hf, hv, hr }'
    if [ "$callgrind" = 1 ]; then
      worst=$(awk -v w="$worst" -v a="${open[$variant]}" -v b="${open[$fixed]}" \
              'BEGIN { r = a / b; print (r > w) ? r : w }')
    fi
  done
done
if [ "$callgrind" = 1 ]; then
  echo
  echo "| Target | Measured (worst opening) | |"
  echo "|---|---:|---|"
  printf '| a variant'"'"'s window opened ≤ 1.2× the fixed one'"'"'s instructions | %.2f× | %s |\n' \
    "$worst" "$(awk -v v="$worst" 'BEGIN { print (v <= 1.2 ? "met" : "missed") }')"
fi
