#!/usr/bin/env bash
# Builds the order-of-battle editor and starts it in the run folder; with a
# file argument on that file, else it asks for one.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "obedit needs a graphical display: DISPLAY and WAYLAND_DISPLAY are not set" >&2
  exit 1
fi
root=$(cd "$(dirname "$0")" && pwd)
build=$("$root/tools/configure.sh")
cd "$build/run"
exec "$build/obedit" "$@"
