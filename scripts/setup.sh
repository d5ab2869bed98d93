#!/usr/bin/env bash
# Installs the Debian packages Verbeno needs (only the missing ones) and builds it.
# Usage: scripts/setup.sh [build-dir]      (or --packages-only: install, do not build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"

packages=(g++ cmake ninja-build pkg-config ccache libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
          libsqlcipher-dev sqlcipher libsodium-dev libcurl4-openssl-dev libxlsxwriter-dev zlib1g-dev
          python3 python3-pyftpdlib python3-openssl python3-vobject python3-lxml python3-openpyxl poppler-utils xvfb xauth)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

[ "$build" = "--packages-only" ] && exit 0

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build"
