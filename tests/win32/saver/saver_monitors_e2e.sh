#!/usr/bin/env bash
# tavscr.scr under Wine on two monitors of one X screen: a saver window over each monitor's
# rectangle, each showing only the background and creature colours; a key, a click or a movement on
# either ends it; the pointer is hidden over either and shown again once the saver has ended ($3 is
# the Linux tests' cursor_pixels helper); windows that a change of the displays left off their
# monitors go back over them ($4, display_change.exe, makes the change).
#   saver_monitors_e2e.sh PREFIX PROGRAM CURSOR_PIXELS DISPLAY_CHANGE
set -euo pipefail
X_SCREEN=1280x800x24
source "$(dirname "$0")/../wine_e2e.sh" "$@"
CURSOR_PIXELS=$3
DISPLAY_CHANGE=$4
source "$(dirname "$0")/../../e2e/pointer_checks.sh"

xrandr --setmonitor L 640/169x800/212+0+0 screen >/dev/null
xrandr --setmonitor R 640/169x800/212+640+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"
# Wine's XRandR driver makes its monitors of the X server's outputs, and Xvfb has one; the monitors
# above reach Wine through Xinerama, which the X server serves from them, once Wine leaves XRandR.
wine_program reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f >/dev/null 2>&1 ||
    fail "the prefix does not take the registry value"
# A work area smaller than the screen, as a desktop's panels make it: Wine gives it to the monitors
# as they start, and the saver still covers each monitor whole.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 40, 1280, 730"
wine_on_this_display

saver_windows() { xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" 2>/dev/null || true; }
two_saver_windows() { [ "$(saver_windows | wc -l)" -eq 2 ]; }

# Starts the saver with the pointer resting at x y and waits until it covers both monitors and
# holds the input focus.
start_saver() {
    xdotool mousemove "$1" "$2"
    saver /s 2>>"$WORK/stderr" &
    SAVER=$!
    wait_until two_saver_windows || fail "$(saver_windows | wc -l) saver windows, not 2"
    wait_for_saver_focus
}

# The saver windows' places, one a line: x y width height.
window_places() {
    for window in $(saver_windows); do
        xdotool getwindowgeometry --shell "$window" | awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
    done | sort -n
}
windows_on_monitors() { [ "$(window_places)" = $'0 0 640 800\n640 0 640 800' ]; }

# Fails unless the saver windows lie exactly over the two monitors.
expect_windows_on_monitors() {
    echo "saver windows at: $(window_places | tr '\n' ';')"
    windows_on_monitors || fail "the saver windows are not over the monitors"
}

# Fails unless every pixel of the monitor at this x is the saver's and creatures live there.
expect_saver_on() {
    screenshot_until "$WORK/half.png" -crop "640x800+$1+0" "#00FF00" -gt 20
    local creatures background
    creatures=$(pixels_of "$WORK/half.png" "#00FF00")
    background=$(pixels_of "$WORK/half.png" "#000000")
    echo "monitor at $1: $creatures creature pixels, $background background pixels"
    [ "$creatures" -gt 20 ] || fail "no creatures on the monitor at $1"
    [ $((creatures + background)) -eq $((640 * 800)) ] || fail "other colours on the monitor at $1"
}

# Waits for the saver to end after the input named, then for the pointer to be back.
expect_end_after() {
    wait_for_exit "$SAVER" 30 || fail "the saver ended with an error after $1"
    expect_pointer shown "after the saver ended on $1"
}

expect_pointer shown "over the bare screen"
start_saver 1000 400
expect_windows_on_monitors
expect_saver_on 0
expect_saver_on 640
expect_pointer hidden "resting on the right monitor"
xdotool mousemove 1100 300
sleep 0.3
xdotool mousemove 1150 350
expect_end_after "a movement on the right monitor"

for x in 200 1000; do
    start_saver $x 400
    expect_pointer hidden "resting at x $x"
    xdotool key a
    expect_end_after "a key with the pointer at x $x"
done

# A click on either monitor: only one of the two windows has the input focus.
for x in 200 1000; do
    start_saver $x 400
    xdotool click 1
    expect_end_after "a click with the pointer at x $x"
done

# Wine takes its monitors from Xinerama here, and tells of no change to them while it runs: another
# program shrinks the windows and tells them the displays changed, and they follow the monitors again.
start_saver 1000 400
wine_program "$DISPLAY_CHANGE" 2>>"$WORK/stderr" || fail "display_change.exe found no saver window"
wait_until windows_on_monitors || true
expect_windows_on_monitors
expect_saver_on 0
expect_saver_on 640
xdotool key a
expect_end_after "a key after the displays changed"

start_saver 600 400
xdotool mousemove 610 400
sleep 0.3
xdotool mousemove 700 400
expect_end_after "a movement from one monitor onto the other"
echo PASS
