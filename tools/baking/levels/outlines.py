"""Collision outlines that never keep a toy from closing: when it is mended, no two overlap."""

from itertools import combinations

import numpy as np

from . import polygons

CORNERS = 8
CLEARANCE = 0.02  # World units left on each side of a seam.
LEAST_KEPT = 0.55  # Of an outline's area. A part that would lose more passes over the others.


def outlines(hulls, seams, passing):
    """({part: outline}, the parts that do not collide), from convex hulls in the mended pose.

    `seams` maps pairs of parts to the points that they share. Such a pair gets flat faces along
    the seam, which line the parts up as they are pulled together.
    """
    shapes = {name: polygons.simplify(hull, 16) for name, hull in hulls.items()}
    passing = set(passing)
    pairs = sorted(combinations(shapes, 2), key=lambda pair: frozenset(pair) not in seams)
    for first, second in pairs:
        if {first, second} & passing:
            continue
        depth, normal, level = polygons.overlap(shapes[first], shapes[second])
        if (points := seams.get(frozenset((first, second)))) is not None:
            normal, level = _line_through(points, shapes[first].mean(0) - shapes[second].mean(0))
        elif depth <= 0:
            continue
        clipped = {
            first: polygons.clip(shapes[first], normal, level + CLEARANCE),
            second: polygons.clip(shapes[second], -normal, CLEARANCE - level),
        }
        if all(polygons.area(clipped[n]) > LEAST_KEPT * polygons.area(shapes[n]) for n in clipped):
            shapes |= clipped
        else:
            passing.add(min(clipped, key=lambda name: polygons.area(hulls[name])))
    return {name: polygons.simplify(shape, CORNERS) for name, shape in shapes.items()}, passing


def _line_through(points, towards):
    middle = points.mean(axis=0)
    normal = np.linalg.svd(points - middle, full_matrices=False)[2][1]
    if normal @ towards < 0:
        normal = -normal
    return normal, middle @ normal
