#!/usr/bin/env bash
# Builds the Debian package of Velra from this tree: a Release build with
# Debian's hardening flags in a build folder of its own, then CPack's DEB
# generator. Prints the path of the .deb.
#
#   scripts/package.sh [BUILD_DIR]      (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

scripts/deps.sh build run package

# The flags Debian builds its own packages with: fortified functions, stack
# protector, position-independent code, read-only relocations bound at start.
# Given on the command line, so that they hold in a build folder made before.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags=(
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  # The Debian layout: the gear window's module goes to the multiarch
  # library folder, /usr/lib/<triplet>/velra, a private folder that the
  # dynamic linker's cache has no business with.
  -DCMAKE_INSTALL_PREFIX=/usr
)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELRA_TESTS=OFF "${flags[@]}" "${launcher[@]}" >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$(cd "$build" && pwd)"/velra_*.deb
