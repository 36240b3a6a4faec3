#!/usr/bin/env bash
# Builds the Debian package in a build of its own, configured for /usr: build-deb/tavscr_*.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}

# Debian's hardened flags (fortify, stack protector, relro, bind-now, PIE), as dpkg-buildflags gives them.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

jobs=$(nproc)
for option in ${DEB_BUILD_OPTIONS:-}; do
    case $option in parallel=[1-9]*) jobs=${option#parallel=} ;; esac
done

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$jobs"
cd "$build"
cpack -G DEB
