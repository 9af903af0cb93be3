"""The jobs for assets/levels: one for each level, and one for their order."""

import json

from ..copies import read_json
from ..errors import BakeError
from ..job import Job
from . import sewn, stars
from .drawing import Drawing
from .fields import Fields, is_text
from .world import DRAWING_UNITS, plain

KINDS = ("regular", "harder", "fakeHoles", "sewChain", "starChain", "differentThreads")
COMMON_FIELDS = ("kind", "difficulty", "scale", "hue", "closet", "timer")
ORDER = "levels/order.json"

# To a world unit. A screen 1080 wide shows 64, and more while a chain's camera is zoomed in.
PIXELS = 72
ZOOMED_PIXELS = 92


def jobs(assets):
    descriptions = [path for path in sorted(assets.glob("levels/*.json")) if path != assets / ORDER]
    for path in descriptions:
        yield job(assets, path.stem)
    if (assets / ORDER).is_file():
        yield Job(ORDER, copy_order, (assets / ORDER, *descriptions))


def job(assets, name):
    inputs = assets / f"levels/{name}.json", assets / f"toys/{name}.svg", assets / "toys/kit.svg"
    for path in inputs:
        if not path.is_file():
            raise BakeError(f'{path}: is missing, and the level "{name}" needs it')
    return Job(f"levels/{name}", bake_level, inputs, code=("levels/*.py", "svg.py", "sprites.py"))


def bake_level(job_name, description, toy, kit):
    name = description.stem
    level = Fields(read_json(description), description)
    kind = level.choice("kind", KINDS, "regular")
    if kind == "starChain":
        own_fields, bake = stars.FIELDS, stars.bake_stars
    else:
        own_fields, bake = sewn.FIELDS, sewn.bake_sewn
    level.allow(*COMMON_FIELDS, *own_fields)
    for needs, field in (("fakeHoles", "fakes"), ("differentThreads", "threads")):
        if kind == needs and field not in level:
            raise level.fault(field, f"is missing from a level of the kind {kind}")

    closet = level.object("closet").allow("scale", "offset")
    baked = {
        "name": name,
        "kind": kind,
        "difficulty": int(level.choice("difficulty", range(4))),
        "timer": level.number("timer", 5, 600, 0),
        "closetScale": closet.number("scale", 0.3, 2, 1),
        "closetOffset": closet.point("offset", [0, 0]),
    }
    scale = level.number("scale", 0.5, 2, 1)
    pixels = ZOOMED_PIXELS if kind == "sewChain" else PIXELS
    fields, files = bake(name, level, Drawing(toy, kit, pixels * scale / DRAWING_UNITS), scale)
    baked |= fields | {"hue": plain(level.number("hue", 0, 1, fields["hue"]), 3)}
    return files | {f"{job_name}.json": json.dumps(baked).encode()}


def copy_order(job_name, path, *descriptions):
    order = Fields(read_json(path), path).allow(*KINDS)
    kinds = {p.stem: Fields(read_json(p), p).choice("kind", KINDS, "regular") for p in descriptions}
    for kind in KINDS:
        names = order.list(kind, is_text, "names of levels")
        for name in names:
            if kinds.get(name) != kind:
                raise order.fault(kind, f'there is no level "{name}" of this kind')
            if names.count(name) > 1:
                raise order.fault(kind, f'"{name}" comes twice')
    return {job_name: path.read_bytes()}
