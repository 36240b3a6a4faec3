#!/usr/bin/env bash
# The saver on Wayland: a headless sway with two outputs, a virtual keyboard and a virtual pointer.
# Every output shows creatures with the pointer hidden, and a key (whichever output has the focus),
# a click, a second movement or the compositor's close of either window ends the saver with exit
# code 0, SIGTERM, SIGINT and SIGHUP end it by that signal; an output that comes gets a window.
# With /c the pointer shows over the dialog and hides over the saver that follows it. The saver
# alone maps no Qt library.
# Arguments: the program, then the wayland_pointer helper.
set -euo pipefail
source "$(dirname "$0")/wait_until.sh"

fail() { echo "FAIL: $*" >&2; tail -20 "$WORK/stderr" "$WORK/sway.log" 2>/dev/null >&2; exit 1; }

source "$(dirname "$0")/../wayland/sway_user.sh"

WORK=$(mktemp -d)
chmod 755 "$WORK"
mkdir -m 700 "$WORK/runtime" "$WORK/home"
copy_for_user "$WORK" "$1" "$2"
WAYLAND_DISPLAY=""  # known once sway has chosen it
SWAYSOCK="$WORK/runtime/sway.sock"
SWAY_PID="" KEYBOARD_PID="" POINTER_PID="" SAVER=""
cleanup() {
    [ -z "${POINTER:-}" ] || exec {POINTER}>&-
    for pid in $SAVER $POINTER_PID $KEYBOARD_PID $SWAY_PID; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# Runs a command as that user, in the desktop's environment only. In a subshell of its own (a
# command started with &, a pipeline, a substitution) the command takes the subshell's place, so
# that $! is its own id and the clean-up ends it.
desktop() {
    local command=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime"
        WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SWAYSOCK="$SWAYSOCK" "$@")
    [ "$BASHPID" = "$$" ] || exec "${command[@]}"
    "${command[@]}"
}

# Two outputs side by side, the second of another size and at double scale (400x300 in the layout,
# 800x600 pixels on the screen). sway 1.7 headless repaints a full-screen window on an
# output without the focus only when every frame is rendered in full (damage=rerender).
cat >"$WORK/sway.cfg" <<'CFG'
output HEADLESS-1 resolution 640x480 position 0 0
output HEADLESS-2 resolution 800x600 position 640 0 scale 2
CFG
desktop WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -D damage=rerender -c "$WORK/sway.cfg" >"$WORK/sway.log" 2>&1 &
SWAY_PID=$!
for _ in $(seq 100); do
    WAYLAND_DISPLAY=$(cd "$WORK/runtime" && ls -1 | grep -E '^wayland-[0-9]+$' | head -1) || true
    [ -n "$WAYLAND_DISPLAY" ] && desktop swaymsg -t get_version >/dev/null 2>&1 && break
    sleep 0.1
