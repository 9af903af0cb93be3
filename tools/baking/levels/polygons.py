"""Convex polygons, as arrays of points that run counter-clockwise when y is up."""

import numpy as np


def hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    ordered = sorted(map(tuple, np.asarray(points).tolist()))
    return np.array(half(ordered) + half(ordered[::-1]))


def area(polygon):
    return np.cross(polygon, np.roll(polygon, -1, axis=0)).sum() / 2 if len(polygon) > 2 else 0


def simplify(polygon, count, smallest=0.01):
    """At most `count` corners, none of which adds less than the area `smallest`."""
    while len(polygon) > 3:
        before, after = np.roll(polygon, 1, axis=0), np.roll(polygon, -1, axis=0)
        gains = np.cross(polygon - before, after - before) / 2
        if len(polygon) <= count and gains.min() >= smallest:
            break
        polygon = np.delete(polygon, gains.argmin(), axis=0)
    return polygon


def clip(polygon, normal, level):
    """What lies where point . normal >= level."""
    heights, kept = polygon @ normal - level, []
    for i, point in enumerate(polygon):
        if (heights[i - 1] < 0) != (heights[i] < 0):
            share = heights[i - 1] / (heights[i - 1] - heights[i])
            kept.append(polygon[i - 1] + (point - polygon[i - 1]) * share)
        if heights[i] >= 0:
            kept.append(point)
    return np.array(kept).reshape(-1, 2)


def overlap(first, second):
    """(depth, normal, level) of the line that parts them best; depth <= 0 when they are apart.

    `first` lies where the normal points.
    """
    best = None
    for polygon, sign in ((first, 1), (second, -1)):
        for x, y in np.roll(polygon, -1, axis=0) - polygon:
            normal = sign * np.array([-y, x]) / max(np.hypot(x, y), 1e-9)
            low, high = (first @ normal).min(), (second @ normal).max()
            if normal.any() and (best is None or high - low < best[0]):
                best = high - low, normal, (low + high) / 2
    return best


def turned(points, degrees):
    """Counter-clockwise when y is up."""
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return np.asarray(points) @ np.array([[cos, sin], [-sin, cos]])
