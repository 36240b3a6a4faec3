# Shared by the dialog tests of both systems, after the dialog's edits are saved: the file's bytes,
# and the saver that starts after the dialog showing the new background. Needs x_server.sh's helpers.

# The settings file beside the program is byte for byte the one given.
expect_saved_file() {
    cmp -s "$WORK/tavscr.ini" "$1" || { cat "$WORK/tavscr.ini"; fail "saved file differs"; }
}

# The saver ($SAVER) covers the 1024x768 screen in the new blue background with creatures on it,
# and Escape ends it within the seconds given.
expect_saver_on_blue_until_escape() {
    local total=$((1024 * 768)) background
    screenshot_until "$WORK/saver.png" "#0000FF" -gt $((total * 9 / 10)) "#0000FF" -lt "$total"
    background=$(pixels_of "$WORK/saver.png" "#0000FF")
    echo "blue background $background of $total pixels"
    [ "$background" -gt $((total * 9 / 10)) ] || fail "the saver does not show the new background"
    [ "$background" -lt "$total" ] || fail "no creatures on the new background"
    xdotool key Escape
    wait_for_exit "$SAVER" "$1" || fail "the saver ended with an error"
}
