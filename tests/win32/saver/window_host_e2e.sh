#!/usr/bin/env bash
# tavscr.scr beside a window of another process (window_host.exe), under Wine in a real X server:
# Windows' Settings button (/c:HWND) shows the dialog alone, owned by that window, saves, and ends
# without a saver; after /c from that window the saver takes the focus and a key ends it; a window
# of another process that takes the foreground during /s ends the saver.
#   window_host_e2e.sh PREFIX PROGRAM WINDOW_HOST
set -euo pipefail
source "$(dirname "$0")/../wine_e2e.sh" "$@"
wine_language ja
window_host=$3
# Started by the host with Windows' own way of naming a file; Wine's drive Z: is the root.
program_for_windows="Z:${WORK//\//\\}\\tavscr.scr"

# Runs the host in the background (HOST is its process), starting the saver with the switch given.
start_host() {
    wine_program "$window_host" "$program_for_windows" "$1" >"$WORK/host" 2>>"$WORK/stderr" &
    HOST=$!
}

# Fails unless the host reported each line given; the C library of Windows ends them in CR LF.
expect_report() {
    local line
    for line in "$@"; do
        tr -d '\r' <"$WORK/host" | grep -qxF "$line" || { cat "$WORK/host"; fail "the host did not see \"$line\""; }
    done
}

# Waits until the settings dialog has the X input focus, then saves with its close command.
save_in_dialog() {
    local dialog
    dialog=$(wait_for_wine_window "タボリンの動作環境")
    wait_until eval "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $dialog ]" || fail "the dialog has no focus"
    xdotool key alt+c
}

# The Settings button: the dialog alone, owned by the host's window, which takes no input meanwhile;
# a save, then the end, with no saver window shown at any time.
start_host /c:
save_in_dialog
wait_for_exit "$HOST" 30 || fail "the host ended with an error"
expect_report "dialog: owned by the host" "host enabled under the dialog: no" "host enabled after: yes" \
    "saver shown: no" "exit code: 0"
grep -q '^\[Control\]' "$WORK/tavscr.ini" || fail "the dialog did not save"

# /c from the host's window: the dialog that closes hands the focus to the host's window below it,
# and the saver that follows takes it back, so that a key ends it.
start_host /c
save_in_dialog
wait_for_wine_window "タボリンスクリーンセーバー" >/dev/null
wait_for_saver_focus
sleep 1
saver_has_focus || fail "the saver lost the focus"
xdotool key shift
wait_for_exit "$HOST" 30 || fail "the host ended with an error"
expect_report "saver shown: yes" "exit code: 0"

# A window of another process that takes the foreground during /s ends the saver, as input does.
saver /s 2>>"$WORK/stderr" &
SAVER=$!
wait_for_saver_focus
wine_program "$window_host" >"$WORK/host" 2>>"$WORK/stderr" &
HOST=$!
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error when another window took the foreground"
wait_for_exit "$HOST" 30 || fail "the host ended with an error"
expect_report "foreground: yes"
echo PASS
