"""Tests of tools/bake.py and of the level checks. The first argument is the baked assets' folder."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from itertools import combinations
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import numpy as np
from PIL import Image, ImageDraw

from baking.levels.polygons import overlap
from baking.preview.checks import Scene, problems

SHIPPED = Path(sys.argv.pop(1))

TOY = """<svg xmlns="http://www.w3.org/2000/svg">
  <g id="left"><rect class="sky" x="-120" y="100" width="220" height="180" rx="30"/></g>
  <g id="right" data-cut-from="left" data-at="60 200"/>
  <path class="tear" data-parts="left right" d="M0 90q10 100 0 200"/>
</svg>"""
LEVEL = {
    "difficulty": 0,
    "parts": {"right": {"move": [100, 0], "turn": 10}},
    "holes": {"start": ["left", -90, 130]},
    "pairs": {"a": [0, 150], "b": [0, 230]},
    "order": ["start", "a", "b"],
}


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def write(self, path, text):
        file = self.folder / "assets" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def bake(self):
        command = [sys.executable, ROOT / "tools/bake.py", self.folder / "assets", self.out]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def bake_level(self, toy=TOY, **changes):
        self.write("toys/kit.svg", (ROOT / "assets/toys/kit.svg").read_text())
        self.write("toys/box.svg", toy)
        self.write("levels/box.json", json.dumps(LEVEL | changes))
        return self.bake()

    def baked_level(self, **changes):
        self.assertEqual(self.bake_level(**changes).stderr, "")
        return json.loads((self.out / "levels/box.json").read_text())

    def test_a_drawing_follows_the_one_that_it_includes(self):
        self.write("ui/icon.svg", '<svg width="8" height="4"><g data-include="tile.svg"/></svg>')
        for colour, expected in (("red", (255, 0, 0)), ("blue", (0, 0, 255))):
            tile = f'<svg width="8" height="4"><circle r="20" fill="{colour}"/></svg>'
            self.write("ui/tile.svg", tile)
            self.bake()
            with Image.open(self.out / "ui/icon.webp") as picture:
                self.assertEqual(picture.getpixel((7, 3))[:3], expected)

    def test_output_follows_the_kit_and_loses_only_its_own_stale_files(self):
        dot = self.write("ui/dot.svg", '<svg width="8" height="4"><use href="#dot"/></svg>')
        for colour, expected in (("red", (255, 0, 0)), ("blue", (0, 0, 255))):
            self.write("ui/kit.svg", f'<svg><circle id="dot" r="20" fill="{colour}"/></svg>')
            self.bake()
            with Image.open(self.out / "ui/dot.webp") as picture:
                self.assertEqual(picture.getpixel((7, 3))[:3], expected)
        self.assertEqual(self.bake().stdout, "")

        (self.out / "notes.txt").touch()
        dot.unlink()
        self.bake()
        self.assertEqual({path.name for path in self.out.glob("[!.]*")}, {"fonts", "notes.txt"})

    def test_the_debug_panels_pin_is_never_shipped(self):
        self.write("settings/DebugPanelSettings.json", '{"password": 4071, "openPanelPresses": 4}')
        result = self.bake()
        self.assertIn("password left out", result.stderr)
        baked = json.loads((self.out / "settings/DebugPanelSettings.json").read_text())
        self.assertEqual(baked, {"openPanelPresses": 4})

    def test_a_cut_toy_mends_without_a_gap(self):
        level = self.baked_level()
        self.assertEqual(level["order"], ["start", "left.a", "right.a", "right.b", "left.b"])
        self.assertEqual(problems(level), [])
        left, right = level["parts"]
        self.assertEqual(right["tornAngle"], -10)
        self.assertAlmostEqual(right["tornPosition"][0] - right["position"][0], 100 / 32, 3)

        scene = Scene(level)
        scene.close("right", "left")
        gap = np.linalg.norm(scene.hole("left.a") - scene.hole("right.a"))
        self.assertAlmostEqual(gap, level["pairGap"], 3)
        for y in np.linspace(-2, 2, 9):
            row = [np.add(left["position"], (x, y)) for x in np.linspace(0, 3, 300)]
            covers = [self.opacity(part, row) for part in (left, right)]
            self.assertEqual(np.maximum(*covers).min(), 255)

    def opacity(self, part, points):
        rect = np.reshape(part["mended"]["rect"], (2, 2)) + part["position"]
        with Image.open(self.out / f"{part['mended']['sprite']}.webp") as picture:
            pixels = to_pixels(points, rect, picture.size).astype(int)
            inside = ((pixels >= 0) & (pixels < picture.size)).all(axis=1)
            return [picture.getpixel(tuple(p))[3] if ok else 0 for p, ok in zip(pixels, inside)]

    def test_a_wrong_description_is_refused_with_its_file_and_field(self):
        cases = [
            ("box.json: parts.wing", {"parts": {"wing": {}}}),
            ("box.json: holes.start", {"holes": {"start": ["left", 80, 200]}}),
            ("box.json: pairs.a", {"pairs": {"a": [-90, 150]}}),
            ("box.json: order: must begin", {"order": ["a", "start", "b"]}),
            ("box.json: order: leaves out", {"order": ["start", "a"]}),
            ("box.json: difficulty", {"difficulty": 4}),
            ("box.svg: left is not cut off", {"toy": TOY.replace("10 100 0 200", "10 50 0 100")}),
            ("box.svg: tear \"left right\": a tear takes no transform",
             {"toy": TOY.replace('class="tear"', 'class="tear" transform="rotate(5)"')}),
        ]
        for message, changes in cases:
            with self.subTest(message):
                result = self.bake_level(**changes)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_the_checks_find_what_keeps_a_level_open(self):
        cases = [
            ("the thread is 4", {"thread": 4}),
            ("passes decoy", {"fakes": {"decoy": ["right", 45, 190]}}),
            ("both held", {"parts": {"left": {"fixed": True}, "right": {"fixed": True, "turn": 40}}}),
        ]
        for message, changes in cases:
            with self.subTest(message):
                self.assertIn(message, "\n".join(problems(self.baked_level(**changes))))


class ShippedAssetsTest(unittest.TestCase):
    def test_all_assets_together_stay_under_25_mb(self):
        sizes = {file: file.stat().st_size for file in SHIPPED.rglob("*") if file.is_file()}
        largest = [str(file.relative_to(SHIPPED)) for file in sorted(sizes, key=sizes.get)[-3:]]
        self.assertLess(sum(sizes.values()), 25_000_000, f"the largest: {largest}")


class ShippedLevelsTest(unittest.TestCase):
    def test_every_level_keeps_the_rules_and_its_outlines_and_meshes_fit(self):
        for names in json.loads((SHIPPED / "levels/order.json").read_text()).values():
            for name in names:
                with self.subTest(name):
                    level = json.loads((SHIPPED / f"levels/{name}.json").read_text())
                    self.assertEqual(problems(level), [])
                    self.check_parts(level.get("parts", []))

    def check_parts(self, parts):
        solid = [np.add(part["outline"], part["position"]) for part in parts if part["collides"]]
        for first, second in combinations(solid, 2):
            self.assertLessEqual(overlap(first, second)[0], 0)
        for layer in (part[key] for part in parts for key in ("torn", "mended")):
            with Image.open(SHIPPED / f"{layer['sprite']}.webp") as picture:
                outside = picture.getchannel("A")
            strip = to_pixels(layer["strip"], np.reshape(layer["rect"], (2, 2)), outside.size)
            ImageDraw.Draw(outside).polygon([*map(tuple, strip[::2]), *map(tuple, strip[::-2])], 0)
            self.assertLess(outside.getextrema()[1], 10)


def to_pixels(points, rect, size):
    shares = (np.asarray(points) - rect[0]) / (rect[1] - rect[0])
    return (shares * (1, -1) + (0, 1)) * size


if __name__ == "__main__":
    unittest.main()
