#!/usr/bin/env bash
# Builds the program and its unit and widget tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs them; the first report (a leak included) fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVSCR_SANITIZE=ON -DTAVSCR_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The end-to-end tests drive the real program under X; they run in the normal build.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^e2e_'