done
desktop swaymsg -t get_version >/dev/null || fail "sway did not start"
desktop swaymsg create_output >/dev/null
for _ in $(seq 50); do
    [ "$(desktop swaymsg -t get_outputs | grep -c '"name": "HEADLESS-')" -eq 2 ] && break
    sleep 0.1
done

# A keyboard and a pointer on the seat for the whole test, as on a real desktop.
desktop wtype -s 600000 &
KEYBOARD_PID=$!
exec {POINTER}> >(desktop "$WORK/wayland_pointer" 1040 480 >"$WORK/pointer.log" 2>&1)
POINTER_PID=$!
# The pointer answers "ok" once on the seat and then after each command the compositor has handled.
answers() { grep -c '^ok$' "$WORK/pointer.log" || true; }
wait_for_answers() {
    for _ in $(seq 50); do
        [ "$(answers)" -ge "$1" ] && return 0
        sleep 0.1
    done
    fail "the virtual pointer did not answer: $(cat "$WORK/pointer.log")"
}
wait_for_answers 1
# Sends a command to the pointer, then gives the saver a moment to react to it.
pointer() {
    local next=$(($(answers) + 1))
    echo "$*" >&"$POINTER"
    wait_for_answers "$next"
    sleep 0.2
}

# Quick, crowded, long creatures in green on dark blue, the colours the screenshots look for.
printf '%s\n' '[Control]' timer_int=002 max_n=030 fission=100 n_leng=100 n_size=060 color_flg=1 \
    const_color_r=000 const_color_g=256 const_color_b=000 \
    back_color_flg=1 back_color_r=000 back_color_g=000 back_color_b=160 >"$WORK/tavscr.ini"
[ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$WORK/tavscr.ini"

# Starts the program (with the arguments given) and waits until it shows a window on every output.
start_saver() {
    desktop QT_QPA_PLATFORM=wayland "$WORK/tavscr" "$@" 2>"$WORK/stderr" &
    SAVER=$!
    wait_for_saver_windows
}

# Waits until sway has this many windows of this exact name.
wait_for_windows() {
    local windows=0
    for _ in $(seq 100); do
        windows=$(desktop swaymsg -t get_tree | grep -c "\"name\": \"$1\"") || true
        [ "$windows" -ge "$2" ] && break
        sleep 0.1
    done
    [ "$windows" -ge "$2" ] || fail "$windows window(s) '$1', not $2"
    sleep 1
}
wait_for_saver_windows() { wait_for_windows "タボリンスクリーンセーバー" 2; }

# Ends with success once the saver has ended with exit code 0 within five seconds.
saver_ends_cleanly() {
    timeout 5 tail --pid="$SAVER" -f /dev/null || fail "$1 did not end the saver"
    wait "$SAVER" || fail "the saver ended with code $? after $1"
    # An idle daemon's log gets whatever the saver writes there.
    [ ! -s "$WORK/stderr" ] || fail "the saver wrote to stderr"
    echo "$1 ends the saver"
}

# Pixels of one colour (#RRGGBB) in a histogram that convert printed.
colour_count() { awk -v want=" $2 " 'index($0, want) { sub(":", "", $1); n += $1 } END { print n + 0 }' <<<"$1"; }

# Takes a screenshot of an output (with the pointer when $2 is given) and counts its pixels into the
# caller's total, background, creatures and colours; true once the saver covers it with creatures.
count_saver_pixels() {
    local shot="$WORK/$1.png" histogram
    desktop grim ${2:+-c} -o "$1" - >"$shot"
    total=$(identify -format '%w %h' "$shot" | awk '{ print $1 * $2 }')
    histogram=$(convert "$shot" -format %c histogram:info:-)
    colours=$(wc -l <<<"$histogram")
    background=$(colour_count "$histogram" "#0000A0")
    creatures=$(colour_count "$histogram" "#00FF00")
    [ "$background" -gt $((total * 9 / 10)) ] && [ "$creatures" -gt 20 ]
}

# Background and creatures only: the window covers the output, and no pointer is drawn over it.
output_shows_the_saver() {
    local output=$1 total background creatures colours
    wait_until count_saver_pixels "$@" || true
    echo "$output${2:+ with the pointer}: background $background, creatures $creatures of $total pixels, $colours colours"
    [ "$background" -gt $((total * 9 / 10)) ] || fail "$output is not covered by the saver"
    [ "$creatures" -gt 20 ] || fail "no creatures on $output"
    [ "$colours" -eq 2 ] || fail "$output shows colours other than background and creatures${2:+: the pointer?}"
}

# The focus and the pointer on the first output: creatures everywhere, the pointer hidden, and a
# key ends the saver.
desktop swaymsg focus output HEADLESS-1 >/dev/null
pointer move 320 240
start_saver
output_shows_the_saver HEADLESS-1 pointer
output_shows_the_saver HEADLESS-2
qt_libraries=$(grep -o '[^/ ]*libQt6[^ ]*' "/proc/$SAVER/maps" | sort -u | tr '\n' ' ') || true
[ -z "$qt_libraries" ] || fail "the saver maps $qt_libraries"
desktop wtype -k Shift_L
saver_ends_cleanly "a key on the first output"

# The same with the focus and the pointer on the second output when the saver starts.
desktop swaymsg focus output HEADLESS-2 >/dev/null
pointer move 960 240
start_saver
output_shows_the_saver HEADLESS-2 pointer
desktop wtype a
saver_ends_cleanly "a key on the second output"

start_saver
pointer click
saver_ends_cleanly "a click on the second output"

# The pointer rests on the second output; its first movement only records where it is.
start_saver
pointer move 900 200
kill -0 "$SAVER" 2>/dev/null || fail "the first movement ended the saver"
# A jump onto the other output only enters its window; the movement that follows there ends it.
pointer move 300 260
pointer move 310 270
saver_ends_cleanly "a movement on the first output after one on the second"

# A host's or a user's signal ends the saver at once, and the program dies by it.
for signal in TERM INT HUP; do
    start_saver
    kill -s "$signal" "$SAVER"
    timeout 5 tail --pid="$SAVER" -f /dev/null || fail "SIG$signal did not end the saver"
    status=0
    wait "$SAVER" || status=$?
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "the saver ended with status $status after SIG$signal"
    [ ! -s "$WORK/stderr" ] || fail "the saver wrote to stderr"
    echo "SIG$signal ends the saver by the signal"
done

# The workspace that an output shows.
workspace_on() {
    desktop swaymsg -t get_outputs | awk -v output="\"$1\"," '
        $1 == "\"name\":" { on = ($2 == output) }
        on && $1 == "\"current_workspace\":" { gsub(/[",]/, "", $2); print $2; exit }'
}

# A window that the compositor closes at another client's request ends the saver as input does:
# the first output's window, then the second's.
for output in HEADLESS-1 HEADLESS-2; do
    start_saver
    workspace=$(workspace_on "$output")
    [ -n "$workspace" ] || fail "no workspace on $output"
    desktop swaymsg "[title=\"^タボリンスクリーンセーバー\$\" workspace=\"^$workspace\$\"] kill" >/dev/null
    saver_ends_cleanly "the window on $output closed"
done

# An output that comes while the saver runs gets a window of its own, and the others keep theirs.
# (An output that goes is tested in tests/wayland/outputs_test.sh, with a nested sway: sway 1.7 keeps
# a disabled output's global, so no client hears that it went. It also puts its own pointer back
# when an output comes, until the next movement, so the output under the pointer is left out here.)
desktop swaymsg focus output HEADLESS-1 >/dev/null
pointer move 320 240
start_saver
desktop swaymsg create_output >/dev/null
wait_for_windows "タボリンスクリーンセーバー" 3
output_shows_the_saver HEADLESS-3
output_shows_the_saver HEADLESS-2
desktop wtype a
saver_ends_cleanly "a key after an output came"

# With /c the dialog comes first, with the pointer shown over it: screenshots with the pointer at
# two places on a plain part of the dialog differ. Closed by the compositor, it leaves the saver
# with the pointer hidden.
desktop swaymsg focus output HEADLESS-1 >/dev/null
desktop LANG=ja_JP.UTF-8 QT_QPA_PLATFORM=wayland "$WORK/tavscr" /c 2>"$WORK/stderr" &
SAVER=$!
wait_for_windows "タボリンの動作環境" 1
for at in "70 410" "90 420"; do
    pointer move $at
    desktop grim -o HEADLESS-1 "$WORK/dialog ${at/ /,}.png"
done
pointer_pixels=$(compare -metric AE "$WORK/dialog 70,410.png" "$WORK/dialog 90,420.png" null: 2>&1) || true
echo "the pointer over the dialog: $pointer_pixels pixels change when it moves"
[ "$pointer_pixels" -gt 0 ] || fail "no pointer over the dialog"
desktop swaymsg '[title="^タボリンの動作環境$"] kill' >/dev/null
wait_for_saver_windows
output_shows_the_saver HEADLESS-1 pointer
desktop wtype -k F1
saver_ends_cleanly "a key after the dialog"
echo "PASS"
