# A copy of the program with the modules it loads beside it, as a build tree and a portable copy have
# them; an installed program's modules come from their installed place, libexec/tavscr.
# Source it; copy_program PROGRAM DESTINATION copies PROGRAM to the file DESTINATION.
copy_program() {
    cp "$1" "$2"
    local module folder
    folder=$(dirname "$2")
    for module in "$(dirname "$1")"/tavscr-*.so "$(dirname "$1")"/../tavscr/tavscr-*.so; do
        [ ! -e "$module" ] || [ -e "$folder/$(basename "$module")" ] || cp "$module" "$folder/"
    done
}
