#!/usr/bin/env bash
# Import kills: `quizzardly --import` of a CSV file with rows for two
# categories of the bank and for new ones, killed with SIGKILL at moments
# spread over its run (the kills are spread from its start to its end, each
# at a moment of its own). After each kill the program is started once in
# the same folder, in turn as the checker, the export, the game (headless)
# and the import again; the bank must then be wholly as before or wholly
# imported. The import is then run again, and the bank must be exactly the
# imported one: no question twice.
#
# Prints how many kills landed while the import ran, how many left its
# journal, and how many banks were mixed after the next start or held a
# question twice after the rerun (both must be 0; the status is 1 otherwise).
#
# Usage: bench/import_kills.sh [--binary FILE] [KILLS [NEW_CATEGORIES]]
#        (default: the build's program, 200 kills, 12 new categories)
set -euo pipefail
runs=1
defaults=(200 12)
source "$(dirname "$0")/bench_options.sh"
kills="${values[0]}"
categories="${values[1]:-12}"

work="$(mktemp -d "${TMPDIR:-/tmp}/quizzardly-import-kills-XXXXXX")"
trap 'rm -rf "$work"' EXIT

csv="$work/in.csv"
{
  printf 'category,line1,line2,line3,answer\r\n'
  for k in 1 2 3; do printf 'Alpha,Added question %s of alpha?,,,alpha %s\r\n' "$k" "$k"; done
  printf 'bravo,Added question of bravo?,,,bravo added\r\n'
  for c in $(seq 1 "$categories"); do
    for k in 1 2 3 4 5; do printf 'New%s,Question %s of new %s?,,,new %s %s\r\n' "$c" "$k" "$c" "$c" "$k"; done
  done
} > "$csv"

fresh() {
  rm -rf "$work/bank"
  cp -r "$root/tests/e2e/fixtures/basic" "$work/bank"
  cp "$csv" "$work/bank/in.csv"
  printf 'keys x\n' > "$work/bank/start.script"
}

# One line a file of the bank: its name and its checksum. The temporary
# files a kill leaves (".NAME.PID-N.tmp") are no part of the bank: the
# checker warns of them and the next game removes them.
state() {
  (cd "$work/bank" && find . -maxdepth 1 -type f ! -name in.csv ! -name start.script -printf '%f\n' |
    grep -Ev '^\..*\.[0-9]+-[0-9]+\.tmp$' | LC_ALL=C sort |
    while read -r name; do printf '%s %s\n' "$name" "$(sha256sum < "$name" | cut -c1-16)"; done)
}

import() { (cd "$work/bank" && "$binary" --import in.csv > /dev/null 2>&1); }

fresh
before="$(state)"
import
after="$(state)"
[ "$before" != "$after" ] || { echo "the import changed nothing" >&2; exit 1; }

# The import's length, the median of five runs.
lengths=()
for run in 1 2 3 4 5; do
  fresh
  start=$(date +%s%N)
  import
  lengths+=($(( $(date +%s%N) - start )))
done
length=$(printf '%s\n' "${lengths[@]}" | sort -n | sed -n 3p)

starts=("--check" "--export" "--script start.script --dump /dev/null" "--import in.csv")
landed=0 journals=0 mixed=0 twice=0
for k in $(seq 1 "$kills"); do
  fresh
  delay=$(awk -v n="$length" -v k="$k" -v m="$kills" 'BEGIN { printf "%.6f", n * (k - 0.5) / m / 1e9 }')
  (cd "$work/bank" && exec "$binary" --import in.csv > /dev/null 2>&1) &
  pid=$!
  sleep "$delay"
  if kill -KILL "$pid" 2> /dev/null; then landed=$((landed + 1)); fi
  wait "$pid" 2> /dev/null || true
  if ls -a "$work/bank" | grep -q '\.journal$'; then journals=$((journals + 1)); fi
  next="${starts[$((k % ${#starts[@]}))]}"
  # shellcheck disable=SC2086
  (cd "$work/bank" && "$binary" $next > /dev/null 2>&1) || true
  now="$(state)"
  if [ "$now" != "$before" ] && [ "$now" != "$after" ]; then
    mixed=$((mixed + 1))
    echo "kill $k after ${delay}s, then $next: a mixed bank" >&2
  fi
  import || true
  if [ "$(state)" != "$after" ]; then
    twice=$((twice + 1))
    echo "kill $k after ${delay}s: the rerun did not give the imported bank" >&2
  fi
done

printf 'import_ms=%s kills=%s landed_while_running=%s left_a_journal=%s mixed_after_next_start=%s wrong_after_rerun=%s\n' \
  "$(awk -v n="$length" 'BEGIN { printf "%.1f", n / 1e6 }')" "$kills" "$landed" "$journals" "$mixed" "$twice"
[ "$mixed" -eq 0 ] && [ "$twice" -eq 0 ]
