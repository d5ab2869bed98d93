#!/usr/bin/env bash
# Runs fuzz targets built by fuzz/build.sh, each for a number of seconds,
# starting from its seed corpus (see seeds_of below). New inputs go to
# build-fuzz/corpus/<name>; a finding stops the run and leaves its input in
# build-fuzz/findings.
# Usage: fuzz/run.sh [seconds] [name...]   (default: 60 seconds, every target built)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_FUZZ:-$here/build-fuzz}"

# The seed corpus of a target: its own folder under fuzz/corpus, or the sample
# files the tests already keep for its reader.
seeds_of() {
  case "$1" in
    hrm_*) echo "$here/tests/fixtures/hrm" ;;
    workoutpage) echo "$here/tests/fixtures/workoutpages" ;;
    recipepage) echo "$here/tests/fixtures/recipepages" ;;
    *) echo "$here/fuzz/corpus/$1" ;;
  esac
}

seconds="${1:-60}"
shift || true
names=("$@")
if ((${#names[@]} == 0)); then
  for exe in "$build"/fuzz/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] && names+=("$(basename "$exe" | sed 's/^fuzz_//')")
  done
fi
((${#names[@]})) || { echo "no fuzz targets in $build/fuzz: run fuzz/build.sh first" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
# The leaks system libraries keep for the life of the process (fontconfig's
# caches under the page viewer's target) are the ones CI's sanitizer run
# suppresses; a leak of the program's own fails the run.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/.ci/lsan-suppressions.txt:print_suppressions=0}"
mkdir -p "$build/findings"
for name in "${names[@]}"; do
  work="$build/corpus/$name"
  seeds="$(seeds_of "$name")"
  if [ ! -d "$seeds" ] || [ -z "$(find "$seeds" -maxdepth 1 -type f -print -quit)" ]; then
    echo "fuzz_$name: no seed files in $seeds" >&2
    exit 1
  fi
  mkdir -p "$work"
  echo "== fuzz_$name for ${seconds}s"
  "$build/fuzz/fuzz_$name" "$work" "$seeds" -max_total_time="$seconds" \
      -max_len=4096 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/${name}-"
done
echo "== every target ran: ${names[*]}"
