#!/usr/bin/env bash
# The pointer in a real X server with two monitors: hidden over the saver on either of them.
# Screenshots of an X server never show the pointer, so its image is read through XFixes
# ($2, the cursor_pixels helper).
source "$(dirname "$0")/x_server.sh"
CURSOR_PIXELS=$2

xrandr --setmonitor L 512/135x768/203+0+0 screen >/dev/null
xrandr --setmonitor R 512/135x768/203+512+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"
xdotool mousemove 500 400
[ "$("$CURSOR_PIXELS")" -gt 0 ] || fail "the server's own pointer reads as invisible: the check sees nothing"

for at in "200 300" "800 400"; do
    xdotool mousemove $at
    "$PROGRAM" 2>"$WORK/stderr" &
    SAVER=$!
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" | wc -l)" -eq 2 ] && break
        sleep 0.1
    done
    sleep 0.5
    seen=$("$CURSOR_PIXELS")
    echo "pointer resting at $at over the saver: $seen visible pixels"
    [ "$seen" -eq 0 ] || fail "the pointer shows over the saver at $at"
    xdotool key ctrl
    wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
done
echo "PASS"
