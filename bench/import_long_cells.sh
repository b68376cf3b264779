#!/usr/bin/env bash
# Import of long cells: `quizzardly --import FILE.csv --dry-run` on a CSV
# file whose one row has a cell of N bytes, for a few N, in four shapes: a
# line1 cell of one word, a question cell of many words (wrapped at blanks),
# a category cell and an answer of one word. The import refuses each (a line
# past 40 characters, a name too long for a file, an answer longer than the
# entry takes), after reading and checking the whole cell.
# Prints the median time of R runs for each size and shape, and the time per
# megabyte, which stays flat when the time grows in step with the cell.
#
# Usage: bench/import_long_cells.sh [--binary FILE] [--runs R] [MEGABYTES...]
#        (default: the build's program, 5 runs, 0.25 0.5 1 2)
set -euo pipefail
runs=5
defaults=(0.25 0.5 1 2)
source "$(dirname "$0")/bench_options.sh"
sizes=("${values[@]}")

work="$(mktemp -d "${TMPDIR:-/tmp}/quizzardly-long-cells-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cp -r "$root/tests/e2e/fixtures/basic" "$work/bank"

make_csv() {  # make_csv SHAPE BYTES FILE
  python3 - "$1" "$2" "$3" << 'EOF'
import sys
shape, size, name = sys.argv[1], int(sys.argv[2]), sys.argv[3]
if shape == "line":
    body = "category,line1,line2,line3,answer\r\nAlpha," + "x" * size + ",,,alpha\r\n"
elif shape == "words":
    body = "category,question,answer\r\nAlpha," + ("word " * (size // 5)).strip() + ",alpha\r\n"
elif shape == "answer":
    body = "category,line1,line2,line3,answer\r\nAlpha,What?,,," + "x" * size + "\r\n"
else:
    body = "category,line1,line2,line3,answer\r\n" + "N" * size + ",What?,,,alpha\r\n"
open(name, "w").write(body)
EOF
}

printf '%-6s %8s %10s %10s\n' shape MB median_ms ms_per_MB
for shape in line words category answer; do
  for mb in "${sizes[@]}"; do
    bytes=$(awk -v m="$mb" 'BEGIN { printf "%d", m * 1000000 }')
    make_csv "$shape" "$bytes" "$work/in.csv"
    times=()
    for run in $(seq 1 "$runs"); do
      start=$(date +%s%N)
      "$binary" --import "$work/in.csv" "$work/bank" --dry-run > /dev/null 2>&1 || true
      times+=($(( $(date +%s%N) - start )))
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
    awk -v s="$shape" -v m="$mb" -v t="$median" \
      'BEGIN { printf "%-6s %8s %10.1f %10.1f\n", s, m, t / 1e6, t / 1e6 / m }'
  done
done
