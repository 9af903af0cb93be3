#!/usr/bin/python3
"""Draws levels torn and mended, and reports what may keep them from being sewn."""

import argparse
import json
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image

from baking.cache import Cache
from baking.errors import BakeError
from baking.levels.level import job
from baking.preview.checks import problems
from baking.preview.sheet import sheet

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="+", help="levels, as in assets/levels/<name>.json")
    parser.add_argument("--out", type=Path, default=Path(tempfile.gettempdir()) / "brova-preview",
                        help="the folder for the pictures (default: %(default)s)")
    parser.add_argument("--pixels", type=int, default=44, help="to a world unit; a phone has 64")
    parser.add_argument("--outlines", action="store_true", help="show the collision outlines")
    parser.add_argument("--sheet", type=Path, help="also put all the pictures into this one")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)

    pictures, sound = [], True
    for name in args.names:
        try:
            files = baked(name, Cache(fallback=args.out))
        except BakeError as error:
            print(f"{name}: REFUSED: {error}")
            sound = False
            continue
        level = json.loads(files[f"levels/{name}.json"])
        pictures.append(sheet(level, files, args.pixels, args.outlines))
        pictures[-1].save(args.out / f"{name}.png", compress_level=1)
        thread = f", thread {level['thread']}" if "thread" in level else ""
        baked_size = sum(map(len, files.values())) // 1024
        print(f"{name}: {args.out / name}.png, {baked_size} KB baked{thread}")
        for problem in problems(level):
            print(f"  ! {problem}")
            sound = False
    if args.sheet and pictures:
        side_by_side(pictures).save(args.sheet)
    sys.exit(0 if sound else 1)


def baked(name, cache):
    work = job(ASSETS, name)
    files = cache.load(work.key())
    if files is None:
        files = work.run()
        cache.store(work.key(), files)
    return files


def side_by_side(pictures):
    width, height = pictures[0].size
    columns = round(len(pictures) ** 0.5)
    result = Image.new("RGB", (width * columns, height * -(-len(pictures) // columns)), "white")
    for i, picture in enumerate(pictures):
        result.paste(picture, (i % columns * width, i // columns * height))
    return result


if __name__ == "__main__":
    main()
