#!/usr/bin/env bash
# tools/setup.sh's build set, which ./run.sh installs, is part of the test set and holds nothing that
# only the tests, the packaging or the Windows build need; the README's Install section installs it.
# Usage: setup_packages_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

build_set=$("$source_dir/tools/setup.sh" --list)
test_set=$("$source_dir/tools/setup.sh" --list test)
[ -n "$build_set" ] || fail "the build set is empty"
outside=$(comm -23 <(echo "$build_set") <(echo "$test_set"))
[ -z "$outside" ] || fail "the test set lacks packages of the build set:" $outside

# Test frameworks, display servers, input tools, linters, the cross-build and Wine: over a gigabyte.
test_only='^(googletest|lib(gtest|gmock|benchmark)-dev|.*mingw.*|wine.*|nsis|icoutils|imagemagick|xvfb|xdotool|openbox|sway|grim|wtype|xscreensaver.*|clang.*|libclang.*|lintian|appstream|desktop-file-utils|fakeroot)$'
test_only_found=$(grep -E "$test_only" <<<"$build_set" || true)
[ -z "$test_only_found" ] || fail "the build set installs what only tests need:" $test_only_found

# The words of the Install section's "sudo apt-get install" command, continuation lines joined.
readme_set=$(sed -n '/^## Install$/,/^## [^I]/p' "$source_dir/README.md" | sed -e ':join' -e '/\\$/{N;s/\\\n//;b join' -e '}' |
    sed -n 's/^sudo apt-get install //p' | tr -s ' ' '\n' | grep -v '^-' | sort -u)
[ "$readme_set" = "$build_set" ] ||
    fail "the README's Install section installs other packages than the build set:"$'\n'"$(
        diff <(echo "$build_set") <(echo "$readme_set"))"

[ "$failures" -eq 0 ] && echo "PASS: the build set is the README's and holds no test-only package"
exit $((failures > 0))
