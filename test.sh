#!/usr/bin/env bash
# Sets up, builds and runs every test, then the Windows build's tests under Wine, the same tests under the
# sanitizers and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
tools/build.sh -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"
tools/test-windows.sh
tools/sanitize.sh
tools/fuzz.sh
