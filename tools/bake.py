#!/usr/bin/python3
"""Turns the sources under assets/ into the files that the game loads."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from baking import copies, previews, ui
from baking.errors import BakeError
from baking.levels import level
from baking.runner import bake


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder to bring up to date")
    args = parser.parse_args()
    if not args.assets.is_dir():
        parser.error(f"{args.assets} is not a folder")

    try:
        jobs = [job for kind in (copies, ui, level, previews) for job in kind.jobs(args.assets)]
        changed = bake(jobs, args.out)
    except BakeError as error:
        sys.exit(f"bake: {error}")
    if changed:
        print(f"bake: updated {changed} files in {args.out}")


if __name__ == "__main__":
    main()
