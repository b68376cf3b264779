# The options the benchmarks share, sourced by them after setting their
# defaults in runs and defaults (an array): --binary FILE (the build's
# program unless given), --runs R, and the sizes or counts, which go to
# values (defaults when none is given). Sets root, binary, runs and values;
# ends the script with status 2 when there is no program.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="$root/build/quizzardly"
values=()
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) values+=("$1"); shift ;;
  esac
done
[ ${#values[@]} -gt 0 ] || values=("${defaults[@]}")
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
[ -x "$binary" ] || { echo "$(basename "$0"): no program at $binary" >&2; exit 2; }
