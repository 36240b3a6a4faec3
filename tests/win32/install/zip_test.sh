#!/usr/bin/env bash
# The Windows zip holds exactly the saver as built (without its debugging sections), the help files and
# a read-me that Notepad shows as it is: UTF-8, CR LF, naming the version built.
#   zip_test.sh ZIP PROGRAM STRIP HELP VERSION
set -euo pipefail
zip=$1 program=$2 strip=$3 help=$4 version=$5
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

listing=$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')
[ "$listing" = "readme.txt tavscr-en.hlp tavscr.hlp tavscr.scr " ] || fail "the zip holds: $listing"
(cd "$work" && cmake -E tar xf "$zip")

# Stripping writes the time into the program's header: the same time, and all bytes are the same.
pe_header=$(od -An -t u4 -j 60 -N 4 "$work/tavscr.scr")
stamp=$(od -An -t u4 -j $((pe_header + 8)) -N 4 "$work/tavscr.scr")
SOURCE_DATE_EPOCH=$((stamp)) "$strip" -o "$work/built.scr" "$program"
cmp "$work/built.scr" "$work/tavscr.scr" || fail "the zip's tavscr.scr is not the program built"
cmp "$help" "$work/tavscr.hlp" || fail "the zip's tavscr.hlp is not the help file"
cmp "$(dirname "$help")/tavscr-en.hlp" "$work/tavscr-en.hlp" || fail "the zip's tavscr-en.hlp is not the English help file"

readme=$work/readme.txt
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "the read-me is not UTF-8"
[ "$(grep -c -v $'\r$' "$readme")" -eq 0 ] || fail "lines of the read-me end without CR"
grep -q "^タボリン $version (tavscr.scr)"$'\r$' "$readme" || fail "the read-me does not name version $version"
grep -qF "tavscr-$version-setup.exe" "$readme" || fail "the read-me does not name the installer of $version"
echo "the zip holds $listing"
