#!/usr/bin/env bash
# Start-up of Verbeno against a bare Qt window: the program, on a generated
# program folder (2 athletes, 10 years), from its start until its sign-in
# window has been painted, against a bare Qt main window built with the same
# compiler flags (build/bench/startup_bare_window) until it has been painted.
# Ten pairs run alternately on one display (the session's, else a virtual one
# of Xvfb); each line gives a pair's wall times and CPU times in ms and its
# ratio, and the last line "ratio R" the median of the ten ratios.
# Usage: bench/startup.sh [build-dir]        (default: build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
program="$build/verbeno"
bare="$build/bench/startup_bare_window"
generate="$build/tools/generate/verbeno-generate"
pairs=10
for f in "$program" "$bare" "$generate"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no display and no Xvfb" >&2; exit 1; }
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
fi
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

"$generate" --home "$work/home" --athletes 2 --years 10 --seed 1 >/dev/null 2>&1
export VERBENO_HOME="$work/home" VERBENO_STARTUP_PROBE=1
export XDG_CONFIG_HOME="$work/config"

# Runs a command, prints "wall cpu" in ms (the CPU of user and system time).
timed() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S" -o "$work/cpu" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v wall="$(( (end - start) / 1000 ))" '{ printf "%.1f %.1f\n", wall / 1000, ($1 + $2) * 1000 }' "$work/cpu"
}

# One untimed start of each: the files and libraries are read from the cache
# in every timed run, so the figures are the programs' own.
timed "$bare" >/dev/null
timed "$program" >/dev/null

echo "pair  bare-wall  bare-cpu  verbeno-wall  verbeno-cpu  ratio"
ratios=()
for i in $(seq "$pairs"); do
  read -r bw bc < <(timed "$bare")
  read -r vw vc < <(timed "$program")
  r=$(awk -v v="$vw" -v b="$bw" 'BEGIN { printf "%.3f", v / b }')
  ratios+=("$r")
  printf "%4d  %9s  %8s  %12s  %11s  %5s\n" "$i" "$bw" "$bc" "$vw" "$vc" "$r"
done
median=$(printf "%s\n" "${ratios[@]}" | sort -g | awk '{ a[NR] = $1 } END { printf "%.2f", (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
echo "ratio $median"
