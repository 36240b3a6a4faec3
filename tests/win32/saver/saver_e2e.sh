#!/usr/bin/env bash
# tavscr.scr under Wine in a real X server: the saver covers the screen in the background and
# creature colours only, a key, a click and a movement end it, a second copy ends at once.
#   saver_e2e.sh PREFIX PROGRAM
set -euo pipefail
source "$(dirname "$0")/../wine_x_server.sh" "$1" "$2"

# /a, Windows 9x's password change, has nothing to do: it ends at once, as /p does for now.
for switch in /a /A; do
    saver "$switch" 2>>"$WORK/stderr" || fail "$switch ended with an error"
done

wine_on_this_display

# The defaults: a black background, creatures in pure green.
saver -s 2>>"$WORK/stderr" &
SAVER=$!
expect_saver_colours "#000000" "#00FF00"

# A second copy, whatever its switch, ends at once and leaves the first running.
for switch in /s /S; do
    saver "$switch" 2>>"$WORK/stderr" &
    wait_for_exit $! 30 || fail "a second copy with $switch ended with an error"
done
kill -0 "$SAVER" || fail "the first copy ended"

# A key that makes no character ends it.
xdotool key shift
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error"

# Starts the saver again and waits until it covers the screen.
start_saver() {
    local total=$((1024 * 768))
    saver /s 2>>"$WORK/stderr" &
    SAVER=$!
    screenshot_until "$WORK/shot.png" "#000000" -gt $((total * 9 / 10))
    [ "$(pixels_of "$WORK/shot.png" "#000000")" -gt $((total * 9 / 10)) ] || fail "the saver did not come back"
}

# A button held down does not end it; its release, making a click, does.
start_saver
xdotool mousedown 1
sleep 1
kill -0 "$SAVER" || fail "a button held down ended the saver"
xdotool mouseup 1
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error after a click"

# A resting pointer leaves it running; movements end it. Windows, and Wine too, reports the resting
# position as a window appears under it, so already the first of these two may end it.
start_saver
sleep 1
kill -0 "$SAVER" || fail "a resting pointer ended the saver"
xdotool mousemove 300 300
sleep 0.5
xdotool mousemove 500 400 2>/dev/null || true
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error after a movement"
