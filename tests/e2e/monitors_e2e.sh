#!/usr/bin/env bash
# Two monitors on one X screen: a saver window on each, creatures on both, and a key or a movement
# on either ends the saver; a monitor that comes while it runs gets a window, one that goes takes
# its window along. Arguments: the program, then the x_client program.
X_SCREEN=1280x800x24
source "$(dirname "$0")/x_server.sh"

xrandr --setmonitor L 640/169x800/212+0+0 screen
xrandr --setmonitor R 640/169x800/212+640+0 none
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"
printf '%s\n' '[Control]' timer_int=002 max_n=020 fission=100 n_leng=100 n_size=060 color_flg=1 \
    const_color_r=256 const_color_g=256 const_color_b=000 back_color_r=000 back_color_g=000 \
    back_color_b=160 >"$WORK/tavscr.ini"

saver_windows() { xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" 2>/dev/null | wc -l; }

# Waits until the saver shows this many windows (2 when not given).
wait_for_windows() {
    for _ in $(seq 100); do
        [ "$(saver_windows)" -eq "${1:-2}" ] && break
        sleep 0.1
    done
    [ "$(saver_windows)" -eq "${1:-2}" ] || fail "$(saver_windows) saver windows, not ${1:-2}"
}

# Starts the saver and waits until all its windows are on the screen and have had time to take the input.
start_saver() {
    "$PROGRAM" 2>>"$WORK/stderr" &
    SAVER=$!
    wait_for_windows "$@"
    sleep 2
}

# Creature and background pixels on the monitor at this x: "creatures background".
saver_pixels() {
    import -window root "$WORK/shot.png"
    convert "$WORK/shot.png" -crop 640x800+$1+0 +repage "$WORK/half.png"
    echo "$(pixels_of "$WORK/half.png" "#FFFF00") $(pixels_of "$WORK/half.png" "#0000A0")"
}

# No pixel of the saver on the monitor at this x.
no_saver_on() { [ "$(saver_pixels "$1")" = "0 0" ]; }

# Every pixel of the monitor at this x is the saver's, and creatures live there.
expect_saver_on() {
    screenshot_until "$WORK/half.png" -crop "640x800+$1+0" "#FFFF00" -gt 100
    local creatures background
    read -r creatures background < <(saver_pixels "$1")
    echo "monitor at $1: $creatures creature pixels"
    [ "$creatures" -gt 100 ] || fail "no creatures on the monitor at $1"
    [ $((creatures + background)) -eq $((640 * 800)) ] || fail "other colours on the monitor at $1"
}

xdotool mousemove 1000 400
start_saver
expect_saver_on 0
expect_saver_on 640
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

# Monitors that come and go while the saver runs.
xrandr --delmonitor R
xdotool mousemove 200 400
start_saver 1
no_saver_on 640 || fail "the saver covers the right half with no monitor there"
xrandr --setmonitor R 640/169x800/212+640+0 none
wait_for_windows 2
expect_saver_on 0
expect_saver_on 640
xrandr --delmonitor R
wait_for_windows 1
wait_until no_saver_on 640 || fail "the window of a monitor that went is still there"
kill -0 "$SAVER" 2>/dev/null || fail "the saver ended when a monitor went"
expect_saver_on 0
xdotool mousemove 300 400
sleep 0.3
xdotool mousemove 350 450
wait_for_exit "$SAVER" 5 || fail "saver exited with an error after a movement on a monitor that came and went"
echo "PASS"
