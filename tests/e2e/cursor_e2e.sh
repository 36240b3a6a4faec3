#!/usr/bin/env bash
# The pointer in a real X server: hidden over the saver. Screenshots of an X server never show the
# pointer, so its image is read through XFixes ($2, the cursor_pixels helper).
source "$(dirname "$0")/x_server.sh"
CURSOR_PIXELS=$2

xdotool mousemove 500 400
[ "$("$CURSOR_PIXELS")" -gt 0 ] || fail "the server's own pointer reads as invisible: the check sees nothing"

"$PROGRAM" 2>"$WORK/stderr" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null
sleep 0.5
seen=$("$CURSOR_PIXELS")
echo "pointer over the saver: $seen visible pixels"
[ "$seen" -eq 0 ] || fail "the pointer shows over the saver"
xdotool key ctrl
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
echo "PASS"
