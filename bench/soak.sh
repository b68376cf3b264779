#!/usr/bin/env bash
# Soak: a generated headless script plays many boards with three players on
# a small bank (the basic fixture with every answer made two words, so that
# a near miss can happen: "alpha team", "bravo team", "charlie team"). Every
# board mixes right, wrong, near-miss and timed-out answers; some boards are
# swept for the winner screen, some end early on the scores screen, some
# restart the game, and the tools run in turn (setup menu with a save,
# question editor, shell, quick restart, straight back). Typing all three
# category words answers right whatever the column.
#
# Each run must end with the credits (exit status 0), have shown the board at
# the start of every board, and leave a bank the checker passes (score.dat
# included). Prints the peak memory and CPU time of each run.
#
# Usage: bench/soak.sh [--binary FILE] [--keep DIR] [BOARDS...]   (default: 10 1000)
#        bench/soak.sh --make-bank FOLDER      makes the bank only
#        bench/soak.sh --write-script BOARDS   writes the script only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$root/build/quizzardly"
keep=""
only=""
boards=()
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --make-bank|--write-script) only="$1"; boards=("$2"); shift 2 ;;
    *) boards+=("$1"); shift ;;
  esac
done
[ ${#boards[@]} -gt 0 ] || boards=(10 1000)

make_bank() {  # make_bank FOLDER
  cp -r "$root/tests/e2e/fixtures/basic" "$1"
  local file
  for file in "$1"/*.ans; do
    sed -i 's/^\([0-9]*\),"\([a-z]*\)"/\1,"\2 team"/' "$file"
  done
}

# The script for BOARDS boards, on standard output.
write_script() {
  awk -v boards="$1" '
    function line(text) { print "line " text }
    function keys(text) { print "keys " text }
    # One answer of the given kind, then the key on the answer screen.
    function answer(kind) {
      if (kind == "right") keys("alpha bravo charlie team.")
      else if (kind == "wrong") keys("zulu.")
      else if (kind == "near") { keys("alpha bravo charlie."); keys("alpha bravo charlie team.") }
      else if (kind == "near-twice") { keys("alpha bravo charlie."); keys("charlie bravo alpha.") }
      else if (kind == "timeout") print "wait 61"
    }
    function register() { line(3); line("Ann"); line("Bob"); line("") }
    function tools(visit) {
      keys("+")
      kind = visit % 5
      if (kind == 0) { line("setup"); keys("b"); keys("s"); keys("q") }
      else if (kind == 1) { line("Alpha"); line("Soak question " visit); line(""); line("alpha team"); line(""); line("+") }
      else if (kind == 2) line("shell")
      else if (kind == 3) { line("new"); register() }  # the players register again
      else line("")
    }
    BEGIN {
      split("right wrong near right timeout near-twice right wrong", kinds, " ")
      split("a1 a2 a3 a4 b1 b2 b3 b4 c1 c2 c3 c4", cells, " ")
      keys("x"); register()
      visit = 0
      for (b = 1; b <= boards; b++) {
        print "dump board-" b
        if (b % 3 == 0) tools(visit++)
        sweep = b % 7 == 0
        stopAt = 13
        if (!sweep && b % 25 == 0) stopAt = 3       # restart from the scores menu
        else if (!sweep && b % 5 == 0) stopAt = 6   # a new board from the scores menu
        for (p = 1; p <= 12; p++) {
          keys(cells[p])
          answer(sweep ? "right" : kinds[1 + (b + p) % 8])
          if (p == stopAt) break
          keys("x")
        }
        if (stopAt == 3) { keys("e"); keys("n"); keys("x"); register() }
        else if (stopAt == 6) { keys("e"); keys("c") }
        else if (sweep) { keys("x"); keys("c") }    # the winner screen, then the scores menu
      }
      keys("e"); keys("x")
    }'
}

if [ "$only" = --make-bank ]; then make_bank "${boards[0]}"; exit 0; fi
if [ "$only" = --write-script ]; then write_script "${boards[0]}"; exit 0; fi

binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
[ -x "$binary" ] || { echo "soak: no program at $binary" >&2; exit 2; }

# measured OUTPUT COMMAND...: runs the command, writing "peak_kB user_s sys_s"
# to OUTPUT ("- - -" where GNU time is missing: the checks still run).
measured() {
  local output=$1
  shift
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f '%M %U %S' -o "$output" "$@"
  else
    echo "- - -" > "$output"
    "$@"
  fi
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Every board started on a fresh board screen: a dump "board-K" in graphics
# mode with the banner on row 1 and every cell number shown, for K = 1 to
# BOARDS; the run ended on the credits (80 columns).
check_dumps() {  # check_dumps DUMPS BOARDS
  awk -v boards="$2" '
    /^=== board-[0-9]+: / {
      label = $2; sub(/:$/, "", label); mode = $3; row = 0; fresh = mode == "graphics"; next
    }
    label != "" && /^ *[0-9]+\|/ {
      row++
      text = substr($0, 4)
      if (row == 1 && index(text, "Quizzardly") == 0) fresh = 0
      digit = row == 6 ? 1 : row == 11 ? 2 : row == 16 ? 3 : row == 21 ? 4 : 0
      if (digit && (substr(text, 8, 1) != digit || substr(text, 20, 1) != digit || substr(text, 32, 1) != digit)) fresh = 0
      if (row == 25) {
        if (fresh) seen++
        else { print "soak: " label " is not a fresh board"; bad = 1 }
        label = ""
      }
    }
    /^=== end: / { endMode = $3 }
    END {
      if (seen != boards) { print "soak: " seen " of " boards " boards shown"; bad = 1 }
      if (endMode != "text80") { print "soak: the run did not end on the credits (" endMode ")"; bad = 1 }
      exit bad
    }' "$1"
}

# The runner reads the whole script into memory before the run, so a longer
# script alone takes more memory. The same script with the game left at its
# first board ("e", then "x" for the credits) shows how much: the rest of it
# is read but never played.
control_peak() {  # control_peak SCRIPT -> peak kB
  local folder="$work/control"
  rm -rf "$folder" && make_bank "$folder"
  awk '{ print } /^dump board-1$/ && !done { print "keys e"; print "keys x"; done = 1 }' "$1" > "$work/control-script"
  (cd "$folder" && measured "$work/control-time" \
    "$binary" --script "$work/control-script" --dump /dev/null) || { echo "soak: the control run failed" >&2; return 1; }
  tail -n 1 "$work/control-time" | cut -d' ' -f1
}

failed=0
printf '%-8s %12s %15s %14s %10s %16s %8s\n' boards peak_rss_kb script_only_kb play_kb cpu_s boards_per_cpu_s result
for n in "${boards[@]}"; do
  run="$work/run-$n"
  make_bank "$run"
  write_script "$n" > "$work/script-$n"
  control=$(control_peak "$work/script-$n")
  status=0
  (cd "$run" && measured "$work/time-$n" \
    "$binary" --script "$work/script-$n" --dump "$work/dumps-$n") || status=$?
  result=ok
  if [ "$status" -ne 0 ]; then
    result="exit-$status"
  elif ! check_dumps "$work/dumps-$n" "$n" >&2; then
    result=lost-sync
  elif ! (cd "$run" && "$binary" --check . > "$work/check-$n"); then
    cat "$work/check-$n" >&2
    result=check-failed
  elif [ ! -s "$run/score.dat" ]; then
    result=no-scores
  fi
  [ "$result" = ok ] || failed=1
  read -r rss user sys < <(tail -n 1 "$work/time-$n")
  awk -v n="$n" -v rss="$rss" -v c="$control" -v u="$user" -v s="$sys" -v r="$result" 'BEGIN {
    if (rss == "-") { printf "%-8s %12s %15s %14s %10s %16s %8s\n", n, "-", "-", "-", "-", "-", r; exit }
    cpu = u + s
    printf "%-8s %12s %15s %14d %10.2f %16.1f %8s\n", n, rss, c, rss - c, cpu, (cpu > 0 ? n / cpu : 0), r }'
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp -r "$run" "$work/script-$n" "$work/dumps-$n" "$keep/"
  fi
done
exit "$failed"
