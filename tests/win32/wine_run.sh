#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix (wine_run.sh PREFIX PROGRAM [ARGUMENTS...]),
# making the prefix first when it is not there yet. Without a display, unless WINE_DISPLAY names one.
set -euo pipefail
prefix=$1
shift
if [ ! -e "$prefix/.ready" ]; then
    exec 9>"$prefix.lock"
    flock 9
    # Wine's processes started on the way would hold the lock for as long as they run.
    [ -e "$prefix/.ready" ] || "$(dirname "$0")/wine_prefix.sh" new "$prefix" 9>&-
    exec 9>&-
fi
export WINEPREFIX=$prefix WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
[ -z "${WINE_DISPLAY:-}" ] || export DISPLAY=$WINE_DISPLAY
exec wine "$@"
