#!/usr/bin/python3
"""Puts every listed level, torn and mended, on one sheet, from the pictures of play_level."""

import argparse
import json
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
SHOTS = 4  # In a picture: torn, half sewn, shut, mended.
MARGIN = 0.125  # The share of a shot's height above the mat, and below it.


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pictures", type=Path, help="the folder given to play_level --pictures")
    parser.add_argument("sheet", type=Path, help="the picture to write")
    parser.add_argument("names", nargs="*", help="only these levels")
    parser.add_argument("--width", type=int, default=110, help="of one shot, in pixels")
    parser.add_argument("--columns", type=int, default=6, help="levels in a row")
    args = parser.parse_args()

    lists = json.loads((ROOT / "assets/levels/order.json").read_text())
    names = args.names or [name for names in lists.values() for name in names]
    try:
        cells = [cell(args.pictures / f"{name}.png", args.width) for name in names]
    except OSError as error:
        sys.exit(f"contact_sheet: {error}")

    width, height = cells[0].size
    rows = -(-len(cells) // args.columns)
    sheet = Image.new("RGB", (width * args.columns, height * rows), "#3B2438")
    for i, picture in enumerate(cells):
        sheet.paste(picture, (i % args.columns * width, i // args.columns * height))
    sheet.save(args.sheet, quality=75)


def cell(path, width):
    picture = Image.open(path)
    shot = picture.width // SHOTS
    top, bottom = picture.height * MARGIN, picture.height * (1 - MARGIN)
    height = round((bottom - top) * width / shot)
    gap, caption = width // 25, width // 8

    result = Image.new("RGB", (2 * width + 2 * gap, height + caption + gap), "#3B2438")
    for place, index in enumerate((0, SHOTS - 1)):
        box = index * shot, top, (index + 1) * shot, bottom
        result.paste(picture.resize((width, height), Image.LANCZOS, box), (gap + place * width, 0))
    font = ImageFont.truetype(str(ROOT / "build/assets/fonts/Quicksand-Bold.ttf"), caption * 4 // 5)
    ImageDraw.Draw(result).text((gap + width, height), path.stem, "#FFF6E4", font, anchor="ma")
    return result


if __name__ == "__main__":
    main()
