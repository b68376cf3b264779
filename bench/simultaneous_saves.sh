#!/usr/bin/env bash
# Pairs of games on one folder that save their scores at the same moment,
# started together and left to race: each pair starts from an empty
# score.dat, each game scores 60 points and saves, and afterwards both
# entries must be in the file. Prints the pairs, the pairs that lost an
# entry and the median time of a pair.
#
# Usage: bench/simultaneous_saves.sh [--binary FILE] [PAIRS]
#        (default: build/quizzardly, 100 pairs)
set -euo pipefail
runs=1
defaults=(100)
source "$(dirname "$0")/bench_options.sh"
pairs="${values[0]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for name in Ann Bob; do
  printf 'keys x\nline 1\nline %s\nkeys a1\nkeys charlie.\nkeys {Enter}\nkeys b1\nkeys alpha.\nkeys {Enter}\nkeys e\nkeys x\n' \
    "$name" > "$work/$name.script"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

lost=0
failed=0
: > "$work/times"
for pair in $(seq "$pairs"); do
  folder="$work/pair$pair"
  mkdir "$folder"
  cp "$root"/tests/e2e/fixtures/basic/* "$folder/"
  : > "$folder/score.dat"
  start=$(date +%s%N)
  (cd "$folder" && "$binary" --script "$work/Ann.script" --dump /dev/null) & ann=$!
  (cd "$folder" && "$binary" --script "$work/Bob.script" --dump /dev/null) & bob=$!
  wait "$ann" || failed=$((failed + 1))
  wait "$bob" || failed=$((failed + 1))
  echo $(( ($(date +%s%N) - start) / 1000 )) >> "$work/times"
  # A score record of 60 (60 x 137) ends each entry.
  entries=$(grep -c '," 8220"' "$folder/score.dat" || true)
  [ "$entries" -eq 2 ] || lost=$((lost + 1))
  rm -rf "$folder"
done
echo "pairs: $pairs"
echo "pairs that lost an entry: $lost"
echo "games that did not end with status 0: $failed"
echo "median microseconds a pair: $(median < "$work/times")"
[ "$lost" -eq 0 ] && [ "$failed" -eq 0 ]
