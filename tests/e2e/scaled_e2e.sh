#!/usr/bin/env bash
# The saver at twice Qt's scale: its X window has twice as many pixels per side as Qt's, and the
# creatures must still reach every part of the screen.
X_SCREEN=640x480x24
source "$(dirname "$0")/x_server.sh"

cat >"$WORK/tavscr.ini" <<'INI'
[Control]
timer_int=001
max_n=030
fission=100
n_leng=100
n_size=100
const_color_r=256
back_color_flg=1
back_color_b=160
INI

QT_SCALE_FACTOR=2 "$PROGRAM" 2>"$WORK/stderr" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null

# Yellow pixels in each quarter of the screen, and pixels of neither colour anywhere.
quarters_and_strays() {
    import -window root "$WORK/shot.png"
    local quarter
    for quarter in 320x240+0+0 320x240+320+0 320x240+0+240 320x240+320+240; do
        convert "$WORK/shot.png" -crop "$quarter" +repage "$WORK/quarter.png"
        printf '%s ' "$(pixels_of "$WORK/quarter.png" "#FFFF00")"
    done
    echo $((640 * 480 - $(pixels_of "$WORK/shot.png" "#FFFF00") - $(pixels_of "$WORK/shot.png" "#0000A0")))
}

every_quarter_without_strays() {
    read -r top_left top_right bottom_left bottom_right strays < <(quarters_and_strays)
    [ "$top_left" -gt 0 ] && [ "$top_right" -gt 0 ] && [ "$bottom_left" -gt 0 ] && [ "$bottom_right" -gt 0 ] &&
        [ "$strays" -eq 0 ]
}

wait_until every_quarter_without_strays || true
echo "creature pixels by quarter: $top_left $top_right $bottom_left $bottom_right; others: $strays"
[ "$strays" -eq 0 ] || fail "pixels neither background nor creature: the background does not cover the screen"
for count in "$top_left" "$top_right" "$bottom_left" "$bottom_right"; do
    [ "$count" -gt 0 ] || fail "a quarter of the screen without creatures"
done

xdotool key shift
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
echo "PASS"
