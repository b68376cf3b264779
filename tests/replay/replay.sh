#!/usr/bin/env bash
# Golden replays: each tests/replay/NAME.script is played by the headless
# runner on a copy of a fixture bank, and its dump and sound log must equal
# NAME.dump and NAME.sound beside it, byte for byte.
#   bash tests/replay/replay.sh --binary PROGRAM [--refresh] [NAME...]
# --refresh writes the dump and the sound log anew instead of comparing.
# A script names its bank and exit status in comment lines at its top:
#   # bank: basic       (a folder of tests/e2e/fixtures)
#   # clock: 12:00:00   (optional; the runner's --clock)
#   # exit: 0           (the status the run must end with)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fixtures="$here/../e2e/fixtures"
binary=""
refresh=0
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary=$2; shift 2 ;;
    --refresh) refresh=1; shift ;;
    -*) echo "replay.sh: unknown option $1" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
if [ -z "$binary" ] || [ ! -x "$binary" ]; then
  echo "replay.sh: give the program with --binary" >&2
  exit 2
fi
binary=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")
if [ ${#names[@]} -eq 0 ]; then
  for script in "$here"/*.script; do names+=("$(basename "$script" .script)"); done
fi

# The value of "# KEY: value" among the script's comment lines.
header() {  # header SCRIPT KEY
  sed -n "s/^# $2: *//p" "$1" | head -n 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quizzardly-replay.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
for name in "${names[@]}"; do
  script="$here/$name.script"
  if [ ! -f "$script" ]; then
    echo "replay $name: no $name.script"
    failed=$((failed + 1))
    continue
  fi
  bank=$(header "$script" bank)
  clock=$(header "$script" clock)
  expected_status=$(header "$script" exit)
  if [ -z "$bank" ] || [ ! -d "$fixtures/$bank" ] || [ -z "$expected_status" ]; then
    echo "replay $name: the script needs '# bank: NAME' (a fixture folder) and '# exit: STATUS'"
    failed=$((failed + 1))
    continue
  fi
  folder="$scratch/$name"
  mkdir -p "$folder"
  cp -R "$fixtures/$bank/." "$folder/"
  (cd "$folder" && "$binary" --script "$script" --dump "$scratch/$name.dump" --sound-log "$scratch/$name.sound" \
    --clock "${clock:-12:00:00}" </dev/null >"$scratch/$name.out" 2>&1)
  status=$?
  if [ "$status" -ne "$expected_status" ]; then
    echo "replay $name: the run ended with status $status, not $expected_status"
    cat "$scratch/$name.out"
    failed=$((failed + 1))
    continue
  fi
  if [ "$refresh" -eq 1 ]; then
    cp "$scratch/$name.dump" "$here/$name.dump"
    cp "$scratch/$name.sound" "$here/$name.sound"
    echo "replay $name: written"
    continue
  fi
  same=1
  for kind in dump sound; do
    if ! diff -u --label "$name.$kind (expected)" --label "$name.$kind (played)" \
        "$here/$name.$kind" "$scratch/$name.$kind"; then
      same=0
    fi
  done
  if [ "$same" -eq 1 ]; then
    echo "replay $name: same"
  else
    echo "replay $name: differs (bash scripts/refresh-replays $name writes it anew, to review as a diff)"
    failed=$((failed + 1))
  fi
done
[ "$failed" -eq 0 ]
