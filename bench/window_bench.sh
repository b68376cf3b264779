#!/usr/bin/env bash
# Measures the window under Xvfb, with the audio device open (SDL's dummy
# driver, which wakes like a real one):
#   - launch to first frame (the time the program prints at its first frame,
#     less the time just before it was started),
#   - CPU (share of one core) and wakeups (context switches of all threads)
#     over a wait at the title, at the board and at the answer timer,
#   - peak memory (VmHWM),
#   - key to screen (from the key event's arrival to the end of the frame
#     that shows it),
# for the game as it runs by default (its frames written straight into the
# window's pixels) and on SDL's default path (SDL_FRAMEBUFFER_ACCELERATION=1,
# what SDL does when nothing is set: the window's pixels go through SDL's
# first accelerated renderer, without a GPU a software OpenGL), and the same
# two for the floor: a minimal SDL2 program that only opens a window and an
# audio device and waits for keys (bench/floor).
# Every figure is the median of RUNS runs. Screenshots of each measured
# state are kept in the output folder, to show what was measured.
#
# Usage: bench/window_bench.sh [BUILD_DIR [RUNS]]
# Environment: BENCH_SECONDS (default 10), BENCH_OUT (default a new folder).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
seconds=${BENCH_SECONDS:-10}
out=${BENCH_OUT:-$(mktemp -d -t quizzardly-bench.XXXXXX)}
mkdir -p "$out"
game="$build/quizzardly"
floor="$build/window_floor"

for tool in Xvfb xdotool import pkg-config; do
  command -v "$tool" >/dev/null || { echo "window_bench: $tool is missing (apt-get install xvfb xdotool imagemagick pkg-config)" >&2; exit 2; }
done
[ -x "$game" ] || { echo "window_bench: no $game; build the quizzardly target first" >&2; exit 2; }
c++ -O2 -std=c++20 "$root/bench/floor/window_floor.cpp" $(pkg-config --cflags --libs sdl2) -o "$floor"

# A display of our own.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$out/display")"

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {printf "%.0f\n", s}'
}
peak_kb() { awk '/^VmHWM/ {print $2}' /proc/"$1"/status; }
median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Prints "<cpu percent> <wakeups per second>" over $seconds of the running program.
measure_wait() {
  local cpu0 sw0 cpu1 sw1
  cpu0=$(cpu_ns "$pid"); sw0=$(switches "$pid")
  sleep "$seconds"
  cpu1=$(cpu_ns "$pid"); sw1=$(switches "$pid")
  awk -v c0="$cpu0" -v c1="$cpu1" -v w0="$sw0" -v w1="$sw1" -v s="$seconds" \
    'BEGIN {printf "%.3f %.1f\n", (c1 - c0) / (s * 1e7), (w1 - w0) / s}'
}

# Starts a program in a fresh copy of the sample bank; sets pid and log, and
# prints the milliseconds from launch to its first frame.
launch() {
  local name=$1; shift
  local work
  work=$(mktemp -d "$out/$name.XXXX")
  cp -r "$root/data/." "$work/"
  log="$work/stderr.log"
  local start
  start=$(date +%s%6N)
  (cd "$work" && exec env QUIZZARDLY_BENCH=1 SDL_AUDIODRIVER=dummy "$@") 2>"$log" &
  pid=$!
  for _ in $(seq 200); do grep -q 'first-frame' "$log" 2>/dev/null && break; sleep 0.025; done
  local frame
  frame=$(awk '/first-frame-epoch-us/ {print $3; exit}' "$log")
  [ -n "$frame" ] || { echo "n/a"; return; }
  awk -v a="$start" -v b="$frame" 'BEGIN {printf "%.1f\n", (b - a) / 1000}'
}

focus() {
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool mousemove 640 512
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

key_latencies() { awk '/key-to-frame-us/ {printf "%.3f\n", $3 / 1000}' "$log"; }

# One run of the game: title, then through the registration to the first
# question, where the answer timer runs. Appends to the result files of $1.
run_game() {
  local tag=$1 run=$2; shift 2
  launch "$tag" "$@" >>"$out/$tag.first"
  focus
  sleep 2  # the title picture is drawn
  import -window root "$out/$tag-title-$run.png"
  measure_wait >>"$out/$tag.title"
  xdotool key space; sleep 0.5                            # leave the title
  xdotool type --delay 120 1; xdotool key Return; sleep 0.3  # one player
  xdotool type --delay 120 Ada; xdotool key Return          # her name
  sleep 4  # the loading, the scores and the board
  import -window root "$out/$tag-board-$run.png"
  measure_wait >>"$out/$tag.board"
  xdotool type --delay 300 a1; sleep 2                       # a cell: its question and the timer
  import -window root "$out/$tag-timer-$run.png"
  measure_wait >>"$out/$tag.timer"
  xdotool type --delay 150 abcdefgh; sleep 0.3
  peak_kb "$pid" >>"$out/$tag.peak"
  key_latencies >>"$out/$tag.keys"
  xdotool key F10; sleep 0.5
  import -window root "$out/$tag-end-$run.png"
  stop
}

run_floor() {
  local tag=$1 run=$2; shift 2
  launch "$tag" "$@" >>"$out/$tag.first"
  focus
  sleep 2
  measure_wait >>"$out/$tag.title"
  xdotool type --delay 150 abcdefgh; sleep 0.3
  peak_kb "$pid" >>"$out/$tag.peak"
  key_latencies >>"$out/$tag.keys"
  stop
}

for run in $(seq "$runs"); do
  run_game game-software "$run" "$game"
  run_game game-sdl-default "$run" env SDL_FRAMEBUFFER_ACCELERATION=1 "$game"
  run_floor floor-software "$run" "$floor"
  run_floor floor-sdl-default "$run" "$floor" --sdl-default
done

column_of() { [ -s "$1" ] && awk -v c="$2" '{print $c}' "$1" | median || echo "n/a"; }
echo "Window benchmark: $runs runs, medians; waits of $seconds s; display $DISPLAY (Xvfb); audio: SDL dummy driver"
printf '%-18s %11s %10s %11s %10s %11s %10s %11s %9s %11s\n' "" "first frame" "title" "title" "board" "board" "timer" "timer" "peak" "key->frame"
printf '%-18s %11s %10s %11s %10s %11s %10s %11s %9s %11s\n' "" "ms" "cpu %" "wakeups/s" "cpu %" "wakeups/s" "cpu %" "wakeups/s" "MB" "ms"
for tag in game-software game-sdl-default floor-software floor-sdl-default; do
  peak=$( [ -s "$out/$tag.peak" ] && median <"$out/$tag.peak" | awk '{ if ($1 == "n/a") print $1; else printf "%.1f\n", $1 / 1024 }' || echo "n/a")
  printf '%-18s %11s %10s %11s %10s %11s %10s %11s %9s %11s\n' "$tag" \
    "$(column_of "$out/$tag.first" 1)" "$(column_of "$out/$tag.title" 1)" "$(column_of "$out/$tag.title" 2)" \
    "$(column_of "$out/$tag.board" 1)" "$(column_of "$out/$tag.board" 2)" \
    "$(column_of "$out/$tag.timer" 1)" "$(column_of "$out/$tag.timer" 2)" "$peak" \
    "$( [ -s "$out/$tag.keys" ] && median <"$out/$tag.keys" || echo n/a)"
done
echo "Screenshots and logs: $out"
