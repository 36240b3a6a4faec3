#!/usr/bin/env bash
# A staged install and the Debian package hold exactly the installed files, with a relative link in
# bin, and their desktop files, metainfo, icons, manual page and the package pass their checks; the
# package's program keeps its settings in the user's folder.
# Usage: install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/build_checks.sh"

icon_sizes=(16 22 24 32 48 64 128 256)
expected_files() {  # below the prefix /usr
    printf '%s\n' bin/tavscr libexec/xscreensaver/tavscr libexec/tavscr/tavscr-dialogs.so \
        share/applications/org.example.tavscr.desktop share/applications/screensavers/tavscr.desktop \
        share/doc/tavscr/changelog.gz share/doc/tavscr/copyright share/man/man6/tavscr.6.gz \
        share/metainfo/org.example.tavscr.metainfo.xml share/tavscr/tavscr.hlp share/tavscr/tavscr-en.hlp \
        share/xscreensaver/config/tavscr.xml
    for size in "${icon_sizes[@]}"; do echo "share/icons/hicolor/${size}x${size}/apps/tavscr.png"; done
}

# The first word of a desktop entry's Exec line.
exec_program() {
    sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$1"
}

# The value of a key of a desktop entry, such as Name or Name[ja].
entry_value() {
    awk -v key="$2" 'index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"
}

# Distinct colours of a picture, one "#RRGGBBAA" per line.
colours() {
    convert "$1" -alpha on -depth 8 -unique-colors txt:- | sed -n '2,$s/.*\(#[0-9A-F]\{8\}\).*/\1/p' | sort
}

check_tree() {
    local name=$1 usr=$2/usr
    local listed
    listed=$(cd "$usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
    [ "$listed" = "$(expected_files | sort)" ] ||
        fail "$name holds other files than expected:"$'\n'"$(diff <(expected_files | sort) <(echo "$listed"))"

    local link target
    link=$usr/bin/tavscr
    target=$(readlink "$link" || true)
    [ -L "$link" ] && [ "${target#/}" = "$target" ] || fail "$name: bin/tavscr is not a relative link ($target)"
    [ "$(readlink -f "$link")" = "$(readlink -f "$usr/libexec/xscreensaver/tavscr")" ] ||
        fail "$name: bin/tavscr does not lead to libexec/xscreensaver/tavscr"
    file -L "$link" | grep -q 'ELF .*executable' || fail "$name: bin/tavscr is not an executable program"
    # The dialogs' module gives the program its one entry and nothing else to bind to.
    local module=$usr/libexec/tavscr/tavscr-dialogs.so exported
    exported=$(nm -D --defined-only "$module" | awk '{ print $3 }')
    [ "$exported" = tavscr_dialog_module ] || fail "$name: the dialog module exports '$exported'"

    local desktop report
    for desktop in "$usr"/share/applications/org.example.tavscr.desktop "$usr"/share/applications/screensavers/tavscr.desktop; do
        if ! report=$(desktop-file-validate "$desktop" 2>&1) || grep -qE 'error:|warning:' <<<"$report"; then
            fail "$name: desktop-file-validate: $report"
        fi
    done
    # The menu entry starts the program from the path; MATE starts a display mode only from
    # libexec/xscreensaver.
    local menu=$usr/share/applications/org.example.tavscr.desktop mate=$usr/share/applications/screensavers/tavscr.desktop
    [ "$(exec_program "$menu")" = tavscr ] || fail "$name: the settings entry does not run tavscr"
    # Tuning a host's display mode from the menu must not blank the screen.
    [ "$(entry_value "$menu" Exec)" = "tavscr --settings" ] ||
        fail "$name: the settings entry runs '$(entry_value "$menu" Exec)', not the dialog alone"
    local mode
    mode=$(exec_program "$mate")
    [ -x "$usr/libexec/xscreensaver/$mode" ] || fail "$name: MATE finds no program '$mode' in libexec/xscreensaver"
    # Japanese names for Japanese, English ones for every other locale.
    local entry names
    for entry in "$menu:Taborin Settings:タボリンの動作環境" "$mate:Taborin:タボリン"; do
        names="$(entry_value "${entry%%:*}" Name):$(entry_value "${entry%%:*}" 'Name[ja]')"
        [ "$names" = "${entry#*:}" ] || fail "$name: ${entry%%:*} is named '$names', not '${entry#*:}'"
    done

    report=$(appstreamcli validate --no-net "$usr/share/metainfo/org.example.tavscr.metainfo.xml" 2>&1) ||
        fail "$name: appstreamcli: $report"
    xmllint --noout "$usr/share/xscreensaver/config/tavscr.xml" || fail "$name: tavscr.xml is not well-formed"

    report=$(zcat "$usr/share/man/man6/tavscr.6.gz" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)
    [ -z "$report" ] || fail "$name: the manual page has faults: $report"

    # Pixel art scaled without smoothing keeps the picture's own colours and no blend of them.
    local source_colours size icon
    source_colours=$(colours "$source_dir/data/tavscr.xpm")
    for size in "${icon_sizes[@]}"; do
        icon=$usr/share/icons/hicolor/${size}x${size}/apps/tavscr.png
        [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$name: $icon is not ${size}x${size}"
        [ -z "$(comm -13 <(echo "$source_colours") <(colours "$icon"))" ] ||
            fail "$name: the ${size}px icon has colours that the picture lacks (smoothed)"
    done
}

DESTDIR=$work/stage cmake --install "$build_dir" --prefix /usr >/dev/null
check_tree "staged install" "$work/stage"

# The package comes from a build of its own, configured for /usr as a package must be; a cmake on
# the path before the real one notes how the build is run.
mkdir "$work/shim"
printf '#!/bin/sh\necho "$*" >>"%s"\nexec "%s" "$@"\n' "$work/cmake.log" "$(command -v cmake)" >"$work/shim/cmake"
chmod 755 "$work/shim/cmake"
if ! PATH=$work/shim:$PATH DEB_BUILD_OPTIONS="nocheck parallel=3" nice -n 10 "$source_dir/tools/package.sh" \
    "$work/deb-build" >"$work/package.log" 2>&1; then
    cat "$work/package.log" >&2
    fail "tools/package.sh failed"
else
    deb=$(ls "$work"/deb-build/tavscr_*.deb)
    dpkg-deb -x "$deb" "$work/deb"
    check_tree "package" "$work/deb"
    "$source_dir/tests/install/installed_copy_test.sh" "$work/deb" || fail "the package's program keeps its settings wrongly"
    dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt's libraries"
    grep -qx -- "--build $work/deb-build -j3" "$work/cmake.log" ||
        fail "tools/package.sh ignores DEB_BUILD_OPTIONS=parallel=3: $(cat "$work/cmake.log")"
    # Without a Japanese font the dialog, the menus and the help are boxes; apt installs no suggestion.
    [ "$(dpkg-deb -f "$deb" Recommends)" = \
        "xscreensaver | mate-screensaver, qt6-wayland, fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic" ] ||
        fail "the package recommends $(dpkg-deb -f "$deb" Recommends)"
    if command -v lintian >/dev/null; then
        lintian -I --pedantic --fail-on error "$deb" 2>&1 | tee "$work/lintian.log" ||
            fail "lintian reports errors"
        if grep -E ' hardening-' "$work/lintian.log" >&2; then fail "the program is built without Debian's hardening"; fi
    else
        echo "SKIP: lintian is not installed; the package was not linted"
    fi
fi

finish "staged install and package"
