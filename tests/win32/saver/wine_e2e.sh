# Shared by the Windows end-to-end tests: a private X server (tests/e2e/x_server.sh) and a copy of
# tavscr.scr run under Wine in the test's own prefix, whose services start under that X server.
# Source it with the prefix and the program as $1 and $2; it sets what x_server.sh sets, and
# in_wine runs a Windows program there, saver the copy of tavscr.scr.

wine_prefix=$1
wine_tests=$(dirname "${BASH_SOURCE[0]}")/..
source "$wine_tests/../e2e/x_server.sh" "$2"
mv "$PROGRAM" "$WORK/tavscr.scr"
in_wine() { WINE_DISPLAY=$DISPLAY "$wine_tests/wine_run.sh" "$wine_prefix" "$@"; }
saver() { in_wine "$WORK/tavscr.scr" "$@"; }
# A drawing program under Wine may wait some 10 s for Wine's services once the prefix sat idle.
export POLL_SECONDS=60

# Wine draws through the display that its prefix's services started with, and a prefix is made
# without one: they stop, to start anew under this X server with the next program.
restart_wine() { "$wine_tests/wine_prefix.sh" stop "$wine_prefix"; }
[ -e "$wine_prefix/.ready" ] || "$wine_tests/wine_prefix.sh" new "$wine_prefix"
restart_wine

# Waits until one of the saver's windows has the X server's input focus, which Wine gives it a
# moment after it shows: a key sent before that would go to no window of the saver's.
wait_for_saver_focus() {
    wait_until saver_has_focus || fail "no saver window got the input focus"
}
saver_has_focus() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    xdotool search --onlyvisible --name "^タボリンスクリーンセーバー\$" 2>/dev/null | grep -qx "$focus"
}
