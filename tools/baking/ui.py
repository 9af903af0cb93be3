"""Bakes each drawing under assets/ui to a sprite."""

import re

from . import svg
from .errors import BakeError
from .job import Job
from .sprites import sprite_files

# Lossy WebP halves the resolution of colour, which shows on small icons only.
# A smaller drawing that is full of texture asks for it with data-lossy="true".
LOSSLESS_PIXELS = 150_000
LOSSY_QUALITY = 92


def jobs(assets):
    kit = assets / "ui" / "kit.svg"
    shared = (kit,) if kit.is_file() else ()
    for path in sorted((assets / "ui").rglob("*.svg")):
        if path != kit:
            name = path.relative_to(assets).with_suffix("").as_posix()
            inputs = (path, *shared, *included_by(path))
            yield Job(name, bake_sprite, inputs, code=("ui.py", "svg.py", "sprites.py"))


def included_by(path):
    """The drawings named by `<g data-include="../other.svg"/>`, which takes on their contents."""
    for link in re.findall(r'data-include="([^"]+)"', path.read_text(errors="replace")):
        if not (path.parent / link).is_file():
            raise BakeError(f"{path}: there is no {link} to include")
        yield path.parent / link


def bake_sprite(name, path, kit=None, *_included):
    root = svg.load(path)
    for group in root.findall(".//*[@data-include]"):
        group.extend(svg.load(path.parent / group.get("data-include")))
    description = describe(root, path)
    width, height = description["size"]
    (density,) = svg.numbers(root, "data-density", 1, path) or (1,)
    if root.get("viewBox") is None:
        root.set("viewBox", f"0 0 {width} {height}")
    if kit:
        svg.add_kit(root, svg.load(kit))

    pixels = max(1, round(width * density)), max(1, round(height * density))
    picture = svg.render(root, *pixels, path)
    lossy = root.get("data-lossy") == "true" or pixels[0] * pixels[1] > LOSSLESS_PIXELS
    lossless = description.get("repeat") or not lossy
    return sprite_files(name, picture, description, None if lossless else LOSSY_QUALITY)


def describe(root, path):
    width = svg.numbers(root, "width", 1, path)
    height = svg.numbers(root, "height", 1, path)
    if not width or not height:
        raise BakeError(f"{path}: the root needs a width and a height")
    description = {"size": width + height}

    if borders := svg.numbers(root, "data-slice", 4, path):
        left, bottom, right, top = borders
        if min(borders) < 0 or left + right > width[0] or bottom + top > height[0]:
            raise BakeError(f"{path}: data-slice does not fit the drawing's size")
        description["slice"] = borders
    if pivot := svg.numbers(root, "data-pivot", 2, path):
        description["pivot"] = pivot
    if root.get("data-repeat") == "true":
        description["repeat"] = True
    return description
