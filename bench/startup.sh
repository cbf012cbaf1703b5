#!/usr/bin/env bash
# Start-up time of the program against a bare Qt window showing one label.
#
#   bench/startup.sh [RUNS] [PROGRAM] [BARE]
#
# Starts each program RUNS times (default 20), alternating them, on one
# virtual X display (Xvfb, started here when DISPLAY is not set), and times
# from just before the start to the first paint of its first window, which
# the programs report when TRIX_REPORT_FIRST_PAINT is set (they end right
# after). Prints both medians in milliseconds and their ratio; the target is
# a ratio under 1.15. Defaults: build/app/trix and build/bench/bench_bare_window.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
program=${2:-build/app/trix}
bare=${3:-build/bench/bench_bare_window}

if [ -z "${DISPLAY:-}" ] && [ -z "${TRIX_STARTUP_UNDER_XVFB:-}" ]; then
  exec env TRIX_STARTUP_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
for exe in "$program" "$bare"; do
  [ -x "$exe" ] || { echo "Introuvable : $exe (cmake --build build d'abord)" >&2; exit 2; }
done
export QT_QPA_PLATFORM=xcb

# Milliseconds from the start of EXE to its first painted window.
first_paint_ms() {
  local start line
  start=$(date +%s%N)
  line=$(TRIX_REPORT_FIRST_PAINT=1 timeout 20 "$1" 2>/dev/null | grep -m1 '^first-paint ' || true)
  [ -n "$line" ] || { echo "Pas de premier affichage : $1" >&2; exit 1; }
  awk -v t="${line#first-paint }" -v s="$start" 'BEGIN { printf "%.3f\n", (t - s) / 1e6 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start of each first, so that both read their files from the cache.
first_paint_ms "$program" >/dev/null
first_paint_ms "$bare" >/dev/null
program_ms=() bare_ms=()
for ((i = 0; i < runs; i++)); do
  program_ms+=("$(first_paint_ms "$program")")
  bare_ms+=("$(first_paint_ms "$bare")")
done
p=$(printf '%s\n' "${program_ms[@]}" | median)
b=$(printf '%s\n' "${bare_ms[@]}" | median)
awk -v p="$p" -v b="$b" -v n="$runs" 'BEGIN {
  printf "premier affichage, médiane sur %d lancements\n", n
  printf "  programme      : %8.1f ms\n", p
  printf "  fenêtre nue    : %8.1f ms\n", b
  printf "  rapport        : %8.3f (objectif < 1,15)\n", p / b
}'
