#!/usr/bin/env bash
# Installs the cross-build's tools when they are missing, then configures and builds the Windows
# programs and their tests into build-windows/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh windows
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-windows -j"$(nproc)" "$@"
