"""The line along which two parts have come apart."""

import random

import numpy as np

STEP = 2  # Drawing units between the points of a tear.


class Tear:
    def __init__(self, parts, points, thread):
        """`thread` is the colour of the mended seam's stitches, or None for no stitches."""
        self.parts = parts
        self.points = points
        self.thread = thread
        self.name = " ".join(parts)
        self.is_closed = bool(np.allclose(points[0], points[-1]))

        heading = np.gradient(points, axis=0)
        heading /= np.maximum(np.linalg.norm(heading, axis=1, keepdims=True), 1e-9)
        self.normals = np.column_stack([-heading[:, 1], heading[:, 0]])
        self.zigzag = self._roughen()

        # Known once the drawing is cut.
        self.side = {}  # Part: +1 when it lies where the normals point, else -1.
        self.edge = {}  # Part: for each point, whether its fabric reaches the tear there.
        self.slit_in = None  # The part that the tear opens without cutting it through.

    def inward(self, part):
        return self.normals * self.side[part]

    def other(self, part):
        return self.parts[1 - self.parts.index(part)]

    def shared(self):
        """For each point, whether both parts reach the tear there."""
        return self.edge[self.parts[0]] & self.edge[self.parts[1]]

    def _roughen(self):
        """Uneven teeth, one point for each of the tear's, and the same in every bake."""
        dice = random.Random(self.name)
        corners, heights, sign = [0], [0], 1
        while corners[-1] < len(self.points) - 8:
            corners.append(corners[-1] + dice.choice((3, 4, 4, 5, 7)))
            heights.append(sign * dice.uniform(2, 5.5))
            sign = -sign
        offsets = np.interp(range(len(self.points)), [*corners, len(self.points) - 1], [*heights, 0])
        return self.points + self.normals * offsets[:, None]


def runs(flags, shortest=4):
    """The stretches in which `flags` holds, as ranges."""
    changes = np.flatnonzero(np.diff(np.concatenate([[0], flags.astype(int), [0]])))
    return [range(a, b) for a, b in changes.reshape(-1, 2) if b - a >= shortest]
