#!/usr/bin/env bash
# Time against word length: one word of N bytes as every answer of a bank
# and inside every question, then (1) judged: the game deals a board and a
# player answers the first cell, (2) checked: --check on the bank, (3)
# imported: --import --dry-run of a CSV row holding the word as its question
# and its answer (refused, as no player can type it). Prints the median
# milliseconds of each at each length and the ratio to the length before;
# linear time shows as ratios near the ratio of the lengths.
#
# Usage: bench/long_word.sh [--binary FILE] [--runs R] [BYTES...]
#        (default: build/quizzardly, 3 runs, 100000 200000 400000 800000)
set -euo pipefail
runs=3
defaults=(100000 200000 400000 800000)
source "$(dirname "$0")/bench_options.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'keys x\nline 1\nline Bob\nkeys a1\nkeys wrong.\nkeys {Enter}\n' > "$work/script"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
milliseconds() {  # milliseconds COMMAND... (run in the bank; any exit status)
  local start end
  start=$(date +%s%N)
  (cd "$work/bank" && "$@" > /dev/null 2>&1) || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

printf '%10s %10s %8s %10s %8s %10s %8s\n' bytes judge_ms ratio check_ms ratio import_ms ratio
previous=()
for size in "${values[@]}"; do
  rm -rf "$work/bank"
  cp -r "$root/tests/e2e/fixtures/basic" "$work/bank"
  word="$(head -c "$size" /dev/zero | tr '\0' 'q')"
  for stem in Alpha Bravo Charlie; do
    : > "$work/bank/$stem.qst"
    : > "$work/bank/$stem.ans"
    for n in 1 2 3 4; do
      printf '%d,"Is it %s or not?"\r\n' "$n" "$word" >> "$work/bank/$stem.qst"
      printf '%d,"%s"\r\n' "$n" "$word" >> "$work/bank/$stem.ans"
    done
  done
  printf 'category,question,answer\nAlpha,Is it %s or not?,%s\n' "$word" "$word" > "$work/rows.csv"
  judge=$(for _ in $(seq "$runs"); do milliseconds "$binary" --script "$work/script" --dump /dev/null; done | median)
  check=$(for _ in $(seq "$runs"); do milliseconds "$binary" --check; done | median)
  import=$(for _ in $(seq "$runs"); do milliseconds "$binary" --import "$work/rows.csv" . --dry-run; done | median)
  now=("$judge" "$check" "$import")
  ratios=()
  for k in 0 1 2; do
    if [ ${#previous[@]} -gt 0 ] && [ "${previous[$k]}" -gt 0 ]; then
      ratios+=("$(awk -v a="${now[$k]}" -v b="${previous[$k]}" 'BEGIN { printf "%.2f", a / b }')")
    else
      ratios+=("-")
    fi
  done
  printf '%10s %10s %8s %10s %8s %10s %8s\n' "$size" "$judge" "${ratios[0]}" "$check" "${ratios[1]}" "$import" "${ratios[2]}"
  previous=("${now[@]}")
done
