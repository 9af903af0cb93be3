"""The programs in $BROVA_BUILD_DIR, run as a player runs them."""

import cmath
import itertools
import json
import math
import os
import shutil
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import PATIENCE, Desktop, Program

GAME = Path(os.environ["BROVA_BUILD_DIR"], "brova")
PROBE = GAME.with_name("window_probe")
RED, BLACK = (255, 0, 0), (0, 0, 0)
NO_THANKS = (270, 832)


def path_through_first_level():
    """From hole to hole, in pixels of a 540 x 960 window."""
    levels = GAME.parent.parent / "assets" / "levels"
    name = json.loads((levels / "order.json").read_text())["regular"][0]
    level = json.loads((levels / f"{name}.json").read_text())
    parts = {part["name"]: part for part in level["parts"]}
    places = {}
    for hole in level["holes"]:
        part = parts[hole["part"]]
        turn = cmath.rect(1, math.radians(part["tornAngle"]))
        places[hole["name"]] = complex(*part["tornPosition"]) + complex(*hole["position"]) * turn
    holes = [places[name] for name in level["order"]]
    # A hole takes the thread once it has been fed that far, so the hand goes a little beyond each.
    path = holes[:1] + [to + 0.7 * (to - at) / abs(to - at) for at, to in itertools.pairwise(holes)]
    # The thread draws the parts together meanwhile, so the last hole may have moved a little from
    # where it was torn: the hand goes back and forth across it, as a player's would.
    last, way = holes[-1], (holes[-1] - holes[-2]) / abs(holes[-1] - holes[-2])
    for side in (0.25, -0.25, 0.5, -0.5):
        path += [last - 0.6 * way + side * way * 1j, last + 0.7 * way + side * way * 1j]
    return [(round(270 + 32 * point.real), round(480 - 32 * point.imag)) for point in path]


class OnADesktop(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))


class Window(OnADesktop):
    def test_clicks_land_on_the_screen_between_the_bars_after_a_resize(self):
        with Program(self.desktop, [PROBE]) as probe:
            probe.wait_for_line("screen 540x960")
            probe.click(100, 0)
            probe.wait_for_line("release 100,959")

            probe.command("windowsize", 1280, 720)
            probe.wait_for_line("screen 405x720")
            edges = lambda picture: [picture.getpixel((x, 360)) for x in (436, 437, 841, 842)]
            probe.wait_for("bars", lambda: edges(probe.picture(1280, 720)) == [BLACK, RED, RED, BLACK])
            probe.click(100, 100)
            probe.click(600, 100, button=3)
            probe.click(447, 699)
            probe.wait_for_line("release 10,20")
            self.assertEqual([line for line in probe.log() if line.startswith("press")],
                             ["press 100,959 fingers 1", "press 10,20 fingers 1"])

    def test_typing_reaches_a_focused_field(self):
        with Program(self.desktop, [PROBE]) as probe:
            probe.wait_for_line("screen 540x960")
            probe.command("windowfocus")
            self.desktop.xdotool("key", "t")
            probe.wait_for_line("typing")
            probe.wait_for("text", lambda: self.desktop.xdotool("type", "A") or "text A" in probe.log())

    def test_minimising_is_the_background_and_a_signal_quits_from_there(self):
        for quit_signal in signal.SIGTERM, signal.SIGINT:
            with self.subTest(quit_signal), Program(self.desktop, [PROBE]) as probe:
                probe.wait_for_line("screen 540x960")
                probe.command("windowunmap")
                probe.wait_for_line("background true")
                probe.command("windowmap")
                probe.wait_for_line("background false")
                probe.command("windowunmap")
                probe.wait_for("the background", lambda: probe.log().count("background true") == 2)
                probe.process.send_signal(quit_signal)
                self.assertEqual(probe.exit_code(), 0, probe.log())
                self.assertEqual(probe.log()[-1], "quit")


