#!/usr/bin/env bash
# A build configured with -DBUILD_TESTING=OFF, where GoogleTest, Qt Test and Google Benchmark cannot be
# found, installs the same files as the full build; every system file it reads or runs comes from
# tools/setup.sh's build set or what those packages depend on.
# Usage: light_build_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/build_checks.sh"

light=$work/build
if ! { cmake -S "$source_dir" -B "$light" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON &&
    nice -n 10 cmake --build "$light" -j3; } >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    echo "FAIL: the build without tests does not configure or build" >&2
    exit 1
fi

# Building the program alone, as ./run.sh does, also builds the dialogs it loads.
rm "$light/tavscr-dialogs.so"
cmake --build "$light" --target tavscr >>"$work/build.log" 2>&1
[ -f "$light/tavscr-dialogs.so" ] || fail "building the program alone leaves out its dialogs"

installed_files() {
    (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
}
cmake --install "$light" --prefix "$work/light" >/dev/null
cmake --install "$build_dir" --prefix "$work/full" >/dev/null
[ -x "$work/light/libexec/xscreensaver/tavscr" ] || fail "the build without tests installs no program"
[ "$(installed_files "$work/light")" = "$(installed_files "$work/full")" ] ||
    fail "the build without tests installs other files than the full build:"$'\n'"$(
        diff <(installed_files "$work/full") <(installed_files "$work/light"))"

# What the compiler included, what the build rules run and link, and the pkg-config that the
# configuration ran.
{
    find "$light" -name '*.o.d' -exec cat {} + | tr ' \\' '\n\n'
    find "$light" \( -name build.make -o -name link.txt \) -exec grep -ohE '/usr/[^ ;"]+' {} +
    sed -n 's/^PKG_CONFIG_EXECUTABLE:FILEPATH=//p' "$light/CMakeCache.txt"
} | grep '^/usr/' | sort -u | xargs -r readlink -e | sort -u >"$work/used"

# dpkg knows the files of usrmerge's /bin and /lib by those names.
xargs -r dpkg-query -S <"$work/used" >"$work/owners" 2>"$work/unknown" || true
sed -n 's|^dpkg-query: no path found matching pattern /usr||p' "$work/unknown" |
    xargs -r dpkg-query -S >>"$work/owners" 2>"$work/unowned" || true
[ ! -s "$work/unowned" ] || fail "files the build uses belong to no package: $(cat "$work/unowned")"

mapfile -t build_set < <("$source_dir/tools/setup.sh" --list)
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${build_set[@]}" 2>/dev/null | grep -v '^ ' | tr -d '<>' | sed 's/:.*//' |
    sort -u >"$work/provided"
dpkg-query -W -f='${Package} ${Essential}\n' | sed -n 's/ yes$//p' >>"$work/provided"
sed '/^diversion /d; s/: .*//' "$work/owners" | tr ',' '\n' | sed 's/^ *//; s/:.*//' | sort -u >"$work/needed"
missing=$(comm -23 "$work/needed" <(sort -u "$work/provided"))
[ -z "$missing" ] || fail "the build uses packages that tools/setup.sh's build set does not bring:" $missing

finish "the build without tests installs the program from the build set alone"
