#!/usr/bin/env bash
# Configures and builds the project; prints the build folder.
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" >&2

if [ "${SANITIZE:-0}" = 1 ]; then
  build="${BUILD_DIR:-$root/build-sanitize}"
  options=(-DBRACKENRIDGE_SANITIZE=ON)
else
  build="${BUILD_DIR:-$root/build}"
  options=()
fi
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >&2
cmake --build "$build" >&2
echo "$build"
