#!/usr/bin/env bash
# The command line answered without a display: help, version, an unknown option, and a display that
# cannot be opened, on X11 and on Wayland, each with one clear line instead of Qt's abort; and, on a
# private X server, a saver that can take no lock, which says so and runs.
set -euo pipefail
source "$(dirname "$0")/program_copy.sh"
PROGRAM=$1
VERSION=$2

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -m 700 "$WORK/runtime"
fail() { echo "FAIL: $*" >&2; cat "$WORK/stderr" >&2 2>/dev/null; exit 1; }

# Runs the program in an environment of nothing but the variables given; sets CODE, OUT and ERR.
run_with() {
    local -a variables=()
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    CODE=0
    timeout 20 env -i PATH="$PATH" HOME="$WORK" "${variables[@]}" "$PROGRAM" "$@" \
        >"$WORK/stdout" 2>"$WORK/stderr" || CODE=$?
    OUT=$(cat "$WORK/stdout")
    ERR=$(cat "$WORK/stderr")
}

# A display number with no server and no socket.
free_display=90
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done

# No display at all, X11 naming a display that is not there, Wayland naming a socket that is not
# there: exit code 1 and one line on stderr, in every mode.
check_no_display() {
    local expected=$1
    shift
    for arguments in "" "/c" "--settings" "--root" "--max-n 5"; do
        # shellcheck disable=SC2086
        run_with "$@" -- $arguments
        [ "$CODE" -eq 1 ] || fail "'$*' with '$arguments': exit code $CODE, not 1"
        [ "$ERR" = "$expected" ] || fail "'$*' with '$arguments': stderr is '$ERR', not '$expected'"
    done
}
check_no_display "tavscr: no display: neither X11 nor Wayland is available (DISPLAY and WAYLAND_DISPLAY are unset)"
check_no_display "tavscr: no display: neither X11 nor Wayland is available (DISPLAY and WAYLAND_DISPLAY are unset)" \
    XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$WORK/runtime"
check_no_display "tavscr: cannot open display \":$free_display\"" DISPLAY=":$free_display"
check_no_display "tavscr: cannot open Wayland display \"wayland-none\"; cannot open display \":$free_display\"" \
    WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$WORK/runtime" DISPLAY=":$free_display"
check_no_display "tavscr: cannot open Wayland display \"$WORK/none\"; no X11 display (DISPLAY is unset)" \
    WAYLAND_DISPLAY="$WORK/none"

# Help and version need no display and take precedence over anything else on the line.
for help in --help -h -help "--max-n 5 --help /c"; do
    # shellcheck disable=SC2086
    run_with -- $help
    [ "$CODE" -eq 0 ] || fail "$help: exit code $CODE"
    [ -z "$ERR" ] || fail "$help wrote to stderr"
    for expected in "Usage: tavscr" "--settings" "--window-id ID, /p ID" "--timer-int N  *1..200 " \
        "--const-color-g N  *0..256 " "Settings file: .*tavscr.ini"; do
        grep -q -e "$expected" <<<"$OUT" || fail "$help: the usage lacks '$expected'"
    done
done
run_with DISPLAY=":$free_display" -- --version
[ "$CODE" -eq 0 ] || fail "--version: exit code $CODE"
grep -qxF "tavscr $VERSION" <<<"$OUT" || fail "--version: no 'tavscr $VERSION' in '$OUT'"
grep -qx "Qt 6\.[0-9.]*" <<<"$OUT" || fail "--version: no Qt version in '$OUT'"

# The saver needs a display: a private X server for the runs that start one.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
X_DISPLAY=":$(cat "$WORK/display")"

