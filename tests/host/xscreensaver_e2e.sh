#!/usr/bin/env bash
# The program as a display mode of the real screen saver daemon, which runs display modes only for a
# normal user: one monitor, then two; each copy draws in the window the daemon gives and ends with it,
# by the SIGTERM the daemon sends.
USER_ID=65534
if ! setpriv --reuid=$USER_ID --regid=$USER_ID --clear-groups true 2>/dev/null; then
    echo "SKIP: cannot run as user $USER_ID"
    exit 0
fi
X_SCREEN=1280x800x24 source "$(dirname "$0")/../e2e/x_server.sh"

# The daemon's user needs a home and the program in folders of its own.
chmod 711 "$WORK"
HOME_DIR="$WORK/home"
mkdir -p "$HOME_DIR/bin" "$HOME_DIR/runtime"
chmod 700 "$HOME_DIR/runtime"
# Named by its full path: the daemon puts its own folder of display modes first in the PATH, where
# an installed package keeps another copy.
COPY="$HOME_DIR/bin/tavscr"
copy_program "$PROGRAM" "$COPY"
cat >"$HOME_DIR/bin/tavscr.ini" <<'INI'
[Control]
max_n=030
fission=100
const_color_r=256
back_color_b=160
INI
cat >"$HOME_DIR/.xscreensaver" <<CONFIG
timeout:	0:30:00
cycle:		0:00:00
lock:		False
mode:		one
selected:	0
splash:		False
fade:		False
unfade:		False
dpmsEnabled:	False
programs:	"タボリン" $COPY --root \n
CONFIG
chown -R $USER_ID:$USER_ID "$HOME_DIR"
LOG="$HOME_DIR/daemon.log"

as_user() {
    setpriv --reuid=$USER_ID --regid=$USER_ID --clear-groups env -i HOME="$HOME_DIR" \
        XDG_RUNTIME_DIR="$HOME_DIR/runtime" DISPLAY="$DISPLAY" PATH="$HOME_DIR/bin:/usr/bin:/bin" "$@"
}

fail_with_log() {
    cat "$LOG" >&2
    fail "$@"
}

DAEMON=""
start_daemon() {
    : >"$LOG"
    as_user xscreensaver --no-splash --verbose >>"$LOG" 2>&1 &
    DAEMON=$!
    for _ in $(seq 100); do
        as_user xscreensaver-command -time >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail_with_log "the daemon did not start"
}

# The copies that the daemon started, from its log.
copies() {
    grep -F "forked \"$COPY --root\" in pid " "$LOG" | grep -o 'in pid [0-9]*' | awk '{ print $NF }'
}

# True while the process lives; one that ended but was not reaped yet counts as ended.
running() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

stop_daemon() {
    [ -n "$DAEMON" ] || return 0
    local pid
    kill "$DAEMON" 2>/dev/null || true
    wait "$DAEMON" 2>/dev/null || true
    for pid in $(copies); do kill -KILL "$pid" 2>/dev/null || true; done
    DAEMON=""
}
trap 'stop_daemon; cleanup' EXIT

# Activates the saver and waits for this many copies and for the background on the screen.
activate() {
    as_user xscreensaver-command -activate >/dev/null || fail_with_log "activation refused"
    for _ in $(seq 100); do
        [ "$(copies | wc -l)" -ge "$1" ] && break
        sleep 0.1
    done
    [ "$(copies | wc -l)" -eq "$1" ] || fail_with_log "$(copies | wc -l) copies instead of $1"
    local cover=$((1280 * 800 * 9 / 10))
    screenshot_until "$WORK/shot.png" "#0000A0" -gt $cover
    [ "$(pixels_of "$WORK/shot.png" "#0000A0")" -gt $cover ] || fail_with_log "the background did not cover the screen"
}

# Creatures on the background and nothing else, in one part of the screen (WxH+X+Y).
expect_creatures_in() {
    screenshot_until "$WORK/part.png" -crop "$1" "#FFFF00" -gt 20
    local total background creatures
    total=$(identify -format '%w*%h' "$WORK/part.png")
    total=$((total))
    background=$(pixels_of "$WORK/part.png" "#0000A0")
    creatures=$(pixels_of "$WORK/part.png" "#FFFF00")
    echo "$1: background $background, creatures $creatures of $total pixels"
    [ "$creatures" -gt 20 ] || fail_with_log "no creatures in $1"
    [ $((background + creatures)) -eq "$total" ] || fail_with_log "colours other than background and creatures in $1"
}

# Every copy still runs, and the log says nothing about any of them but its start.
expect_copies_running() {
    local pid
    for pid in $(copies); do
        running "$pid" || fail_with_log "copy $pid ended early"
        [ "$(readlink "/proc/$pid/exe")" = "$COPY" ] || fail_with_log "copy $pid runs $(readlink "/proc/$pid/exe")"
        if grep -w "pid $pid" "$LOG" | grep -v forked >&2; then fail_with_log "the daemon reports on copy $pid"; fi
    done
}

# Choosing the mode again makes the daemon end the running copy with SIGTERM and start another,
# and report a copy that did not die by that signal ("exited abnormally with status 0").
reselect_and_expect_the_copy_to_die_by_sigterm() {
    local old
    old=$(copies)
    as_user xscreensaver-command -select 1 >/dev/null || fail_with_log "selection refused"
    for _ in $(seq 50); do [ "$(copies | wc -l)" -eq 2 ] && break; sleep 0.1; done
    [ "$(copies | wc -l)" -eq 2 ] || fail_with_log "no new copy after the selection"
    for _ in $(seq 50); do running "$old" || break; sleep 0.1; done
    running "$old" && fail_with_log "copy $old still runs after the selection"
    sleep 1  # until the daemon has reaped it
    if grep -w "pid $old" "$LOG" | grep -Ei "abnormally|crashed" >&2; then
        fail_with_log "the daemon reports copy $old as failed"
    fi
    return 0
}

deactivate_and_expect_no_copy_left() {
    local pids pid
    pids=$(copies)
    as_user xscreensaver-command -deactivate >/dev/null || fail_with_log "deactivation refused"
    for pid in $pids; do
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
        running "$pid" && fail_with_log "copy $pid still runs after deactivation"
    done
    return 0
}

start_daemon
activate 1
expect_creatures_in 1280x800+0+0
[ -z "$(xdotool search --name 'タボリンスクリーンセーバー' 2>/dev/null)" ] || fail "the program opened a window of its own"
sleep 2
expect_copies_running
reselect_and_expect_the_copy_to_die_by_sigterm
deactivate_and_expect_no_copy_left
stop_daemon

# Two monitors on one screen: the daemon starts a copy for each, in a window of the monitor's size.
xrandr --setmonitor L 640/169x800/212+0+0 screen >/dev/null
xrandr --setmonitor R 640/169x800/212+640+0 none >/dev/null
start_daemon
activate 2
expect_creatures_in 640x800+0+0
expect_creatures_in 640x800+640+0
sleep 3
expect_copies_running
deactivate_and_expect_no_copy_left
echo "PASS"
