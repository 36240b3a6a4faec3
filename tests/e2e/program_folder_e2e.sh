#!/usr/bin/env bash
# Started from a folder whose name is not UTF-8 (an old 8-bit encoding's), the program reads and saves
# the tavscr.ini in that folder, and never one in the root folder.
source "$(dirname "$0")/x_server.sh"

start_window_manager

FOLDER="$WORK/bad"$'\xff\xfe'
mkdir "$FOLDER"
copy_program "$PROGRAM" "$FOLDER/tavscr"
# n_size is missing: a save adds it, so the saved file tells that the save went here.
printf '[Control]\r\ntimer_int=002\r\nmax_n=030\r\ncolor_flg=1\r\nconst_color_r=256\r\nconst_color_g=256\r\nconst_color_b=000\r\nback_color_flg=1\r\nback_color_b=160\r\n' \
    >"$FOLDER/tavscr.ini"
root_ini_before=$(sha256sum /tavscr.ini 2>/dev/null || echo absent)

"$FOLDER/tavscr" 2>"$WORK/stderr" &
SAVER=$!
wait_for_window "タボリンスクリーンセーバー" >/dev/null
total=$((1024 * 768))
screenshot_until "$WORK/shot.png" "#0000A0" -gt $((total * 9 / 10))
background=$(pixels_of "$WORK/shot.png" "#0000A0")
echo "background from that folder's tavscr.ini: $background of $total pixels"
[ "$background" -gt $((total * 9 / 10)) ] || fail "the tavscr.ini beside the program was not read"
xdotool key shift
wait_for_exit "$SAVER" 5 || fail "saver exited with an error"

# The dialog's close command saves, into the same folder.
save_through_dialog "$FOLDER/tavscr"
grep -q "^n_size=030" "$FOLDER/tavscr.ini" || { cat -A "$FOLDER/tavscr.ini"; fail "the save did not reach that folder's tavscr.ini"; }
grep -q "^back_color_b=160" "$FOLDER/tavscr.ini" || fail "the save lost a value"

[ "$(sha256sum /tavscr.ini 2>/dev/null || echo absent)" = "$root_ini_before" ] || fail "/tavscr.ini was touched"
echo "PASS"
