#!/usr/bin/env bash
# Memory of one long script line: a keys line of N characters typed at the
# title, against a script of one short line. Prints the peak memory of each
# run, the medians and the bytes of memory a character of the line costs.
#
# Usage: bench/long_script_line.sh [--binary FILE] [--runs R] [CHARACTERS...]
#        (default: build/quizzardly, 5 runs, 10000000 and 100000000 characters)
set -euo pipefail
runs=5
defaults=(10000000 100000000)
source "$(dirname "$0")/bench_options.sh"
sizes=("${values[@]}")
[ -x /usr/bin/time ] || { echo "long line: GNU time (/usr/bin/time) is needed" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bank"
cp "$root"/tests/e2e/fixtures/basic/* "$work/bank/"

peak() {  # peak SCRIPT -> kilobytes; the run ends at a key wait (status 3)
  (cd "$work/bank" && /usr/bin/time -f '%M' -o "$work/time" "$binary" --script "$1" --dump /dev/null) || true
  tail -n 1 "$work/time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf 'keys x\n' > "$work/short"
base=$(for _ in $(seq "$runs"); do peak "$work/short"; done | median)
echo "short script: ${base} kB"
for size in "${sizes[@]}"; do
  { printf 'keys '; head -c "$size" /dev/zero | tr '\0' 'x'; printf '\n'; } > "$work/long"
  list=$(for _ in $(seq "$runs"); do peak "$work/long"; done)
  echo "$size characters: $(echo $list) kB"
  kb=$(echo "$list" | median)
  awk -v kb="$kb" -v base="$base" -v n="$size" \
    'BEGIN { printf "%d characters: median %d kB, %.2f bytes a character over the short script\n", n, kb, (kb - base) * 1024 / n }'
done
