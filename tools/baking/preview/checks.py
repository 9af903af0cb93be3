"""What may keep a baked level from being sewn in its hint order. Distances are world units."""

from itertools import combinations

import numpy as np

from ..levels.polygons import overlap, turned

PLAY_AREA = np.array([15, 21])
FINGER = 1.6  # Least distance between holes at the start.
CHAIN_FINGER = 1.2  # In a chain only the next hole captures.
CAPTURE = 1.1  # The capture radius, and a little for an unsteady hand.
SPARE_THREAD = 0.7


class Scene:
    """The poses of a level's parts, at first the torn ones."""

    def __init__(self, level):
        self.parts = {part["name"]: part for part in level["parts"]}
        self.holes = {hole["name"]: hole for hole in level["holes"]}
        self.poses = {n: (np.array(p["tornPosition"]), p["tornAngle"]) for n, p in self.parts.items()}

    def place(self, part, points):
        position, angle = self.poses[part]
        return turned(points, angle) + position

    def hole(self, name):
        return self.place(self.holes[name]["part"], self.holes[name]["position"])

    def close(self, part, onto):
        """Moves `part` to where it belongs on `onto`."""
        offset = np.subtract(self.parts[part]["position"], self.parts[onto]["position"])
        self.poses[part] = self.place(onto, offset), self.poses[onto][1]

    def is_held(self, part):
        hinge = self.parts[part].get("hinge")
        return self.parts[part]["fixed"] or bool(hinge and self.is_held(hinge["part"]))


def problems(level):
    if level["kind"] == "starChain":
        return list(_star_problems(level))
    return list(dict.fromkeys([*_start_problems(level), *_sewing_problems(level)]))


def _star_problems(level):
    stars = np.array(level["stars"])
    if (abs(np.reshape(level["picture"]["rect"], (2, 2))) > PLAY_AREA / 2 + 0.1).any():
        yield "the picture leaves the play area"
    for (i, first), (j, second) in combinations(enumerate(stars, 1), 2):
        if (distance := np.linalg.norm(first - second)) < CHAIN_FINGER:
            yield f"stars {i} and {j} are only {distance:.1f} apart"


def _start_problems(level):
    scene = Scene(level)
    shapes = {name: scene.place(name, part["outline"]) for name, part in scene.parts.items()}
    for name, part in scene.parts.items():
        excess = abs(shapes[name]).max(axis=0) - PLAY_AREA / 2
        if excess.max() > 0:
            yield f"{name} leaves the play area by {excess.max():.1f} in {'xy'[excess.argmax()]}"
    for first, second in combinations(scene.parts.values(), 2):
        a, b = first["name"], second["name"]
        hinged = a == second.get("hinge", {}).get("part") or b == first.get("hinge", {}).get("part")
        solid = first["collides"] and second["collides"]
        if solid and not hinged and overlap(shapes[a], shapes[b])[0] > 0:
            yield f"{a} and {b} overlap at the start"

    least = CHAIN_FINGER if level["kind"] == "sewChain" else FINGER
    for a, b in combinations(scene.holes, 2):
        distance = np.linalg.norm(scene.hole(a) - scene.hole(b))
        if scene.holes[a].get("partner") == b and distance < level["pairGap"] + 0.6:
            yield f"{a} and {b} start only {distance:.1f} apart: open the tear wider"
        elif distance < least:
            yield f"{a} and {b} are only {distance:.2f} apart (least {least})"


def _sewing_problems(level):
    """Seams close while the player sews, so each stitch is tried with them open and shut."""
    torn, shut = Scene(level), Scene(level)
    order, sewn = level["order"], set()
    is_chain = level["kind"] == "sewChain"
    for i, (a, b) in enumerate(zip(order, order[1:])):
        free = [] if is_chain else [hole for hole in torn.holes if hole not in order[: i + 2]]
        yield from _stitch_problems(level, torn, a, b, free, "")
        if sewn and not is_chain:
            yield from _stitch_problems(level, shut, a, b, free, " once earlier seams are shut")

        first, second = torn.holes[a], torn.holes[b]
        parts = first["part"], second["part"]
        if first.get("partner") == b:
            yield from _join(shut, sewn, *parts)
        elif first["role"] == second["role"] == "pair" and parts[0] != parts[1]:
            if torn.holes[second["partner"]]["part"] != parts[0] or not sewn >= set(parts):
                yield f"{a} -> {b} pulls holes together that are no partners: go by a plain hole"

    for name, part in torn.parts.items():
        if name not in sewn and not part["fixed"]:
            yield f"{name} is never sewn on"


def _join(scene, sewn, first, second):
    loose = [part for part in (second, first) if part not in sewn and not scene.parts[part]["fixed"]]
    if loose:
        part = min(loose, key=scene.is_held)
        scene.close(part, first if part == second else second)
    else:
        outline = scene.parts[second]["outline"]
        before = scene.place(second, outline)
        scene.close(second, first)
        if abs(before - scene.place(second, outline)).max() > 0.1:
            yield f"{first} and {second} are both held in place before they are joined"
    sewn |= {first, second}


def _stitch_problems(level, scene, a, b, free, when):
    start, end = scene.hole(a), scene.hole(b)
    length = np.linalg.norm(end - start)
    if length > level["thread"] - SPARE_THREAD:
        yield f"{a} -> {b} is {length:.1f} long{when}; the thread is {level['thread']}"
    for name in free:
        point = scene.hole(name)
        along = np.clip((point - start) @ (end - start) / max(length**2, 1e-9), 0, 1)
        miss = np.linalg.norm(start + (end - start) * along - point)
        if miss < CAPTURE:
            yield f"{a} -> {b} passes {name} at {miss:.2f}{when} (least {CAPTURE})"
