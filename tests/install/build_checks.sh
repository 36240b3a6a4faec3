# Shared by the tests that build or install the program into a scratch folder of their own: the
# arguments as SOURCE_DIR and BUILD_DIR, that folder as work (removed at the end), and fail, which
# counts a failure and lets the test go on; finish ends the test by them.
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# finish MESSAGE: PASS with the message, or the exit code of a test with failures.
finish() {
    [ "$failures" -eq 0 ] && echo "PASS: $1"
    exit $((failures > 0))
}
