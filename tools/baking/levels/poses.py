"""Where the parts lie when the level starts, in drawing units."""

from dataclasses import dataclass, replace

import numpy as np

from .polygons import turned


@dataclass
class Pose:
    turn: float  # Degrees, clockwise as seen.
    shift: np.ndarray
    fixed: bool = False
    hinge: tuple | None = None  # The part that this one hangs on, and the point.

    def apply(self, points):
        return turned(points, self.turn) + self.shift


def read_poses(level, centres):
    """A Pose for each part of `centres`, which holds the points that they turn about."""
    described = level.object("parts").allow(*centres)
    poses = {}

    def pose_of(name, waiting=()):
        if name in poses:
            return poses[name]
        fields = described.object(name)
        turn = fields.number("turn", -180, 180, 0)
        if "hinge" in fields:
            parent, pivot = hinge = fields.allow("hinge", "turn").place("hinge", centres)
            if parent in (name, *waiting):
                raise fields.fault("hinge", "hangs on itself")
            base = pose_of(parent, (name, *waiting))
            turn += base.turn
            poses[name] = Pose(turn, base.apply(pivot) - turned(pivot, turn), hinge=hinge)
        else:
            target = centres[name] + fields.allow("move", "turn", "fixed").point("move", [0, 0])
            poses[name] = Pose(turn, target - turned(centres[name], turn), fields.flag("fixed"))
        return poses[name]

    tilt = level.number("turn", -180, 180, 0)
    return {
        name: replace(pose, turn=pose.turn + tilt, shift=turned(pose.shift, tilt))
        for name, pose in zip(centres, map(pose_of, centres))
    }
