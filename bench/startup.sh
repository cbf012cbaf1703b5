#!/usr/bin/env bash
# Start-up of the program against bare Qt windows showing one label.
#
#   bench/startup.sh [PAIRS] [PROGRAM] [BARE]
#
# Runs PAIRS rounds (default 21) on one virtual X display (Xvfb, started here
# when DISPLAY is not set): in each round the program, the bare window at
# its own size and the bare window at the size of the program's main window
# start one after the other, the order alternating from round to round. All
# report their times themselves (TRIX_REPORT_FIRST_PAINT,
# app/first_paint/first_paint.h). Prints, as medians over the rounds:
#   (a) start -> the notice's first paint, against start -> the bare window's
#       first paint: the median of the per-round ratios (target <= 1,10);
#   (b) "OK" pressed -> the main window's first complete paint, as the
#       program sees it (target <= 16 ms), beside the same-size bare
#       window's own show -> first paint, a window not built ahead (for
#       information: bench_xserver times the hand-over at the X server
#       beside a bare window prepared as the program prepares its own);
#   peak resident memory with the main window on screen, against the bare
#       window of the same size, which draws as many pixels (target <= 1,20),
#       and, for information, against the bare label at its own size.
# Defaults: build/app/trix and build/bench/bench_bare_window.
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=${1:-21}
program=${2:-build/app/trix}
bare=${3:-build/bench/bench_bare_window}

if [ -z "${DISPLAY:-}" ] && [ -z "${TRIX_STARTUP_UNDER_XVFB:-}" ]; then
  exec env TRIX_STARTUP_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
for exe in "$program" "$bare"; do
  [ -x "$exe" ] || { echo "Introuvable : $exe (cmake --build build d'abord)" >&2; exit 2; }
done
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

# run MODE EXE [ARGS...]: prints "start-to-paint <ms>" then the program's own report.
run() {
  local mode=$1 start out
  shift
  start=$(date +%s%N)
  out=$(TRIX_REPORT_FIRST_PAINT=$mode timeout 20 "$@" 2>/dev/null || true)
  local painted
  painted=$(sed -n 's/^first-paint //p' <<<"$out")
  [ -n "$painted" ] || { echo "Pas de premier affichage : $*" >&2; exit 1; }
  if [ "$mode" = handover ] && ! grep -q '^handover-to-paint ' <<<"$out"; then
    echo "Pas de fenêtre principale après OK : $*" >&2
    exit 1
  fi
  awk -v t="$painted" -v s="$start" 'BEGIN { printf "start-to-paint %.3f\n", (t - s) / 1e6 }'
  # The last peak-rss line is the one with every window on screen.
  awk '/^show-to-paint /     { printf "show-to-paint %.3f\n", $2 / 1e6 }
       /^handover-to-paint / { printf "handover-to-paint %.3f\n", $2 / 1e6 }
       /^window-size /       { print }
       /^peak-rss /          { rss = $2 }
       END                   { print "peak-rss", rss }' <<<"$out"
}
value() { sed -n "s/^$1 //p"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start of each first, so that all read their files from the cache; the
# program's tells the size of its main window.
size=$(run handover "$program" | value window-size)
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "Taille de la fenêtre principale inconnue" >&2; exit 1; }
run 1 "$bare" >/dev/null
run 1 "$bare" "$size" >/dev/null

start_ratio=() rss_ratio=() rss_label_ratio=() handover=() sized_show=() notice=() bare_start=()
rss_p=() rss_b=() rss_s=()
for ((i = 0; i < pairs; i++)); do
  if ((i % 2)); then
    s=$(run 1 "$bare" "$size"); b=$(run 1 "$bare"); p=$(run handover "$program")
  else
    p=$(run handover "$program"); b=$(run 1 "$bare"); s=$(run 1 "$bare" "$size")
  fi
  ps=$(value start-to-paint <<<"$p"); bs=$(value start-to-paint <<<"$b")
  pr=$(value peak-rss <<<"$p"); br=$(value peak-rss <<<"$b"); sr=$(value peak-rss <<<"$s")
  notice+=("$ps"); bare_start+=("$bs"); rss_p+=("$pr"); rss_b+=("$br"); rss_s+=("$sr")
  start_ratio+=("$(awk -v a="$ps" -v b="$bs" 'BEGIN { print a / b }')")
  rss_ratio+=("$(awk -v a="$pr" -v b="$sr" 'BEGIN { print a / b }')")
  rss_label_ratio+=("$(awk -v a="$pr" -v b="$br" 'BEGIN { print a / b }')")
  handover+=("$(value handover-to-paint <<<"$p")")
  sized_show+=("$(value show-to-paint <<<"$s")")
done
m() { printf '%s\n' "$@" | median; }
awk -v n="$pairs" -v notice="$(m "${notice[@]}")" -v bare="$(m "${bare_start[@]}")" \
    -v ratio="$(m "${start_ratio[@]}")" -v hand="$(m "${handover[@]}")" \
    -v floor="$(m "${sized_show[@]}")" -v rp="$(m "${rss_p[@]}")" -v rb="$(m "${rss_b[@]}")" \
    -v rs="$(m "${rss_s[@]}")" -v rr="$(m "${rss_ratio[@]}")" \
    -v rl="$(m "${rss_label_ratio[@]}")" -v size="$size" 'BEGIN {
  printf "démarrage, médianes sur %d tours (programme, fenêtre nue)\n", n
  printf "  (a) lancement -> avis affiché     : %7.1f ms   fenêtre nue : %7.1f ms\n", notice, bare
  printf "      rapport par tour              : %7.3f      (objectif <= 1,10)\n", ratio
  printf "  (b) OK -> fenêtre principale peinte : %5.1f ms   (objectif <= 16 ms)\n", hand
  printf "      pour information : fenêtre nue de %s non préparée, affichage -> peinte : %.1f ms\n", size, floor
  printf "  mémoire de pointe                 : %7.0f ko\n", rp
  printf "      fenêtre nue de %-14s : %7.0f ko   rapport par tour : %5.3f (objectif <= 1,20)\n", size, rs, rr
  printf "      fenêtre nue à sa taille       : %7.0f ko   rapport par tour : %5.3f (pour information)\n", rb, rl
}' | sed 's/\([0-9]\)\.\([0-9]\)/\1,\2/g'
