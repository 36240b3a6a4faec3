# Shared by the end-to-end tests of tavscr.scr: a private X server and folder (tests/e2e/x_server.sh),
# the program there as tavscr.scr beside its help file, and Wine to run it in the test's own prefix,
# whose services start under that X server. Source it with the prefix and the program's path as $1
# and $2; it sets what x_server.sh sets, PREFIX and WINE_TESTS.
PREFIX=$1
WINE_TESTS=$(dirname "${BASH_SOURCE[0]}")
source "$WINE_TESTS/../e2e/x_server.sh" "$2"
mv "$PROGRAM" "$WORK/tavscr.scr"
# A drawing program under Wine may wait some 10 s for Wine's services once the prefix sat idle.
export POLL_SECONDS=60

# Wine's user interface language is the locale's: "ja" makes a Japanese locale of the test's own,
# which the machine need not have, "en" the C locale's English.
WINE_LOCALE=()
wine_language() {
    case $1 in
    ja)
        mkdir -p "$WORK/locales"
        [ -d "$WORK/locales/ja_JP.UTF-8" ] || localedef -i ja_JP -f UTF-8 "$WORK/locales/ja_JP.UTF-8"
        WINE_LOCALE=(LOCPATH="$WORK/locales" LANG=ja_JP.UTF-8)
        ;;
    en) WINE_LOCALE=(LANG=C.UTF-8) ;;
    esac
}

# Runs a Windows program of this prefix on this X server.
wine_program() {
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "${WINE_LOCALE[@]}" WINE_DISPLAY="$DISPLAY" \
        "$WINE_TESTS/wine_run.sh" "$PREFIX" "$@"
}
saver() { wine_program "$WORK/tavscr.scr" "$@"; }
# The same for at most the seconds given; after them the program is ended and the exit code is 124.
wine_program_within() {
    local seconds=$1
    shift
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "${WINE_LOCALE[@]}" WINE_DISPLAY="$DISPLAY" \
        timeout "$seconds" "$WINE_TESTS/wine_run.sh" "$PREFIX" "$@"
}

# Wine draws through the display that its prefix's services started with, and a prefix is made
# without one: they stop, to start anew under this X server with the next program. Called again
# after a change to the prefix's registry that the services read only as they start.
wine_on_this_display() {
    [ -e "$PREFIX/.ready" ] || "$WINE_TESTS/wine_prefix.sh" new "$PREFIX"
    "$WINE_TESTS/wine_prefix.sh" stop "$PREFIX"
}
wine_on_this_display

# Waits until a window with this exact name is shown, for as long as Wine may take; prints its id.
wait_for_wine_window() {
    wait_until xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || fail "window '$1' did not appear"
    xdotool search --onlyvisible --name "^$1\$" | head -1
}

# Waits until no window with this exact name is shown.
wait_for_no_wine_window() {
    wait_until eval "! xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1" || fail "window '$1' stayed"
}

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
