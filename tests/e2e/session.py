"""The program under a private X server and D-Bus session, driven by real X
input.

run_e2e.sh has already started Xvfb (DISPLAY) and a private session bus
(DBUS_SESSION_BUS_ADDRESS). This module adds the accessibility bus, starts
the program, hands out xdotool input and screenshots, and ends every process
that it started, by its own id, when the test ends or is killed.
"""
import atexit
import os
import signal
import subprocess
import sys
import time
import traceback

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

STEP_TIMEOUT = 15.0  # seconds; generous for a loaded two-core machine


class Failure(AssertionError):
    pass


def wait_until(what, probe, timeout=STEP_TIMEOUT, interval=0.05):
    """Polls probe() until it returns something truthy and returns that;
    fails with `what` (a text or a function giving one) after `timeout`.
    An AT-SPI error counts as "not yet": an object read while the program
    replaces it (a list being refilled, a hint going away) has vanished."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
            error = None
        except GLib.Error as e:
            result, error = None, e
        if result:
            return result
        if time.monotonic() > deadline:
            last = f" (last AT-SPI error: {error.message})" if error else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what() if callable(what) else what}{last}")
        time.sleep(interval)


def run(args, timeout=STEP_TIMEOUT, check=True):
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


_started = []  # Popen objects, ended in reverse order on exit
_programs = []  # Program objects, the latest last


def _end(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(timeout=5)


def end_programs():
    """Ends every run of the program that is still going."""
    for program in _programs:
        _end(program.proc)
        if program.proc in _started:
            _started.remove(program.proc)
    _programs.clear()


def last_program():
    return _programs[-1] if _programs else None


def _end_started():
    for proc in reversed(_started):
        _end(proc)
    _started.clear()


def _on_signal(signum, frame):
    # ctest or the runner's time limit ends the test with SIGTERM: say where
    # it was stuck, and take the program and the bus launcher along.
    print(f"ended by signal {signum} at:", file=sys.stderr)
    traceback.print_stack(frame, file=sys.stderr)
    _end_started()
    os._exit(128 + signum)


atexit.register(_end_started)
signal.signal(signal.SIGTERM, _on_signal)
signal.signal(signal.SIGHUP, _on_signal)
signal.signal(signal.SIGINT, _on_signal)


def _session_call(name, path, interface, method, args, reply):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 2000, None).unpack()


def start_accessibility_bus():
    """Starts the AT-SPI bus launcher with accessibility switched on, the way
    a desktop with a screen reader does: its org.a11y.Status IsEnabled
    property reads true, and Qt turns its AT-SPI bridge on when it sees that.
    The registry daemon is started on demand by the accessibility bus."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _started.append(launcher)

    def enabled():
        if launcher.poll() is not None:
            raise Failure(f"at-spi-bus-launcher ended with {launcher.returncode}")
        try:
            owned = _session_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), "(b)")[0]
            if not owned:
                return False
            return _session_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
                                 GLib.Variant("(ss)", ("org.a11y.Status", "IsEnabled")), "(v)")[0]
        except GLib.Error:
            return False

    wait_until("the accessibility bus to report IsEnabled", enabled)


class Program:
    """One run of the program at its natural window geometry."""

    def __init__(self, velra, scale=None, locale=None):
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        env["QT_QPA_PLATFORM"] = "xcb"
        if locale is not None:
            env["LC_ALL"] = locale
        if scale is not None:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.log = open(os.path.join(os.environ["XDG_RUNTIME_DIR"], f"velra-{len(_started)}.log"), "w+")
        self.proc = subprocess.Popen([os.path.abspath(velra)], env=env, cwd=os.environ.get("HOME"),
                                     stdout=self.log, stderr=subprocess.STDOUT)
        _started.append(self.proc)
        _programs.append(self)
        self.pid = self.proc.pid
        self.window = wait_until("the main window 'velra401'", lambda: self._find_window("velra401"))

    def _find_window(self, title):
        self.check_running()
        ids = run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.pid), "--name", f"^{title}$"],
                  check=False).split()
        return ids[0] if ids else None

    def check_running(self):
        if self.proc.poll() is not None:
            raise Failure(f"the program ended with {self.proc.returncode}: {self.output()}")

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def wait_window(self, title):
        return wait_until(f"a window titled '{title}'", lambda: self._find_window(title))

    def wait_window_gone(self, title):
        wait_until(f"the window '{title}' to close", lambda: self._find_window(title) is None)

    def geometry(self, window=None):
        """(x, y, width, height) of an X window in device pixels."""
        values = dict(line.split("=", 1) for line in
                      run(["xdotool", "getwindowgeometry", "--shell", window or self.window]).split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def wait_exit(self, timeout=STEP_TIMEOUT):
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end") from None
        _started.remove(self.proc)
        return code

    def screenshot(self, path, window=None):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        run(["import", "-window", window or self.window, path])
        return path


# X input. Without a window manager nobody hands out the keyboard focus, so
# keys go to a window only after it has been given the focus explicitly.

def focus(window):
    run(["xdotool", "windowfocus", "--sync", window])


def keys(window, *names):
    focus(window)
    run(["xdotool", "key", "--delay", "60", *names])


def click(x, y, button=1):
    run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])


def hold(x, y, seconds):
    """Presses the left button at (x, y), keeps it down `seconds` and
    releases it, all in one xdotool run so that no process start-up falls
    inside the hold."""
    run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1", "sleep", str(seconds), "mouseup", "1"])


def move(x, y):
    run(["xdotool", "mousemove", str(x), str(y)])


def read_rgb(path):
    """(width, height, bytes of RGB triples) of an image file."""
    width, height = (int(v) for v in run(["identify", "-format", "%w %h", path]).split())
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                          timeout=STEP_TIMEOUT, check=True).stdout
    if len(data) != width * height * 3:
        raise Failure(f"{path}: expected {width}x{height} RGB pixels, got {len(data)} bytes")
    return width, height, data


def report_failure(name, error, shots):
    """Prints FAIL with the name, and keeps the evidence: a screenshot
    NAME-failed.png of the program if it still runs, and its output."""
    print(f"FAIL {name}: {error}", flush=True)
    if not isinstance(error, Failure):
        traceback.print_exc()
    running = last_program()
    if running is not None and running.proc.poll() is None:
        try:
            running.screenshot(os.path.join(shots, f"{name}-failed.png"))
        except Exception:
            pass
    if running is not None:
        print(running.output(), file=sys.stderr)


def run_journey(argv, name, journey):
    """The entry point of a one-journey script: `journey(velra, shots)` with
    the accessibility bus up. Prints PASS or FAIL with the name; a failure
    leaves a screenshot NAME-failed.png and the program's output, and exits 1."""
    if len(argv) != 3:
        sys.exit(f"usage: {os.path.basename(argv[0])} PATH_TO_VELRA SCREENSHOT_DIR")
    velra, shots = argv[1], argv[2]
    start_accessibility_bus()
    try:
        journey(velra, shots)
        print(f"PASS {name}", flush=True)
    except Exception as error:
        report_failure(name, error, shots)
        sys.exit(1)
    finally:
        end_programs()
