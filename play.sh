#!/usr/bin/env bash
# Builds the game and starts it; with no arguments on the shipped scenario.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "brackenridge needs a graphical display: DISPLAY and WAYLAND_DISPLAY are not set" >&2
  exit 1
fi
root=$(cd "$(dirname "$0")" && pwd)
build=$("$root/tools/configure.sh")
cd "$build/run"
if [ "$#" -eq 0 ]; then
  set -- Marrach.scn
fi
exec "$build/brackenridge" "$@"
