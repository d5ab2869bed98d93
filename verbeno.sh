#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Verbeno.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$here/scripts/setup.sh" "$here/build"
exec "$here/build/verbeno" "$@"
