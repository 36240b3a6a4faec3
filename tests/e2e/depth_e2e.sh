#!/usr/bin/env bash
# On a display of 256 colours the program says so in one line and ends with exit code 1, in every
# mode, before it maps any window.
X_SCREEN=1024x768x8
source "$(dirname "$0")/x_server.sh"

xev -root -event substructure >"$WORK/events" 2>/dev/null &
sleep 0.5
for arguments in "" "/c" "--settings" "--root" "--window-id 0x400001" "--timer-int 5 /c"; do
    status=0
    # shellcheck disable=SC2086  # the arguments are meant to split
    timeout 10 "$PROGRAM" $arguments 2>"$WORK/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "'$arguments': exit code $status, not 1"
    [ "$(wc -l <"$WORK/stderr")" -eq 1 ] || fail "'$arguments': not exactly one line on stderr"
    grep -q "^tavscr: the display has 8 bits per pixel; tavscr needs at least 15$" "$WORK/stderr" ||
        fail "'$arguments': the message does not say what is wrong"
done
sleep 0.5
! grep -q "^MapNotify" "$WORK/events" || fail "a window was mapped"
[ ! -e "$WORK/tavscr.ini" ] || fail "a settings file was written"
echo "PASS"
