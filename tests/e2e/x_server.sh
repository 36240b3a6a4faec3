# Shared by the end-to-end tests: a private X server, a private folder with a copy of the program.
# Source it with the program's path as $1; it sets DISPLAY, WORK and PROGRAM and cleans up on exit.
# XVFB_SCREEN, set before, chooses the screen (default 1024x768x24).

set -euo pipefail

fail() { echo "FAIL: $*" >&2; cat "$WORK/stderr" 2>/dev/null >&2; exit 1; }

WORK=$(mktemp -d)
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
PROGRAM="$WORK/tavscr"
cp "$1" "$PROGRAM"
cp "$(dirname "$1")/tavscr.hlp" "$WORK/" 2>/dev/null || true

Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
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
