#!/usr/bin/env bash
# The pointer in a real X server with two monitors: hidden over the saver on either of them, and
# shown over the settings dialog. Screenshots of an X server never show the pointer, so its image
# is read through XFixes ($2, the cursor_pixels helper).
source "$(dirname "$0")/x_server.sh"
CURSOR_PIXELS=$2

pointer_hidden() { [ "$("$CURSOR_PIXELS")" -eq 0 ]; }

# Fails unless the pointer is as expected ("shown" or "hidden") at the place named. The saver hides
# it a moment after its window shows, so a hidden pointer is waited for.
expect_pointer() {
    [ "$1" = shown ] || wait_until pointer_hidden || true
    local seen
    seen=$("$CURSOR_PIXELS")
    echo "pointer $2: $seen visible pixels"
    if [ "$1" = shown ]; then [ "$seen" -gt 0 ]; else [ "$seen" -eq 0 ]; fi || fail "pointer not $1 $2"
}

xrandr --setmonitor L 512/135x768/203+0+0 screen >/dev/null
xrandr --setmonitor R 512/135x768/203+512+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"
xdotool mousemove 500 400
expect_pointer shown "over the bare screen"

for at in "200 300" "800 400"; do
    xdotool mousemove $at
    "$PROGRAM" 2>"$WORK/stderr" &
    SAVER=$!
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" | wc -l)" -eq 2 ] && break
        sleep 0.1
    done
    expect_pointer hidden "resting at $at over the saver"
    xdotool key ctrl
    wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
done

# With /c the pointer shows over the dialog, and hides over the saver once 動作環境の設定 closes it.
"$PROGRAM" /c 2>"$WORK/stderr" &
SAVER=$!
DIALOG=$(wait_for_window "タボリンの動作環境")
xdotool mousemove --window "$DIALOG" 20 300
sleep 0.3
expect_pointer shown "over the settings dialog"
# Command1, from its place in twips below the menu bar: the client area is 5340 twips high.
height=$(xdotool getwindowgeometry "$DIALOG" | awk -F'[x ]' '/Geometry/ { print $NF }')
xdotool mousemove --window "$DIALOG" $(((5400 + 1100) / 15)) $((height - 5340 / 15 + (4560 + 300) / 15)) click 1
wait_for_window "タボリンスクリーンセーバー" >/dev/null
expect_pointer hidden "over the saver after the dialog"
xdotool key ctrl
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
echo "PASS"
