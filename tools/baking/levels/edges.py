"""SVG markup for what a tear leaves behind: fraying, stuffing, and at last a neat seam."""

import math
import random

import numpy as np

from .paths import path_data
from .tear import STEP, runs


def shade(tear, part):
    """A soft dark band along the edge, to be painted on top of fabric or stuffing."""
    lines = "".join(path_data(tear.zigzag[run]) for run in runs(tear.edge[part]))
    return "".join(
        f'<path class="hollow" stroke-width="{width}" d="{lines}"/>' for width in (24, 17, 11, 7)
    )


def fraying(tear, part, colour_at):
    """`colour_at(points)` is the fabric's colour, so a tear may cross several fabrics."""
    dice = random.Random(f"fraying {tear.name} {part}")
    inward = tear.inward(part)
    colours = colour_at(tear.zigzag + inward * 5)
    tufts, threads, rims = "", "", ""
    for run in runs(tear.edge[part]):
        for start in run[:-1:2]:
            line = path_data(tear.zigzag[start : min(start + 3, run.stop)])
            rims += f'<path class="fray" stroke="{_paler(colours[start], 0.25)}" d="{line}"/>'
        for i in run:
            if dice.random() < 0.55:
                tip = tear.zigzag[i] - inward[i] * dice.uniform(3, 6.5) + _jitter(dice, 2)
                line = path_data([tear.zigzag[i], tip])
                rims += f'<path class="frayed" stroke="{_paler(colours[i], 0.35)}" d="{line}"/>'
        for i in {run[0], run[-1], *dice.sample(run, len(run) // 40)}:
            curl = dice.choice((-1, 1)) * dice.uniform(5, 8)
            threads += (
                f'<path class="loose" stroke="{_paler(colours[i], 0.05)}" '
                f'transform="{_frame(tear.zigzag[i], -inward[i])}" '
                f'd="M0 0c8 {curl:.1f} 11 {-curl:.1f} {dice.uniform(17, 24):.1f} {curl / 2:.1f}"/>'
            )
        if len(run) * STEP > 100 and not tear.is_closed:
            i = dice.choice((run[3], run[-4]))
            tufts += _puff(dice, tear.points[i] - inward[i] * 7, 0.46)
    return f'<g class="lift">{rims}</g>{threads}<g class="wool">{tufts}</g>'


def stuffing(tear, part):
    """A mound of wool that is highest in the middle; the fabric hides its foot."""
    dice = random.Random(f"stuffing {tear.name} {part}")
    outward = -tear.inward(part)
    back, front = "", ""
    for run in runs(tear.edge[part], shortest=8):
        size = min(0.82, 0.46 + len(run) * STEP / 400)
        for i in _spread(run, spacing=46, margin=34):
            back += _puff(dice, tear.points[i] + outward[i] * dice.uniform(14, 21) * size, size * 0.9)
        for i in _spread(run, spacing=30 * size, margin=19 * size):
            front += _puff(dice, tear.points[i] + outward[i] * dice.uniform(1, 7), size)
    return f'<g class="wool">{back}{front}</g>'


def slit(tear, part):
    """Wool bursting from a part that the tear does not cut through."""
    dice = random.Random(f"slit {tear.name}")
    outward = -tear.inward(part)
    puffs = "".join(
        _puff(dice, tear.points[i] + outward[i] * 9, 0.52)
        for run in runs(tear.edge[part])
        for i in _spread(run, spacing=15, margin=11)
    )
    return f'<g class="wool">{puffs}</g>'


def seam(tear):
    """A crease with a row of cross stitches."""
    if tear.thread is None:
        return ""
    markup = ""
    for run in runs(tear.shared()):
        crosses = "".join(
            f'<use href="#cross" transform="{_frame(tear.points[i], tear.normals[i])} scale(.8)"/>'
            for i in _spread(run, spacing=21, margin=12)
        )
        markup += f'<path class="seam" d="{path_data(tear.points[run])}"/>'
        markup += f'<g color="{tear.thread}">{crosses}</g>'
    return markup


def _spread(run, spacing, margin):
    """Indices about `spacing` apart that keep `margin` from the ends; the middle of a short run."""
    first, last = run[0] + margin / STEP, run[-1] - margin / STEP
    count = round((last - first) * STEP / spacing) + 1
    if count < 2:
        return [run[len(run) // 2]]
    return np.linspace(first, last, count).round().astype(int)


def _puff(dice, point, size):
    turn, scale = dice.choice((0, 180)) + dice.uniform(-40, 40), size * dice.uniform(0.88, 1.1)
    place = f"translate({point[0]:.1f} {point[1]:.1f}) rotate({turn:.0f}) scale({scale:.2f})"
    return f'<use href="#puff" transform="{place}"/>'


def _frame(point, direction):
    angle = math.degrees(math.atan2(direction[1], direction[0]))
    return f"translate({point[0]:.1f} {point[1]:.1f}) rotate({angle:.0f})"


def _jitter(dice, reach):
    return np.array([dice.uniform(-reach, reach), dice.uniform(-reach, reach)])


def _paler(colour, share):
    cream = (255, 240, 215)
    return "#" + "".join(f"{round(c + (w - c) * share):02x}" for c, w in zip(colour, cream))
