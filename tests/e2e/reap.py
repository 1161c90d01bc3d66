"""Runs a command as a child subreaper and leaves nothing behind:

    reap.py COMMAND [ARGS...]

The D-Bus daemons and the AT-SPI registry that a test session starts are
daemonised or orphaned when their parents end; with this process as the
subreaper they are re-parented here instead of to init. When the command has
ended, every process left below this one is asked to end (SIGTERM, then
SIGKILL after 5 s) and reaped. The exit status is the command's.
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def children():
    found = []
    for task in os.listdir("/proc/self/task"):
        try:
            with open(f"/proc/self/task/{task}/children") as f:
                found += [int(pid) for pid in f.read().split()]
        except OSError:
            pass
    return found


def reap_all(deadline):
    """Reaps children that have ended; True when none is left."""
    while True:
        try:
            pid, _status = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return True
        if pid == 0:
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: reap.py COMMAND [ARGS...]")
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit(f"reap.py: cannot become a subreaper: {os.strerror(ctypes.get_errno())}")
    command = subprocess.Popen(argv[1:])

    def forward(signum, _frame):
        if command.poll() is None:
            command.send_signal(signum)

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, forward)
    status = command.wait()
    for sig, grace in ((signal.SIGTERM, 5.0), (signal.SIGKILL, 5.0)):
        for pid in children():
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        if reap_all(time.monotonic() + grace):
            break
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main(sys.argv)
