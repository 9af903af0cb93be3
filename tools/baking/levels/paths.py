"""SVG path data as evenly spaced points."""

import re

import numpy as np

TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "Z": 0}


def flatten(data, step):
    """Points `step` apart along a single subpath without arcs. Raises ValueError otherwise."""
    points, control = [], None
    for letter, values in _commands(data):
        command = letter.upper()
        if (command == "M") == bool(points):
            raise ValueError("must be one line that starts with M")
        here = points[-1] if points else np.zeros(2)
        base = here if letter.islower() else np.zeros(2)
        if command == "Z":
            targets = [points[0]]
        elif command == "H":
            targets = [np.array([base[0] + values[0], here[1]])]
        elif command == "V":
            targets = [np.array([here[0], base[1] + values[0]])]
        else:
            targets = list(np.reshape(values, (-1, 2)) + base)
        if command in "ST":
            targets.insert(0, here if control is None else 2 * here - control)
        control = targets[-2] if len(targets) > 1 else None
        points.extend(targets if control is None else _bezier([here, *targets]))
    if len(points) < 2:
        raise ValueError("is empty")
    return _resample(np.array(points), step)


def path_data(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def _commands(data):
    tokens, letter = TOKEN.findall(data), ""
    while tokens:
        if tokens[0].isalpha():
            letter = tokens.pop(0)
        count = ARGUMENTS.get(letter.upper())
        if count is None or len(tokens) < count:
            raise ValueError(f"may only use the commands {' '.join(ARGUMENTS)}, each complete")
        yield letter, [float(tokens.pop(0)) for _ in range(count)]
        letter = {"M": "L", "m": "l", "Z": "", "z": ""}.get(letter, letter)


def _bezier(controls):
    t = np.linspace(0, 1, 25)[1:, None]
    while len(controls) > 1:
        controls = [a + (b - a) * t for a, b in zip(controls, controls[1:])]
    return controls[0]


def _resample(points, step):
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))])
    if along[-1] < 10 * step:
        raise ValueError("is too short")
    marks = np.linspace(0, along[-1], round(along[-1] / step) + 1)
    return np.column_stack([np.interp(marks, along, points[:, axis]) for axis in (0, 1)])
