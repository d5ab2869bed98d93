#!/usr/bin/env bash
# Runs fuzz targets built by fuzz/build.sh, each for a number of seconds,
# starting from its seed corpus in fuzz/corpus/<name>. New inputs go to
# build-fuzz/corpus/<name>; a finding stops the run and leaves crash-* files
# in build-fuzz/findings.
# Usage: fuzz/run.sh [seconds] [name...]   (default: 60 seconds, every target)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_FUZZ:-$here/build-fuzz}"
seconds="${1:-60}"
shift || true
names=("$@")
if ((${#names[@]} == 0)); then
  for dir in "$here"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/findings"
for name in "${names[@]}"; do
  work="$build/corpus/$name"
  mkdir -p "$work"
  echo "== fuzz_$name for ${seconds}s"
  "$build/fuzz/fuzz_$name" "$work" "$here/fuzz/corpus/$name" -max_total_time="$seconds" \
      -max_len=4096 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/${name}-"
done
