"""A private X display, and programs that run on it."""

import ctypes
import itertools
import os
import subprocess
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

PATIENCE = 60  # Seconds; only a failing test waits that long.
DRAG_STEPS = 6
LEAK_OPTIONS = f"suppressions={Path(__file__).resolve().with_name('leaks.supp')}:print_suppressions=0"


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Gave up waiting for {what()}")
        time.sleep(0.02)
    return result


class Desktop:
    def __init__(self, size="1400x1100"):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.server.stdout.readline().strip()
        self.environment = {**os.environ, "DISPLAY": self.name, "SDL_AUDIODRIVER": "dummy",
                            "LSAN_OPTIONS": LEAK_OPTIONS}
        for name in "SDL_VIDEODRIVER", "WAYLAND_DISPLAY":
            self.environment.pop(name, None)

    def close(self):
        self.server.terminate()
        self.server.communicate()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, text=True,
                              capture_output=True, timeout=PATIENCE).stdout


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of any event."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("kind", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


class Program:
    """Within a `with`, a running program whose window lies at the top left of the display."""

    def __init__(self, desktop, command, **environment):
        self.desktop = desktop
        self.log_file = tempfile.NamedTemporaryFile()
        self.process = subprocess.Popen(command, env={**desktop.environment, **environment},
                                        stderr=self.log_file, cwd="/")

    def __enter__(self):
        try:
            found = self.wait_for("a window", lambda: self.desktop.xdotool(
                "search", "--onlyvisible", "--name", "^Brova$"))
            self.window = int(found)
            self.command("windowmove", 0, 0)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.log_file.close()

    def log(self):
        return Path(self.log_file.name).read_text().splitlines()

    def wait_for(self, what, condition):
        return wait_for(condition, lambda: f"{what}; the log is {self.log()}")

    def wait_for_line(self, line):
        self.wait_for(repr(line), lambda: line in self.log())

    def command(self, name, *arguments):
        self.desktop.xdotool(name, self.window, *arguments)

    def click(self, x, y, button=1):
        self.desktop.xdotool("mousemove", "--window", self.window, x, y, "click", button)

    def drag(self, points, width, height):
        """Through the points in short steps. After each it waits for the picture to change, so
        that a slow machine cuts no corner."""
        def move(*action):
            before = self.picture(width, height)
            self.desktop.xdotool(*action)
            self.wait_for("a new frame", lambda: self.picture(width, height) != before)

        move("mousemove", "--window", self.window, *points[0], "mousedown", 1)
        for (x0, y0), (x1, y1) in itertools.pairwise(points):
            for step in range(1, DRAG_STEPS + 1):
                share = step / DRAG_STEPS
                move("mousemove", "--window", self.window,
                     round(x0 + (x1 - x0) * share), round(y0 + (y1 - y0) * share))
        self.desktop.xdotool("mouseup", 1)

    def picture(self, width, height):
        return ImageGrab.grab((0, 0, width, height), xdisplay=self.desktop.name)

    def close_window(self):
        """Does what a window manager does for the close button."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(self.desktop.name.encode()))
        message = ClientMessage(type=33, window=self.window, format=32,
                                kind=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0))
        message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        xlib.XSendEvent(display, ctypes.c_ulong(self.window), 0, ctypes.c_long(0),
                        ctypes.byref(message))
        xlib.XCloseDisplay(display)

    def exit_code(self):
        return self.process.wait(PATIENCE)
