# Shared by the end-to-end tests: a private X server, a private folder with a copy of the program and its module.
# Source it with the program's path as $1; it sets DISPLAY, WORK and PROGRAM and cleans up on exit.
# X_SCREEN, when set, is the screen Xvfb makes (WIDTHxHEIGHTxDEPTH); X_RESETS, when set, lets the server
# reset whenever its last client leaves, as a server started without -noreset does.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"
source "$(dirname "${BASH_SOURCE[0]}")/program_copy.sh"

fail() { echo "FAIL: $*" >&2; cat "$WORK/stderr" 2>/dev/null >&2; exit 1; }

WORK=$(mktemp -d)
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
PROGRAM="$WORK/tavscr"
copy_program "$1" "$PROGRAM"
cp "$(dirname "$1")"/tavscr.hlp "$(dirname "$1")"/tavscr-en.hlp "$WORK/" 2>/dev/null || true
# The tests find the dialog's windows by their Japanese titles: the program's user reads Japanese
# unless a test says otherwise. LANGUAGE says so, as gettext reads it, while C.UTF-8 keeps every
# tool in a locale that each machine has.
export LANG=C.UTF-8 LANGUAGE=ja
unset LC_ALL LC_MESSAGES

# -noreset: a moment without clients must not restart the server under the next one.
reset_option=(-noreset)
[ -z "${X_RESETS:-}" ] || reset_option=()
Xvfb -displayfd 3 -screen 0 "${X_SCREEN:-1024x768x24}" -nolisten tcp "${reset_option[@]}" 3>"$WORK/display" \
    2>/dev/null &
XVFB_PID=$!
cleanup() {
    pkill -KILL -f "^$WORK/" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"
xdpyinfo >/dev/null 2>&1 || fail "no X server"

# Waits until a window with this exact name is mapped; prints its id.
wait_for_window() {
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "window '$1' did not appear"
}

# Waits until the process has ended; fails if it doesn't within the seconds given.
wait_for_exit() {
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
        sleep 0.1
    done
    fail "process $1 still running after $2 s"
}

# Number of pixels of one colour (#RRGGBB) in a screenshot.
pixels_of() {
    convert "$1" -format %c histogram:info:- |
        awk -v want="$2" 'toupper($3) == toupper(want) { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

# Takes screenshots into the file $1 until, for every "COLOUR TEST NUMBER" that follows, the count of
# that colour's pixels passes [ count TEST NUMBER ] (#RRGGBB; -gt, -lt, -eq...); "-crop WxH+X+Y" right
# after the file keeps only that part of the screen. After the poll's time it gives up without
# failing: the checks that follow, on the last screenshot, say what is wrong.
screenshot_until() {
    wait_until screenshot_shows "$@" || true
}

screenshot_shows() {
    local shot=$1
    shift
    import -window root "$shot"
    if [ "${1:-}" = -crop ]; then
        convert "$shot" -crop "$2" +repage "$shot"
        shift 2
    fi
    while [ $# -ge 3 ]; do
        test "$(pixels_of "$shot" "$1")" "$2" "$3" || return 1
        shift 3
    done
}

# Waits until the whole 1024x768 screen shows the saver, then checks it: the background colour $1
# over nine tenths, more than 20 points in the creatures' colour $2, and no other colour.
expect_saver_colours() {
    local total=$((1024 * 768)) background creatures
    screenshot_until "$WORK/shot.png" "$1" -gt $((total * 9 / 10)) "$2" -gt 20
    background=$(pixels_of "$WORK/shot.png" "$1")
    creatures=$(pixels_of "$WORK/shot.png" "$2")
    echo "background $background, creatures $creatures of $total pixels"
    [ "$background" -gt $((total * 9 / 10)) ] || fail "background colour covers too little"
    [ "$creatures" -gt 20 ] || fail "no creatures in the configured colour"
    [ $((background + creatures)) -eq "$total" ] || fail "colours other than background and creatures"
}

# Starts openbox and waits until it manages the screen, for tests that need focus and activation.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Runs the command given with /c, saves with the dialog's close command, then ends the saver with a key.
save_through_dialog() {
    "$@" /c 2>"$WORK/stderr" &
    local saver=$!
    local dialog
    dialog=$(wait_for_window "タボリンの動作環境")
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    sleep 0.5
    xdotool key alt+c
    wait_for_window "タボリンスクリーンセーバー" >/dev/null
    xdotool key shift
    wait_for_exit "$saver" 5 || fail "saver exited with an error"
}
