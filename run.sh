#!/usr/bin/env bash
# Sets up, builds and starts the saver; "./run.sh /c" opens the settings dialog first.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# A first build leaves the tests out: their packages come only with ./test.sh, which turns them on.
light=()
[ -f build/CMakeCache.txt ] || light=(-DBUILD_TESTING=OFF)
tools/build.sh "${light[@]}" --target tavscr
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Built build/tavscr; it needs a graphical desktop to show itself (no DISPLAY is set)." >&2
    exit 1
fi
exec build/tavscr "$@"
