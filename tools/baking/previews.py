"""Makes sprites of the levels' previews. The pictures themselves are copied as they are."""

import json

from PIL import Image

from .job import Job


def jobs(assets):
    for path in sorted((assets / "previews").glob("*.webp")):
        yield Job(f"previews/{path.stem}.sprite.json", describe, (path,), code=("previews.py",))


def describe(name, path):
    with Image.open(path) as picture:
        return {name: json.dumps({"size": picture.size}).encode()}
