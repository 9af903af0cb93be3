"""The baked form of a level with a torn toy: every kind but the star chain."""

import math
import re

import numpy as np

from . import masks, polygons
from .fields import is_text
from .holes import read_holes
from .outlines import outlines
from .pictures import main_hue, part_pictures
from .poses import read_poses
from .world import DRAWING_UNITS, World, plain

FIELDS = ("parts", "turn", "holes", "pairs", "fakes", "order", "thread", "threads", "guide")
PAIR_GAP = 1.25  # World units between partners when the toy is mended.


def bake_sewn(name, level, drawing, scale):
    """(the level's own fields, its picture files)."""
    pictures = part_pictures(drawing)
    centres = {part: drawing.to_units(masks.centre(p.fabric)) for part, p in pictures.items()}
    rims = {part: _rim(drawing, p.fabric) for part, p in pictures.items()}
    poses = read_poses(level, centres)
    holes, order = read_holes(level, drawing, pictures, PAIR_GAP / 2 * DRAWING_UNITS / scale)

    scattered = np.concatenate([poses[part].apply(rim) for part, rim in rims.items()])
    world = World(drawing, scale, (scattered.min(axis=0) + scattered.max(axis=0)) / 2)
    shapes, passing = _outlines(world, rims)

    parts = []
    for part, centre in centres.items():
        pose = poses[part]
        entry = {
            "name": part,
            "position": plain(world.place(centre)),
            "tornPosition": plain(world.place(pose.apply(centre))),
            "tornAngle": plain(-pose.turn),
            "fixed": pose.fixed,
            "collides": part not in passing,
            "outline": plain(shapes[part] - world.place(centre)),
        }
        if pose.hinge:
            parent, pivot = pose.hinge
            entry["hinge"] = {"part": parent, "position": plain(world.offset(pivot, centre))}
        for layer, picture in pictures[part].layers.items():
            entry[layer] = world.sprite(f"toys/{name}/{part}-{layer}", picture, centre)
        parts.append(entry)

    path = world.place([poses[holes[hole].part].apply(holes[hole].point) for hole in order])
    longest = np.linalg.norm(np.diff(path, axis=0), axis=1).max()
    fakes = [hole for hole in holes if hole not in order]
    fields = {
        "hue": main_hue(p.layers["mended"] for p in pictures.values()),
        "guide": level.flag("guide"),
        "thread": level.number("thread", 3, 20, max(7, math.ceil(longest + 1.5))),
        "threads": level.list("threads", _is_colour, '"#RRGGBB" colours', 2, default=[]),
        "pairGap": PAIR_GAP,
        "parts": parts,
        "holes": [_hole_entry(world, holes[hole], centres) for hole in order + fakes],
        "order": order,
    }
    return fields, world.files


def _hole_entry(world, hole, centres):
    position = plain(world.offset(hole.point, centres[hole.part]))
    entry = {"name": hole.name, "part": hole.part, "position": position, "role": hole.role}
    return entry | ({"partner": hole.partner} if hole.partner else {})


def _rim(drawing, fabric):
    rows, lefts, rights = masks.row_extents(fabric)
    ends = np.concatenate([np.column_stack([lefts, rows]), np.column_stack([rights, rows])])
    return polygons.hull(drawing.to_units(ends))


def _outlines(world, rims):
    hulls = {part: polygons.hull(world.place(rim)) for part, rim in rims.items()}
    seams, passing = {}, set()
    for tear in world.drawing.tears:
        seams[frozenset(tear.parts)] = world.place(tear.points[tear.shared()])
        if tear.is_closed or tear.slit_in:
            passing.add(min(tear.parts, key=lambda part: polygons.area(hulls[part])))
    return outlines(hulls, seams, passing)


def _is_colour(value):
    return is_text(value) and re.fullmatch(r"#[0-9A-Fa-f]{6}", value)
