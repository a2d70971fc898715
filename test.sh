#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$("$root/tools/configure.sh")
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
