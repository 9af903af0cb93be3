"""A level's holes, in drawing units, and the order in which the hint sews them."""

from dataclasses import dataclass

import numpy as np

from .fields import is_text

START = "start"


@dataclass
class Hole:
    name: str
    part: str
    point: np.ndarray
    role: str  # "pair", "plain" or "fake".
    partner: str | None = None


def read_holes(level, drawing, pictures, inset):
    """(holes by name, their names in hint order). The two of a pair lie `inset` from their tear."""
    holes = {}

    def add(fields, key, hole):
        if hole.name in holes or "." in key:
            raise fields.fault(key, "needs a name of its own, without a dot")
        if not drawing.sample(pictures[hole.part].fabric, hole.point):
            x, y = hole.point
            raise fields.fault(key, f"({x:.0f}, {y:.0f}) is not on the torn {hole.part}")
        holes[hole.name] = hole

    for role, fields in (("plain", level.object("holes")), ("fake", level.object("fakes"))):
        for key in fields:
            part, point = fields.place(key, drawing.parts)
            add(fields, key, Hole(key, part, np.array(point, float), role))
    if START not in level.object("holes"):
        raise level.fault(f"holes.{START}", "is missing")

    pairs = level.object("pairs")
    for key in pairs:
        if key in holes:
            raise pairs.fault(key, "needs a name of its own")
        tear, i = _nearest_tear(drawing, pairs, key)
        for part in tear.parts:
            point = tear.points[i] + tear.inward(part)[i] * inset
            add(pairs, key, Hole(f"{part}.{key}", part, point, "pair", f"{tear.other(part)}.{key}"))
    if not list(pairs):
        raise level.fault("pairs", "needs at least one pair")
    return holes, _read_order(level, holes)


def _nearest_tear(drawing, pairs, key):
    point = pairs.point(key)
    distances = {tear: np.linalg.norm(tear.points - point, axis=1) for tear in drawing.tears}
    tear = min(distances, key=lambda tear: distances[tear].min(), default=None)
    if tear is None or distances[tear].min() > 30:
        raise pairs.fault(key, "has no partner: no tear passes within 30 units")
    return tear, distances[tear].argmin()


def _read_order(level, holes):
    entries = level.list("order", is_text, "names", least=2)
    if entries[0] != START:
        raise level.fault("order", f'must begin with "{START}"')

    order = [START]
    for entry in entries[1:]:
        here = holes[order[-1]].part
        hole = holes.get(entry) or holes.get(f"{here}.{entry}")
        if hole is None and entry in level.object("pairs"):
            raise level.fault("order", f'"{entry}" has no hole on {here}, where the thread then is')
        if hole is None or hole.role == "fake":
            raise level.fault("order", f'"{entry}" is neither a pair nor a plain hole')
        if hole.name in order:
            raise level.fault("order", f'"{entry}" comes twice')
        order += [hole.name, hole.partner] if hole.partner else [hole.name]

    for hole in holes.values():
        if hole.role != "fake" and hole.name not in order:
            raise level.fault("order", f'leaves out "{hole.name}"')
    return order
