#!/usr/bin/env bash
# Measures the game in a terminal: bytes written while the title waits and
# while the answer timer runs, bytes for one whole board, CPU and wakeups
# while waiting (bench/terminal/terminal_meter.cpp says how).
#
# Usage: bench/terminal_bench.sh [BUILD_DIR [RUNS [SECONDS]]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
seconds=${3:-10}
game="$build/quizzardly"
meter="$build/terminal_meter"
[ -x "$game" ] || { echo "terminal_bench: no $game; build the quizzardly target first" >&2; exit 2; }
c++ -O2 -std=c++20 "$root/bench/terminal/terminal_meter.cpp" -lutil -o "$meter"
"$meter" "$game" "$root/tests/e2e/fixtures/one-category" "$runs" "$seconds"
