#!/usr/bin/env bash
# tavscr.scr /p under Wine in a real X server: drawn as a child of the host's window at its client
# size, following it when it is resized, ending with exit code 0 when it is destroyed, beside a saver
# that runs; a missing or unusable window ends it at once. Wine 8 does not show a child window that
# another process owns, so what the preview draws cannot be seen here: only where it is and when it ends.
#   preview_e2e.sh PREFIX PROGRAM PREVIEW_HOST
set -euo pipefail
source "$(dirname "$0")/../wine_e2e.sh" "$@"
preview_host=$3
# The host starts the saver with Windows' own way of naming a file; Wine's drive Z: is the root.
program_for_windows="Z:${WORK//\//\\}\\tavscr.scr"

# The test's own time limit in seconds from its start, inside ctest's: a run that hangs fails here
# and says which it was. The waits between the runs have short limits of their own.
deadline=180
# Runs a Windows program until it ends or the test's time is up; fails, naming it $1, unless it ends
# with exit code $2.
expect_run() {
    local what=$1 expected=$2 status=0
    shift 2
    local left=$((deadline - SECONDS))
    [ "$left" -gt 0 ] || fail "$what: no time left"
    wine_program_within "$left" "$@" 2>>"$WORK/stderr" || status=$?
    [ "$status" -ne 124 ] || fail "$what: still running at the test's time limit"
    [ "$status" -eq "$expected" ] || fail "$what: exit code $status, not $expected"
}

for arguments in "/p" "/p:" "/p 0" "/p window" "/p 99999999"; do
    # Split as Windows would be given it: Wine joins the words into one command line again.
    # shellcheck disable=SC2086
    expect_run "\"$arguments\"" 1 "$WORK/tavscr.scr" $arguments
done

expect_run "the preview in a host's window" 0 "$preview_host" "$program_for_windows"

# A preview takes no lock: it runs while a saver runs, and neither stops the other. The saver
# covers the host's window and would take the host's clicks and keys: the host sends none.
saver /s 2>>"$WORK/stderr" &
SAVER=$!
expect_saver_colours "#000000" "#00FF00"
expect_run "the preview in a host's window beside a saver" 0 "$preview_host" "$program_for_windows" --no-input
kill -0 "$SAVER" 2>/dev/null || fail "the saver ended while a preview ran"
xdotool key shift
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error"
echo PASS
