#!/usr/bin/env bash
# Drawing straight onto the X window: every colour mode reaches the screen exactly, the wipe comes
# before the draw, an uncovered area shows the background only, and nothing is drawn outside a
# smaller window. Arguments: the program, then the x_client program.
source "$(dirname "$0")/x_server.sh"
X_CLIENT=$2
total=$((1024 * 768))

# A settings file from the defaults below, overridden by KEY=VALUE arguments.
write_ini() {
    declare -A value=([timer_int]=002 [max_n]=030 [fission]=100 [n_leng]=100 [n_size]=060
        [color_flg]=1 [const_color_r]=256 [const_color_g]=128 [const_color_b]=000
        [back_color_flg]=1 [back_color_r]=000 [back_color_g]=000 [back_color_b]=160)
    for pair in "$@"; do value[${pair%%=*}]=${pair#*=}; done
    { echo "[Control]"; for key in "${!value[@]}"; do echo "$key=${value[$key]}"; done; } >"$WORK/tavscr.ini"
}

# Every colour of a screenshot but the background, one "count #RRGGBB" line each.
creature_colours() {
    convert "$1" -format %c histogram:info:- |
        awk '{ sub(":", "", $1); if (toupper($3) != "#0000A0") print $1, toupper($3) }'
}

start_saver() {
    "$PROGRAM" 2>>"$WORK/stderr" &
    SAVER=$!
    SAVER_WINDOW=$(wait_for_window "タボリンスクリーンセーバー")
}

end_saver() {
    xdotool key shift
    wait_for_exit "$SAVER" 5 || fail "saver exited with an error"
}

# Colour modes: 1 the configured colour (256 shows as 255), 2 one colour per creature, 0 a colour per
# point, 7 (unknown) the starting drawing colour, black. Looked at once a crowd of creatures shows.
for mode in 1 2 0 7; do
    write_ini color_flg=$mode
    start_saver
    screenshot_until "$WORK/mode$mode.png" "#0000A0" -gt $((total * 9 / 10)) "#0000A0" -lt $((total - 1500))
    end_saver
    background=$(pixels_of "$WORK/mode$mode.png" "#0000A0")
    creature_colours "$WORK/mode$mode.png" >"$WORK/colours"
    kinds=$(wc -l <"$WORK/colours")
    points=$(awk '{ n += $1 } END { print n + 0 }' "$WORK/colours")
    echo "mode $mode: background $background, $points creature pixels in $kinds colours"
    [ "$background" -gt $((total * 9 / 10)) ] || fail "mode $mode: background covers too little"
    [ "$points" -gt 100 ] || fail "mode $mode: too few creature pixels"
    case $mode in
        1) [ "$(cut -d' ' -f2 "$WORK/colours")" = "#FF8000" ] || fail "mode 1: colours $(cat "$WORK/colours")" ;;
        2) [ "$kinds" -le 31 ] && [ "$kinds" -ge 2 ] || fail "mode 2: $kinds colours for at most 31 creatures" ;;
        0) [ "$kinds" -gt 500 ] || fail "mode 0: only $kinds colours" ;;
        7) [ "$(cut -d' ' -f2 "$WORK/colours")" = "#000000" ] || fail "mode 7: colours $(cat "$WORK/colours")" ;;
    esac
done

# The wipe comes before the draw: with a length of 1 each creature is one point, at most 11 of them.
write_ini n_leng=001 max_n=010
start_saver
screenshot_until "$WORK/single.png" "#FF8000" -gt 0
for shot in 1 2 3; do
    import -window root "$WORK/single.png"
    points=$(pixels_of "$WORK/single.png" "#FF8000")
    others=$((total - points - $(pixels_of "$WORK/single.png" "#0000A0")))
    echo "length 1: $points creature pixels"
    [ "$points" -ge 1 ] && [ "$points" -le 11 ] || fail "length 1 shows $points points for 11 creatures"
    [ "$others" -eq 0 ] || fail "length 1: $others pixels of other colours"
done
end_saver

# Covered and uncovered: the uncovered area shows the background only, with hardly a creature right
# after, and nothing of the cover; outside it the creatures stay. At 20 steps a second the trails
# soon hold over a thousand points, and only a few new heads come in the meantime.
halves() {  # creature pixels in the left and the right half of a screenshot
    for x in 0 512; do
        convert "$1" -crop 512x768+$x+0 +repage "$WORK/half.png"
        pixels_of "$WORK/half.png" "#FF8000"
    done | paste -sd' '
}
write_ini timer_int=050 n_leng=100 max_n=030 n_size=100
start_saver
screenshot_until "$WORK/before.png" "#FF8000" -gt 1200
read -r left right < <(halves "$WORK/before.png")
# The half with more creatures is covered; the other one is watched.
if [ "$left" -ge "$right" ]; then cover_x=0 covered_before=$left kept_before=$right
else cover_x=512 covered_before=$right kept_before=$left; fi
"$X_CLIENT" cover $cover_x 0 512 768 500
import -window root "$WORK/after.png"
read -r left right < <(halves "$WORK/after.png")
if [ $cover_x -eq 0 ]; then covered_after=$left kept_after=$right; else covered_after=$right kept_after=$left; fi
white=$(pixels_of "$WORK/after.png" "#FFFFFF")
echo "covered half: $covered_before then $covered_after creature pixels; other half: $kept_before then $kept_after"
[ "$covered_before" -gt 300 ] || fail "too few creature pixels before the cover"
[ "$white" -eq 0 ] || fail "$white pixels of the cover stayed"
[ "$covered_after" -lt $((covered_before / 5)) ] || fail "the creatures were kept under the cover"
[ "$kept_after" -ge $((kept_before / 2)) ] || fail "the creatures outside the cover were wiped too"
[ $((left + right + $(pixels_of "$WORK/after.png" "#0000A0"))) -eq "$total" ] ||
    fail "other colours after the cover"
end_saver

# A smaller window: nothing is drawn outside it (creatures that were there jump onto others);
# grown again, the new area shows the background.
write_ini timer_int=002 n_leng=100 max_n=030 n_size=100
start_saver
sleep 1
xdotool windowsize "$SAVER_WINDOW" 900 650
screenshot_until "$WORK/small.png" "#FF8000" -gt 100
convert "$WORK/small.png" -crop 900x650+0+0 +repage "$WORK/inside.png"
inside=$(pixels_of "$WORK/inside.png" "#FF8000")
outside=$(($(pixels_of "$WORK/small.png" "#FF8000") - inside))
echo "900x650: $inside creature pixels inside, $outside outside"
[ "$inside" -gt 100 ] || fail "no creatures in the smaller window"
[ "$outside" -eq 0 ] || fail "$outside creature pixels outside the smaller window"
xdotool windowsize "$SAVER_WINDOW" 1024 768
grown_fully() {
    import -window root "$WORK/grown.png"
    [ $(($(pixels_of "$WORK/grown.png" "#FF8000") + $(pixels_of "$WORK/grown.png" "#0000A0"))) -eq "$total" ]
}
wait_until grown_fully || fail "the grown window shows other colours than background and creatures"
end_saver
echo "PASS"
