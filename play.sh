#!/usr/bin/env bash
# Builds the game and starts it on the shipped scenario.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$("$root/tools/configure.sh")
if [ ! -x "$build/brackenridge" ]; then
  echo "The game cannot start yet: its main window is not built." >&2
  exit 1
fi
cd "$build/run"
exec "$build/brackenridge" "$@"
