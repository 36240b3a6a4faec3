# Shared by the end-to-end tests of the pointer. Screenshots of an X server never show the pointer,
# so its image is read through XFixes by the cursor_pixels helper, which CURSOR_PIXELS names.

pointer_hidden() { [ "$("$CURSOR_PIXELS")" -eq 0 ]; }
pointer_shown() { [ "$("$CURSOR_PIXELS")" -gt 0 ]; }

# Fails unless the pointer is as expected ("shown" or "hidden") at the place named. Either takes a
# moment: a saver hides it after its window shows, and Wine sets a window's pointer only once it has
# handled the movement onto it.
expect_pointer() {
    wait_until "pointer_$1" || true
    local seen
    seen=$("$CURSOR_PIXELS")
    echo "pointer $2: $seen visible pixels"
    if [ "$1" = shown ]; then [ "$seen" -gt 0 ]; else [ "$seen" -eq 0 ]; fi || fail "pointer not $1 $2"
}
