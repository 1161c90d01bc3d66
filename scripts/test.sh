#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test: core, widgets, end-to-end in a private X server and the Debian
# package (built in a Release folder of its own and checked); then the core
# and widget tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a two-minute soak of the sanitizer build with a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build run test package web
# The cadence and the cell texts are tested in these locales, two of them
# with a decimal comma; the command line is also tried in Japanese, and the
# gear window's soak check in English.
scripts/locales.sh C ja_JP.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 en_US.UTF-8

# The web page's module, which the web tests check against this build's
# command line, and the browser test's tools, as the lockfile pins them.
cmake --preset wasm >/dev/null
cmake --build --preset wasm
npm ci --prefix tests/web --no-audit --no-fund
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j2 --timeout 300

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELRA_SANITIZE=ON >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j2 --timeout 600 -L unit
# The same build driven by random user actions through real X input.
SOAK_BUILD_DIR=build-asan scripts/soak.sh 2 1
