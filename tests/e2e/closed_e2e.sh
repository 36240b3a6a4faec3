#!/usr/bin/env bash
# A saver window that the window manager closes or minimises, or that another client destroys or
# unmaps, ends the saver as input does, on either monitor; a later start shows the saver again. A
# hidden saver window destroyed behind the dialog ends the saver once the dialog is done. Arguments:
# the program, then the x_client program.
X_SCREEN=1280x800x24
source "$(dirname "$0")/x_server.sh"
X_CLIENT=$2

xrandr --setmonitor L 640/169x800/212+0+0 screen
xrandr --setmonitor R 640/169x800/212+640+0 none
start_window_manager
printf '%s\n' '[Control]' timer_int=005 >"$WORK/tavscr.ini"

saver_windows() { xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" 2>/dev/null || true; }

# The saver's window whose left edge is at this x.
saver_window_at() {
    local window
    for window in $(saver_windows); do
        xdotool getwindowgeometry --shell "$window" | grep -qx "X=$1" && { echo "$window"; return 0; }
    done
    return 1
}

two_saver_windows() { [ "$(saver_windows | wc -l)" -eq 2 ]; }

# Starts the saver and waits until both windows are on the screen and have had time to take the input.
start_saver() {
    "$PROGRAM" 2>>"$WORK/stderr" &
    SAVER=$!
    wait_until two_saver_windows || fail "$(saver_windows | wc -l) saver windows, not 2"
    sleep 1
}

window_manager_close() { "$X_CLIENT" close "$1"; }

# One way of losing a window at a time, on the left monitor's window and on the right one's.
for x in 0 640; do
    for loss in window_manager_close "xdotool windowclose" "xdotool windowunmap" "xdotool windowminimize"; do
        start_saver
        window=$(saver_window_at $x) || fail "no saver window at x=$x"
        $loss "$window"
        wait_for_exit "$SAVER" 5 || fail "saver exited with an error after '$loss' at x=$x"
    done
done
! grep -q . "$WORK/stderr" || fail "complaints on stderr"

# Nothing was left running: the next start shows the saver and a key ends it.
start_saver
xdotool key shift
wait_for_exit "$SAVER" 5 || fail "saver exited with an error after a key"

# A hidden saver window destroyed while the dialog shows: the dialog still saves, and the saver,
# which could show nothing, ends instead of waiting unseen for input.
"$PROGRAM" /c --max-n 20 2>"$WORK/stderr" &
SAVER=$!
dialog=$(wait_for_window "タボリンの動作環境")
hidden=$(xdotool search --name "^タボリンスクリーンセーバー\$" | head -1)
[ -n "$hidden" ] || fail "no hidden saver window behind the dialog"
xdotool windowclose "$hidden"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool key alt+c
wait_for_exit "$SAVER" 5 || fail "saver exited with an error after its hidden window was destroyed"
grep -qx "max_n=020" "$WORK/tavscr.ini" || fail "the dialog did not save"
! grep -q . "$WORK/stderr" || fail "complaints on stderr"
echo "PASS"
