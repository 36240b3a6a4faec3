# A copy of the program with the modules it loads beside it, as a build tree and a portable copy have them.
# Source it; copy_program PROGRAM DESTINATION copies PROGRAM to the file DESTINATION.
copy_program() {
    cp "$1" "$2"
    local module
    for module in "$(dirname "$1")"/tavscr-*.so; do
        [ ! -e "$module" ] || cp "$module" "$(dirname "$2")/"
    done
}
