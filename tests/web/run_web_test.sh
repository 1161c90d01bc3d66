#!/usr/bin/env bash
# Runs the web module's test under Node: run_web_test.sh MODULE PROGRAM.
# Exits 77, which ctest counts as skipped, when the wasm toolchain of
# scripts/deps.sh's "web" group is not installed; with the toolchain, a
# module not built is a failure.
set -euo pipefail
module=$1
program=$2
here=${0%/*}

for part in clang++-19 llvm-ar-19 wasm-ld-19 node; do
  if ! command -v "$part" >/dev/null; then
    echo "skipped: $part is missing (scripts/deps.sh web installs the wasm toolchain)"
    exit 77
  fi
done
for part in /usr/lib/llvm-19/include/wasm32-wasi/c++/v1 /usr/lib/wasm32-wasi/libc.a \
            /usr/lib/llvm-19/lib/clang/19/lib/wasi; do
  if [[ ! -e $part ]]; then
    echo "skipped: $part is missing (scripts/deps.sh web installs the wasm toolchain)"
    exit 77
  fi
done
if [[ ! -f $module ]]; then
  echo "the web module $module is not built: cmake --preset wasm && cmake --build --preset wasm" >&2
  exit 1
fi
VELRA_WASM=$module VELRA_PROGRAM=$program exec node --test "$here/table.test.mjs"
