#!/usr/bin/env bash
# Peak memory and time of long headless runs: rounds of board -> E -> scores
# -> C -> board, on the small fixture bank. A flat stack and flat memory show
# as the same peak for few and for many rounds.
# Usage: bench/flow_rounds.sh [BINARY] [ROUNDS...]   (default rounds: 100 5000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/quizzardly}"
shift || true
rounds=("$@")
[ ${#rounds[@]} -gt 0 ] || rounds=(100 5000)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%-8s %12s %10s\n' rounds peak_rss_kb cpu_s
for n in "${rounds[@]}"; do
  rm -rf "$work/bank" && cp -r "$root/tests/e2e/fixtures/basic" "$work/bank"
  {
    printf 'keys x\nline 1\nline Bob\n'
    for ((i = 0; i < n; i++)); do printf 'keys e\nkeys c\n'; done
    printf 'keys e\nkeys x\n'
  } > "$work/script"
  (cd "$work/bank" && /usr/bin/time -f '%M %U %S' -o "$work/time" "$binary" --script "$work/script" --dump /dev/null)
  read -r rss user sys < "$work/time"
  printf '%-8s %12s %10s\n' "$n" "$rss" "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"
done
