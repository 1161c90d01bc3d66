#!/usr/bin/env bash
# Runs full_disk_e2e.py in a mount namespace of its own: the script mounts a
# 64 KiB tmpfs to fill, which nothing outside the namespace sees and which
# goes with the namespace however the test ends.
#
#   full_disk_e2e.sh PATH_TO_VELRA SCREENSHOT_DIR save|csv|svg|pdf
#
# Mounting needs root, which the test command has on the CI machine. As
# another user the test fails and says so: a test of a full disk that passed
# without one would prove nothing.
set -uo pipefail
(($# == 3)) || { echo "usage: full_disk_e2e.sh PATH_TO_VELRA SCREENSHOT_DIR save|csv|svg|pdf" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
if ((EUID != 0)); then
    echo "FAIL: the full-disk test mounts a small tmpfs and needs root (run the tests as root, as CI does)" >&2
    exit 1
fi
command -v unshare >/dev/null || { echo "FAIL: unshare (util-linux) is not installed" >&2; exit 1; }
exec unshare --mount --propagation private -- bash "$here/run_e2e.sh" "$1" "$2" full_disk_e2e.py "$3"
