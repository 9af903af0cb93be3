#!/usr/bin/python3
"""Draws the levels' previews with the game's renderer, into assets/previews."""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
SIZE = 576, 720
QUALITY = 66


def run(*command):
    result = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, text=True)
    if result.returncode:
        sys.exit(f"{result.stdout}make_previews: {command[0]} failed")
    return result.stdout


def listed_levels():
    order = json.loads((ROOT / "assets/levels/order.json").read_text())
    return [name for names in order.values() for name in names]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", nargs="*", help="by name; default: every listed level")
    levels = parser.parse_args().levels or listed_levels()

    run("cmake", "--preset", "develop")
    run("cmake", "--build", "build/develop", "-j3", "--target", "render_previews")
    out = ROOT / "assets/previews"
    out.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        drawn = Path(run("build/develop/render_previews", scratch, *levels).splitlines()[-1])
        for name in levels:
            picture = Image.open(drawn / f"{name}.png").convert("RGB").resize(SIZE, Image.LANCZOS)
            picture.save(out / f"{name}.webp", quality=QUALITY, method=6)
    print(f"make_previews: wrote {len(levels)} pictures to {out}")


if __name__ == "__main__":
    main()
