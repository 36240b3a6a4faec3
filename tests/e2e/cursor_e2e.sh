#!/usr/bin/env bash
# The pointer in a real X server with two monitors: hidden over the saver on either of them, and
# shown over the settings dialog; $2 is the cursor_pixels helper.
source "$(dirname "$0")/x_server.sh"
CURSOR_PIXELS=$2
source "$(dirname "$0")/pointer_checks.sh"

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
