#!/usr/bin/env bash
# Two monitors on one X screen: a saver window on each, creatures on both, and a key or a movement
# on either ends the saver. Arguments: the program, then the x_client program.
X_SCREEN=1280x800x24
source "$(dirname "$0")/x_server.sh"

xrandr --setmonitor L 640/169x800/212+0+0 screen
xrandr --setmonitor R 640/169x800/212+640+0 none
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"
printf '%s\n' '[Control]' timer_int=002 max_n=020 fission=100 n_leng=100 n_size=060 color_flg=1 \
    const_color_r=256 const_color_g=256 const_color_b=000 back_color_r=000 back_color_g=000 \
    back_color_b=160 >"$WORK/tavscr.ini"

# Starts the saver and waits until both its windows are on the screen.
start_saver() {
    "$PROGRAM" 2>>"$WORK/stderr" &
    SAVER=$!
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" 2>/dev/null | wc -l)" -eq 2 ] && break
        sleep 0.1
    done
    [ "$(xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" | wc -l)" -eq 2 ] ||
        fail "not one saver window per monitor"
    sleep 2
}

xdotool mousemove 1000 400
start_saver
import -window root "$WORK/shot.png"
for half in 0 640; do
    convert "$WORK/shot.png" -crop 640x800+$half+0 +repage "$WORK/half.png"
    creatures=$(pixels_of "$WORK/half.png" "#FFFF00")
    background=$(pixels_of "$WORK/half.png" "#0000A0")
    echo "monitor at $half: $creatures creature pixels"
    [ "$creatures" -gt 100 ] || fail "no creatures on the monitor at $half"
    [ $((creatures + background)) -eq $((640 * 800)) ] || fail "other colours on the monitor at $half"
done
# A movement on the right monitor ends it.
xdotool mousemove 1100 300
sleep 0.3
xdotool mousemove 1150 350
wait_for_exit "$SAVER" 5 || fail "saver exited with an error after a movement on the right"

# A key while the pointer rests on the left monitor, and one while it rests on the right.
for x in 200 1000; do
    xdotool mousemove $x 400
    start_saver
    xdotool key a
    wait_for_exit "$SAVER" 5 || fail "saver exited with an error after a key with the pointer at $x"
done

# A movement from one monitor onto the other ends it.
xdotool mousemove 600 400
start_saver
xdotool mousemove 610 400
sleep 0.3
xdotool mousemove 700 400
wait_for_exit "$SAVER" 5 || fail "saver exited with an error after a movement across"
# A click on the right monitor, whose window does not hold the pointer grab.
xdotool mousemove 1000 400
start_saver
xdotool click 1
wait_for_exit "$SAVER" 5 || fail "saver exited with an error after a click on the right"
echo "PASS"
