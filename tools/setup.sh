#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when they are missing;
# "setup.sh windows" installs only those of the Windows cross-build and its tests under Wine.
set -euo pipefail

windows_packages=(
    cmake g++-mingw-w64-x86-64-posix googletest wine wine64 nsis fonts-noto-cjk
    xvfb xdotool x11-utils imagemagick icoutils x11-xserver-utils g++ libxfixes-dev
)
packages=(
    "${windows_packages[@]}"
    build-essential pkg-config
    qt6-base-dev qt6-base-private-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xauth openbox
    libxcb1-dev x11-xserver-utils xscreensaver xscreensaver-data-extra
    clang libclang-rt-14-dev
    libxfixes-dev sway grim wtype qt6-wayland libwayland-dev wayland-protocols
    dpkg-dev fakeroot file lintian desktop-file-utils appstream libxml2-utils groff-base
    e2fsprogs procps dbus-x11 libattr1-dev acl attr
)
[ "${1:-}" = windows ] && packages=("${windows_packages[@]}")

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
