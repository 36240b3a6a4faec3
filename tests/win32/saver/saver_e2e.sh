#!/usr/bin/env bash
# tavscr.scr under Wine in a real X server: the saver covers the screen in the background and
# creature colours only, a key, a click, a turn of either wheel and a movement end it, a second copy
# ends at once; it shows the colours that tavscr.ini beside it names, and no file, however hostile,
# stops it.
#   saver_e2e.sh PREFIX PROGRAM
set -euo pipefail
source "$(dirname "$0")/../wine_e2e.sh" "$@"

# /a, Windows 9x's password change, has nothing to do: it ends at once.
for switch in /a /A; do
    saver "$switch" 2>>"$WORK/stderr" || fail "$switch ended with an error"
done

# The defaults: a black background, creatures in pure green.
saver -s 2>>"$WORK/stderr" &
SAVER=$!
expect_saver_colours "#000000" "#00FF00"
wait_for_saver_focus

# A second copy, whatever its switch, ends at once and leaves the first running.
for switch in /s /S; do
    saver "$switch" 2>>"$WORK/stderr" &
    wait_for_exit $! 30 || fail "a second copy with $switch ended with an error"
done
kill -0 "$SAVER" || fail "the first copy ended"

# A key that makes no character ends it.
xdotool key shift
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error"

# Starts the saver again and waits until it covers the screen.
start_saver() {
    local total=$((1024 * 768))
    saver /s 2>>"$WORK/stderr" &
    SAVER=$!
    screenshot_until "$WORK/shot.png" "#000000" -gt $((total * 9 / 10))
    [ "$(pixels_of "$WORK/shot.png" "#000000")" -gt $((total * 9 / 10)) ] || fail "the saver did not come back"
    wait_for_saver_focus
}

# A button held down does not end it; its release, making a click, does.
start_saver
xdotool mousedown 1
sleep 1
kill -0 "$SAVER" || fail "a button held down ended the saver"
xdotool mouseup 1
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error after a click"

# A turn of either wheel ends it: up and down (buttons 4, 5), and the sideways wheel (6, 7).
for button in 4 5 6 7; do
    start_saver
    xdotool click "$button"
    wait_for_exit "$SAVER" 30 || fail "the saver ended with an error after wheel button $button"
done

# A resting pointer leaves it running; movements end it. Windows, and Wine too, reports the resting
# position as a window appears under it, so already the first of these two may end it.
start_saver
sleep 1
kill -0 "$SAVER" || fail "a resting pointer ended the saver"
xdotool mousemove 300 300
sleep 0.5
xdotool mousemove 500 400 2>/dev/null || true
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error after a movement"

# Runs the saver with the tavscr.ini now beside it (or what stands in its place), checks its
# background and creature colours ($1, $2), and ends it with a key; $3 names the case.
expect_settings_colours() {
    saver /s 2>>"$WORK/stderr" &
    SAVER=$!
    echo "$3:"
    expect_saver_colours "$1" "$2"
    xdotool key shift
    wait_for_exit "$SAVER" 30 || fail "the saver ended with an error with $3"
}

# Settings beside the .scr as the Linux build saves them over a hand-made file, CRLF and all: a
# dark blue background, orange creatures.
cp "$WINE_TESTS/../settings/saved_colours.ini" "$WORK/tavscr.ini"
expect_settings_colours "#0000A0" "#FF8000" "a file saved on Linux"

# Hand-edited and hostile files: each value reads as on Linux, its first three characters' leading
# number, and a channel beyond 0..255 shows as its nearest end.
printf '%s\r\n' '[Control]' const_color_r=99999 const_color_g=-5 const_color_b=300 \
    back_color_r=-1 back_color_g=-300 back_color_b=99999 >"$WORK/tavscr.ini"
expect_settings_colours "#0000FF" "#FF00FF" "huge and negative colours"
printf '%s\r\n' '[control]' 'CONST_COLOR_R = abc' const_color_g=12abc const_color_b=x9 back_color_b=1e5 \
    >"$WORK/tavscr.ini"
expect_settings_colours "#000001" "#000C00" "text in number fields"
# A file that is no ini file at all, and one too large to be read, give the defaults.
for _ in $(seq 5000); do printf '\x01\xff\xfe=garbage\x80\x00[\r'; done >"$WORK/tavscr.ini"
expect_settings_colours "#000000" "#00FF00" "garbage"
{
    printf '[Control]\r\nback_color_r=160\r\n'
    head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' ' '
} >"$WORK/tavscr.ini"
expect_settings_colours "#000000" "#00FF00" "a 2 MiB file"
# In place of the file, a folder and a FIFO read as no file; the FIFO is not waited on.
rm "$WORK/tavscr.ini"
mkdir "$WORK/tavscr.ini"
expect_settings_colours "#000000" "#00FF00" "a folder"
rmdir "$WORK/tavscr.ini"
mkfifo "$WORK/tavscr.ini"
expect_settings_colours "#000000" "#00FF00" "a FIFO"
rm "$WORK/tavscr.ini"

# Numbers far outside their ranges in the other settings: the saver runs and ends as ever.
printf '%s\r\n' '[Control]' timer_int=-5 max_n=99999 fission=99999 n_leng=-7 n_size=99999 >"$WORK/tavscr.ini"
saver /s 2>>"$WORK/stderr" &
SAVER=$!
screenshot_until "$WORK/shot.png" "#000000" -gt $((1024 * 768 * 9 / 10))
[ "$(pixels_of "$WORK/shot.png" "#000000")" -gt $((1024 * 768 * 9 / 10)) ] || fail "wild numbers: no saver"
sleep 2
kill -0 "$SAVER" || fail "wild numbers ended the saver"
xdotool key shift
wait_for_exit "$SAVER" 30 || fail "the saver ended with an error with wild numbers"