# An unknown option of two dashes: one line and the usage on stderr, exit code 2. Qt's own options
# are not ours to refuse, and one dash keeps meaning "run the saver" (here ended by the timeout).
run_with QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/runtime" -- --max-n 5 --fast
[ "$CODE" -eq 2 ] || fail "--fast: exit code $CODE, not 2"
[ "$(head -1 <<<"$ERR")" = 'tavscr: unknown option "--fast"' ] || fail "--fast: first line '$(head -1 <<<"$ERR")'"
grep -q "Usage: tavscr" <<<"$ERR" || fail "--fast: no usage on stderr"
[ -z "$OUT" ] || fail "--fast wrote to stdout"
CODE=0
timeout 2 env -i PATH="$PATH" HOME="$WORK" XDG_RUNTIME_DIR="$WORK/runtime" DISPLAY="$X_DISPLAY" "$PROGRAM" -fast \
    >/dev/null 2>"$WORK/stderr" || CODE=$?
[ "$CODE" -eq 124 ] || fail "-fast: exit code $CODE, not a running saver"

# A window option that names no window: the complaints, one line each, and exit code 1.
run_with QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/runtime" -- --max-n x --window-id
[ "$CODE" -eq 1 ] || fail "--window-id without a window: exit code $CODE, not 1"
[ "$ERR" = 'tavscr: --max-n needs a whole number from -32768 to 32767, not "x"; the settings file'"'"'s value stays
tavscr: --window-id needs a window number (decimal or 0x and hex digits); nothing is drawn' ] ||
    fail "--window-id without a window: stderr is '$ERR'"

# The answers, the refusals and the saver load no Qt library; the dialog on Qt's offscreen platform
# shows that the dynamic linker's report would name them.
qt_loaded() { grep -q "libQt6" "$WORK/stderr"; }
for arguments in --help --version --window-id --fast; do
    run_with LD_DEBUG=libs QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/runtime" -- "$arguments"
    ! qt_loaded || fail "$arguments loads $(grep -o 'libQt6[^ ]*' "$WORK/stderr" | sort -u | tr '\n' ' ')"
done
timeout 2 env -i PATH="$PATH" HOME="$WORK" XDG_RUNTIME_DIR="$WORK/runtime" DISPLAY="$X_DISPLAY" LD_DEBUG=libs \
    "$PROGRAM" >/dev/null 2>"$WORK/stderr" || true
! qt_loaded || fail "the saver loads $(grep -o 'libQt6[^ ]*' "$WORK/stderr" | sort -u | tr '\n' ' ')"
timeout 2 env -i PATH="$PATH" HOME="$WORK" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=offscreen LD_DEBUG=libs \
    "$PROGRAM" --settings >/dev/null 2>"$WORK/stderr" || true
qt_loaded || fail "the dialog loads no libQt6 that the dynamic linker reports"

# A copy without the dialog module: --settings says so in one line and ends with exit code 1.
mkdir "$WORK/alone"
cp "$PROGRAM" "$WORK/alone/tavscr"
CODE=0
timeout 20 env -i PATH="$PATH" HOME="$WORK" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/runtime" \
    "$WORK/alone/tavscr" --settings >"$WORK/stdout" 2>"$WORK/stderr" || CODE=$?
[ "$CODE" -eq 1 ] || fail "--settings without the dialog module: exit code $CODE, not 1"
[ "$(wc -l <"$WORK/stderr")" -eq 1 ] && grep -q "^tavscr: the dialogs are not installed" "$WORK/stderr" ||
    fail "--settings without the dialog module: stderr is '$(cat "$WORK/stderr")'"

# A user with no runtime folder and no home folder: no lock anywhere, which the saver says and runs on.
nobody_home=$(getent passwd 65534 | cut -d: -f6)
if [ "$(id -u)" -eq 0 ] && [ ! -e "$nobody_home" ] && [ ! -e /run/user/65534 ]; then
    chmod 755 "$WORK"
    copy_program "$PROGRAM" "$WORK/tavscr"
    CODE=0
    timeout 2 setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$PATH" DISPLAY="$X_DISPLAY" \
        "$WORK/tavscr" >/dev/null 2>"$WORK/stderr" || CODE=$?
    [ "$CODE" -eq 124 ] || fail "without any lock: exit code $CODE, not a running saver"
    grep -qx "tavscr: no lock against a second copy can be made .*; running without one" "$WORK/stderr" ||
        fail "without any lock: nothing said about it"
else
    echo "SKIP: a user without runtime and home folder needs root and user 65534 without a home"
fi
echo "PASS"
