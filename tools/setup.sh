#!/usr/bin/env bash
# Installs the missing Debian packages: those that building and running the program need (./run.sh);
# with "test" also those of every test (./test.sh); with "windows" only those of the Windows
# cross-build and its tests under Wine. "--list" prints the packages of the set instead.
set -euo pipefail

build_packages=(
    build-essential cmake pkg-config
    qt6-base-dev libxcb1-dev libxcb-randr0-dev libwayland-dev wayland-protocols libattr1-dev
    qt6-wayland fonts-noto-cjk
)
windows_packages=(
    cmake g++-mingw-w64-x86-64-posix googletest wine wine64 nsis fonts-noto-cjk
    xvfb xdotool x11-utils imagemagick icoutils x11-xserver-utils g++ libxfixes-dev locales
)
test_packages=(
    "${windows_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
    xauth openbox xscreensaver xscreensaver-data-extra
    clang libclang-rt-14-dev
    sway grim wtype
    dpkg-dev fakeroot file lintian desktop-file-utils appstream libxml2-utils groff-base gettext
    e2fsprogs procps dbus-x11 acl attr
    at-spi2-core python3-pyatspi
)

list=false
if [ "${1:-}" = --list ]; then
    list=true
    shift
fi
case ${1:-} in
    "") packages=("${build_packages[@]}") ;;
    test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
    windows) packages=("${windows_packages[@]}") ;;
    *)
        echo "usage: tools/setup.sh [--list] [test | windows]" >&2
        exit 2
        ;;
esac
if $list; then
    printf '%s\n' "${packages[@]}" | sort -u
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
