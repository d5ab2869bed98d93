#!/usr/bin/env bash
# Runs fuzz targets built by fuzz/build.sh, each for a number of seconds,
# starting from its seed corpus: fuzz/corpus/<name>, or a reader's sample
# files in tests/fixtures/<name>s. New inputs go to build-fuzz/corpus/<name>;
# a finding stops the run and leaves its input in build-fuzz/findings.
# Usage: fuzz/run.sh [seconds] [name...]   (default: 60 seconds, every target)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_FUZZ:-$here/build-fuzz}"
seconds="${1:-60}"
shift || true
names=("$@")
if ((${#names[@]} == 0)); then
  for exe in "$build"/fuzz/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] && names+=("$(basename "$exe" | sed 's/^fuzz_//')")
  done
fi
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/findings"
for name in "${names[@]}"; do
  work="$build/corpus/$name"
  seeds="$here/fuzz/corpus/$name"
  [ -d "$seeds" ] || seeds="$here/tests/fixtures/${name}s"
  mkdir -p "$work"
  echo "== fuzz_$name for ${seconds}s"
  "$build/fuzz/fuzz_$name" "$work" "$seeds" -max_total_time="$seconds" \
      -max_len=4096 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/${name}-"
done
