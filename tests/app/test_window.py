"""The programs in $BROVA_BUILD_DIR, run as a player runs them."""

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
    def test_draws_takes_a_click_and_closes_without_an_audio_device(self):
        with Program(self.desktop, [GAME, "--size", "540x960"], XDG_DATA_HOME=str(self.folder),
                     SDL_AUDIODRIVER="none") as game:
            game.wait_for("a picture", lambda: game.picture(540, 960).getcolors(64) is None)
            before = game.picture(540, 960)
            game.click(270, 780)
            game.wait_for("a change", lambda: game.picture(540, 960) != before)
            game.close_window()
            self.assertEqual(game.exit_code(), 0, game.log())
            self.assertEqual([line for line in game.log() if line.startswith(("error", "exception"))], [])
            self.assertTrue((self.folder / "brova").is_dir())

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
