#!/usr/bin/env bash
# Time from process start to the first presented frame: the app (bench_app_first_frame: the
# app's own start-up code, ending at its first present) beside a bare SDL program that only
# opens a window and presents once, the two taking turns. Both run in a private virtual X
# display; each figure is the median of the runs, in milliseconds.
#
#   bench/startup.sh [BIN_DIR] [RUNS]      (default build/default/bin, 21 runs)
set -euo pipefail
bin=${1:-build/default/bin}
runs=${2:-21}
for p in bench_bare_window bench_app_first_frame; do
  [ -x "$bin/$p" ] || { echo "startup: $bin/$p is missing (build first)"; exit 2; }
done
command -v Xvfb >/dev/null || { echo "startup: Xvfb is missing (apt-get install xvfb)"; exit 2; }

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$fifo" >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Microseconds from the start of the program to its first present.
once() {
  local t0 t1
  t0=$(date +%s%N)
  t1=$("$bin/$1" 2>/dev/null | tail -n 1)
  echo $(( (t1 - t0) / 1000 ))
}

# The two programs take turns, run by run, so that a machine whose load changes over the
# measurement weighs on both alike rather than on whichever ran while it was busier.
"$bin/bench_bare_window" >/dev/null 2>&1 || true  # warm the file cache
"$bin/bench_app_first_frame" >/dev/null 2>&1 || true
bare_runs=() app_runs=()
for _ in $(seq "$runs"); do
  bare_runs+=("$(once bench_bare_window)")
  app_runs+=("$(once bench_app_first_frame)")
done
bare=$(printf '%s\n' "${bare_runs[@]}" | median)
app=$(printf '%s\n' "${app_runs[@]}" | median)
awk -v b="$bare" -v a="$app" 'BEGIN {
  printf "bare SDL window, first present: %7.1f ms\n", b / 1000
  printf "latchwork, first present:       %7.1f ms\n", a / 1000
  printf "ratio:                          %7.2f\n", a / b }'
