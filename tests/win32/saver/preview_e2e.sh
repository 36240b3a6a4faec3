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

for arguments in "/p" "/p:" "/p 0" "/p window" "/p 99999999"; do
    status=0
    # Split as Windows would be given it: Wine joins the words into one command line again.
    # shellcheck disable=SC2086
    saver $arguments 2>>"$WORK/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "\"$arguments\" ended with exit code $status, not 1"
done

wine_program "$preview_host" "$program_for_windows" || fail "the preview in a host's window"

# A preview takes no lock: it runs while a saver runs, and neither stops the other. The saver
# covers the host's window and would take the host's clicks and keys: the host sends none.
saver /s 2>>"$WORK/stderr" &
SAVER=$!
expect_saver_colours "#000000" "#00FF00"
wine_program "$preview_host" "$program_for_windows" --no-input || fail "the preview in a host's window beside a saver"
kill -0 "$SAVER" 2>/dev/null || fail "the saver ended while a preview ran"
xdotool key shift
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error"
echo PASS