class Game(OnADesktop):
    def test_the_first_level_is_won_with_the_mouse_without_an_audio_device(self):
        # The hand's way is planned from where the holes were torn, and now and then the thread draws
        # the last one away from under it: then a new game is played once more.
        for attempt in (1, 2):
            folder = self.folder / str(attempt)
            events = folder / "brova" / "events.jsonl"
            with Program(self.desktop, [GAME, "--size", "540x960"], XDG_DATA_HOME=str(folder),
                         SDL_AUDIODRIVER="none") as game:
                game.wait_for_line("---Show Main Menu")
                game.wait_for("the start",
                              lambda: game.click(10, 480) or "---StartLevel" in game.log())
                game.drag(path_through_first_level(), 540, 960)
                try:
                    game.wait_for("the win", lambda: game.click(*NO_THANKS)
                                  or "levelFinished" in events.read_text())
                except AssertionError:
                    if attempt == 2:
                        raise
                    continue
                game.wait_for("the next menu", lambda: game.log().count("---Show Main Menu") == 2)
                game.close_window()
                self.assertEqual(game.exit_code(), 0, game.log())
                self.assertEqual(
                    [line for line in game.log() if line.startswith(("error", "exception"))], [])
            break

        finish = json.loads(events.read_text().splitlines()[1])
        self.assertEqual((finish["level"], finish["score"]), ("1", 3))
        self.assertTrue((folder / "brova" / "SaveWorld.dat").is_file())

    def test_a_second_copy_leaves_the_folder_to_the_first_until_that_is_killed(self):
        command = [GAME, "--size", "180x320", "--data-dir", str(self.folder / "shared")]
        # What a write that was cut off leaves; only the copy that holds the folder clears it away.
        unfinished = self.folder / "shared" / "SaveWorld.dat.99999.tmp"
        with Program(self.desktop, command, SDL_AUDIODRIVER="none") as first:
            first.wait_for_line("---Show Main Menu")
            unfinished.write_bytes(b"cut off")
            second = subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE,
                                    env=self.desktop.environment)
            self.assertEqual(second.returncode, 1, second.stderr)
            self.assertRegex(second.stderr, r"\Abrova: Another copy .*shared\n\Z")
            self.assertTrue(unfinished.exists())
            first.process.kill()
            first.process.wait()
        with Program(self.desktop, command, SDL_AUDIODRIVER="none") as third:
            third.wait_for_line("---Show Main Menu")
            third.close_window()
            self.assertEqual(third.exit_code(), 0, third.log())
        self.assertEqual(list(unfinished.parent.glob("*.tmp")), [])

    def test_refuses_to_start_with_one_line_that_names_the_cause(self):
        without_assets = self.folder / "bin" / "brova"
        without_assets.parent.mkdir()
        shutil.copy(GAME, without_assets)
        no_display = {"DISPLAY": None, "XDG_RUNTIME_DIR": None}
        old_driver = {"MESA_GLES_VERSION_OVERRIDE": "2.0"}
        for command, changes, cause in [
            ([GAME, "--fast"], {}, "--fast"),
            ([GAME, "--size", "540"], {}, "--size"),
            ([GAME, "--size", "0x960"], {}, "--size"),
            ([GAME, "--data-dir", "/dev/null/data"], {}, "/dev/null/data"),
            ([without_assets], {}, "assets"),
            ([GAME], no_display, "No display"),
            ([GAME], old_driver, "OpenGL ES"),
        ]:
            with self.subTest(cause):
                wanted = {**self.desktop.environment, "XDG_DATA_HOME": str(self.folder), **changes}
                result = subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE,
                                        env={name: value for name, value in wanted.items() if value})
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertRegex(result.stderr, rf"\Abrova: .*{cause}.*\n\Z")

    def test_prints_help_and_version(self):
        for option, text in ("--help", "--data-dir DIR"), ("--version", r"\ABrova \d"):
            self.assertRegex(subprocess.check_output([GAME, option], text=True, env={}), text)
