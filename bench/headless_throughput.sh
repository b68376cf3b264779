#!/usr/bin/env bash
# Headless throughput: boards played per second of CPU, and peak memory, for
# the soak's play (right, wrong, near-miss and timed-out answers, the scores
# screen, restarts and the tools, three players) on the soak's bank. Each run
# is timed twice: the whole play, and the same script with the game left at
# its first board (start-up and reading the script), so that the net figure
# counts the boards alone. Prints every run, then the medians.
#
# Usage: bench/headless_throughput.sh [--binary FILE] [--boards N] [--runs R]
#        (default: build/quizzardly, 300 boards, 7 runs)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$root/build/quizzardly"
boards=300
runs=7
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --boards) boards="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "usage: $0 [--binary FILE] [--boards N] [--runs R]" >&2; exit 2 ;;
  esac
done
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
[ -x "$binary" ] || { echo "throughput: no program at $binary" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "throughput: GNU time (/usr/bin/time) is needed" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bash "$root/bench/soak.sh" --write-script "$boards" > "$work/script"
awk '{ print } /^dump board-1$/ && !done { print "keys e"; print "keys x"; done = 1 }' "$work/script" > "$work/start-only"

run() {  # run SCRIPT -> "peak_kB cpu_s"
  rm -rf "$work/bank"
  bash "$root/bench/soak.sh" --make-bank "$work/bank"
  (cd "$work/bank" && /usr/bin/time -f '%M %U %S' -o "$work/time" "$binary" --script "$1" --dump /dev/null) ||
    { echo "throughput: the run failed" >&2; exit 1; }
  awk '{ printf "%s %.3f\n", $1, $2 + $3 }' <(tail -n 1 "$work/time")
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

echo "$boards boards a run, $runs runs"
printf '%-5s %12s %8s %12s %18s %14s\n' run peak_rss_kb cpu_s start_cpu_s boards_per_cpu_s net_boards_per_s
: > "$work/figures"
for ((i = 1; i <= runs; i++)); do
  read -r rss cpu < <(run "$work/script")
  read -r _ start < <(run "$work/start-only")
  awk -v i="$i" -v n="$boards" -v rss="$rss" -v cpu="$cpu" -v start="$start" 'BEGIN {
    gross = cpu > 0 ? n / cpu : 0
    net = cpu > start ? n / (cpu - start) : 0
    printf "%-5s %12s %8.3f %12.3f %18.1f %14.1f\n", i, rss, cpu, start, gross, net
  }' | tee -a "$work/figures"
done
printf '%-5s %12s %8s %12s %18s %14s\n' median \
  "$(awk '{ print $2 }' "$work/figures" | median)" "$(awk '{ print $3 }' "$work/figures" | median)" \
  "$(awk '{ print $4 }' "$work/figures" | median)" "$(awk '{ print $5 }' "$work/figures" | median)" \
  "$(awk '{ print $6 }' "$work/figures" | median)"
