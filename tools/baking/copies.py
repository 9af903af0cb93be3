"""Sources that the game reads as they are."""

import json
from pathlib import Path

from .errors import BakeError
from .job import Job

FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")

# Drawings are baked, and the rest is what other assets were made from.
NOT_SHIPPED = {".svg", ".py", ".pyc", ".mid", ".md"}


def jobs(assets):
    for path in sorted(assets.rglob("*")):
        if path.parent == assets / "levels":
            continue
        if path.is_file() and path.suffix not in NOT_SHIPPED and not path.name.startswith("."):
            yield Job(path.relative_to(assets).as_posix(), copy, (path,))

    font = f"fonts/{FONT.name}"
    if not (assets / font).is_file():
        if not FONT.is_file():
            raise BakeError(f"{FONT} is missing: install fonts-quicksand")
        yield Job(font, copy, (FONT,))


def copy(name, path):
    if path.suffix == ".json":
        read_json(path)
    return {name: path.read_bytes()}


def read_json(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError) as error:
        raise BakeError(f"{path}: {error}") from None
