#!/usr/bin/env bash
# Builds the Windows tests and runs them under Wine, in a Wine prefix made afresh for this run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build-windows.sh
prefix=$PWD/build-windows/wine-prefix
tests/win32/wine_prefix.sh new "$prefix"
trap 'tests/win32/wine_prefix.sh stop "$prefix"' EXIT
ctest --test-dir build-windows --output-on-failure -j"$(nproc)" -L windows
