#!/usr/bin/python3
"""Measures the game against the reference program, and prints each figure beside its target.

    cmake --preset release && cmake --build build/release --target brova brova_bench
    bench/measure.py

Everything runs at 540 x 960 on a private X display, and so on Mesa's software renderer, with a
silent sound device. The game and the reference take turns, and a figure is the median of the
rounds. A picture counts once it is on the display. Launches are of a new game, with the files and
the driver's shader cache warm. Use a quiet machine; on a busy one only the CPU ratios mean much.
"""

import argparse
import contextlib
import json
import mmap
import os
import re
import struct
import subprocess
import tempfile
import time
from pathlib import Path
from statistics import median

WIDTH, HEIGHT = 540, 960
MENU_LINE = b"---Show Main Menu"
SECONDS_AT_REST = 2.5  # The loading picture has faded by then.
PATIENCE = 60
TWO_FRAMES = 2000 / 60


class Display:
    """An X server whose pixels can be watched without asking it."""

    def __init__(self, folder):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder,
             "-nolisten", "tcp", "-noreset", "-nocursor", "-br"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {**os.environ, "DISPLAY": ":" + self.server.stdout.readline().strip(),
                            "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        with open(Path(folder, "Xvfb_screen0"), "rb") as dump:
            self.dump = mmap.mmap(dump.fileno(), 0, access=mmap.ACCESS_READ)
        # An XWD file: a header, a table of colours, and then the pixels.
        header = struct.unpack_from(">20I", self.dump)
        header_size, row_size, colours = header[0], header[12], header[19]
        self.centre = header_size + 12 * colours + HEIGHT // 2 * row_size + WIDTH // 2 * 4

    def shows_a_picture(self):
        return any(self.dump[self.centre:self.centre + 3])

    def close(self):
        self.server.terminate()
        self.server.communicate()


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise SystemExit(f"Gave up waiting for {what}")
        time.sleep(0.001)


def launch(display, command, has_menu=False):
    """Milliseconds to the first picture and to the menu, and the peak of memory in MiB."""
    wait_for(lambda: not display.shows_a_picture(), "an empty display")
    figures = {}
    with tempfile.TemporaryDirectory() as folder, open(Path(folder, "log"), "wb") as log:
        start = time.monotonic()
        process = subprocess.Popen(command, stderr=log,
                                   env={**display.environment, "XDG_DATA_HOME": folder})
        try:
            wait_for(display.shows_a_picture, f"a picture from {command[0]}")
            figures["picture"] = 1000 * (time.monotonic() - start)
            if has_menu:
                wait_for(lambda: MENU_LINE in Path(log.name).read_bytes(), "the menu")
                figures["menu"] = 1000 * (time.monotonic() - start)
            time.sleep(SECONDS_AT_REST)
            status = Path(f"/proc/{process.pid}/status").read_text()
            figures["memory"] = int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024
        finally:
            process.kill()
            process.wait()
    return figures


def benchmarks(display, build, names):
    """The results by name, without the options that the library appends to it."""
    report = subprocess.run(
        [build / "brova_bench", f"--benchmark_filter={names}", "--benchmark_format=json"],
        env=display.environment, stdout=subprocess.PIPE, check=True).stdout
    return {re.sub(r"/(iterations|real_time).*", "", result["name"]): result
            for result in json.loads(report)["benchmarks"]}


def measure_round(display, build):
    return {"reference": launch(display, [build / "brova_reference"]),
            "game": launch(display, [build / "brova", "--size", f"{WIDTH}x{HEIGHT}"], has_menu=True),
            **benchmarks(display, build, "^(Frame/|PlayWithoutDrawing)")}


def print_table(rounds, changes):
    def figure(name, key):
        return median(each[name][key] for each in rounds)

    def row(what, measured, target, met):
        print(f"| {what} | {measured} | {target} | {'yes' if met else 'NO'} |")

    def ratio_row(what, value, reference, unit, limit, note=""):
        row(what, f"{value / reference:.2f} x: {value:.1f} against {reference:.1f} {unit}{note}",
            f"at most {limit} x", value <= limit * reference)

    print("| what | measured | target | met |\n|---|---|---|---|")
    for name, what, limit in [("Menu", "the menu", 1.0), ("Level", "the fullest level", 1.0),
                              ("Win", "the win window", 1.5), ("Shop", "the shop", 1.5)]:
        cpu = figure(f"Frame/{name}", "cpu_time") / figure("Frame/Reference", "cpu_time")
        ratio_row(f"a frame of {what}", figure(f"Frame/{name}", "real_time"),
                  figure("Frame/Reference", "real_time"), "ms", limit, f" (CPU {cpu:.2f} x)")

    picture, memory = figure("reference", "picture"), figure("reference", "memory")
    ratio_row("launch to the first picture", figure("game", "picture"), picture, "ms", 1.5)
    ratio_row("launch to the menu", figure("game", "menu"), picture, "ms", 3)
    ratio_row("peak memory at the menu", figure("game", "memory"), memory, "MiB", 1.4)
    ratio_row("peak memory after 200 level changes", changes["peakMiB"], memory, "MiB", 2)
    growth = changes["peakMiB"] - changes["halfwayMiB"]
    row("its growth over the last 100", f"{growth:.1f} MiB", "under 1 MiB", growth < 1)
    speed = figure("PlayWithoutDrawing", "gameSeconds")
    row("the game without drawing", f"{speed:.0f} x real time", "at least 100 x", speed >= 100)
    frames = changes["cpu_time"] / figure("Frame/Menu", "cpu_time")
    row("showing a preloaded level",
        f"{changes['real_time']:.1f} ms, at worst {changes['worstMs']:.1f} "
        f"(CPU of {frames:.1f} menu frames)",
        f"under {TWO_FRAMES:.1f} ms", changes["worstMs"] < TWO_FRAMES)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, help="the folder of the programs",
                        default=Path(__file__).resolve().parents[1] / "build" / "release")
    parser.add_argument("--rounds", type=int, default=5)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder, contextlib.closing(Display(folder)) as display:
        rounds = [measure_round(display, options.build) for _ in range(options.rounds)]
        changes = benchmarks(display, options.build, "^LevelChange")["LevelChange"]
    print_table(rounds, changes)
    print(f"\n{options.rounds} rounds on {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
