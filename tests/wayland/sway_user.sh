# Shared by the tests that run sway. sway refuses to run as root, so root runs it and its clients as
# the unprivileged user nobody: as_user is the command prefix for that (empty for anyone else), and
# the test is skipped where the switch is refused. desktop_for FOLDER sets desktop, the prefix that
# runs a command as that user with FOLDER as its home and runtime folder, the desktop's environment
# only and the sanitizers' options, their suppressions copied into FOLDER. copy_for_user FOLDER
# FILE... copies what the user is to run into FOLDER, a program with the modules beside it, and makes
# FOLDER the user's, since the user may not reach the build tree (a checkout in a folder of mode 0700).
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/program_copy.sh"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as_user[@]}" true 2>/dev/null || { echo "SKIP: cannot switch to an unprivileged user"; exit 0; }
fi

desktop_for() {
    desktop=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$1" XDG_RUNTIME_DIR="$1")
    # libwayland-client has no frame pointers: only the slow unwinder sees who called it.
    [ -z "${ASAN_OPTIONS:-}" ] || ASAN_OPTIONS+=:fast_unwind_on_malloc=0
    # The leak suppressions lie in the checkout too: the user reads a copy of them.
    if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
        local suppressions=${BASH_REMATCH[1]}
        copy_for_user "$1" "$suppressions"
        LSAN_OPTIONS=${LSAN_OPTIONS/"$suppressions"/"$1/$(basename "$suppressions")"}
    fi
    local name
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -z "${!name:-}" ] || desktop+=("$name=${!name}")
    done
}

copy_for_user() {
    local folder=$1
    shift
    local file
    for file in "$@"; do
        copy_program "$file" "$folder/$(basename "$file")"
    done
    [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$folder"
}
