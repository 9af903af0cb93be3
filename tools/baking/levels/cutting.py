"""Decides which pixels of a drawing belong to which part."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

from . import masks

BLADE = 3  # Pixels. Both sides get the cut's pixels back, so that a mended toy shows no gap.
SPECK = 400  # Pixels; an island this small cannot be a part.
PROBE = 4  # Drawing units from a tear at which fabric is looked for.


@dataclass
class Piece:
    torn: np.ndarray  # Without what a tear took off.
    mended: np.ndarray  # Without the other pieces of the same group.


def cut(drawing, fabric):
    """A Piece for each part. `fabric` maps each drawn group to its pixels, torn or mended."""
    pieces = {}
    for art, mask in fabric.items():
        pieces |= _cut_group(drawing, art, mask)
    for tear in drawing.tears:
        _find_sides(drawing, tear, pieces)
    return pieces


def _cut_group(drawing, art, fabric):
    parts = [part for part in drawing.parts.values() if part.art == art]
    blade = _blade(drawing, {part.name for part in parts})
    labels = masks.islands(fabric & ~blade)
    areas = np.bincount(labels.ravel())
    areas[0] = 0

    owners = {}
    for part in sorted(parts, key=lambda part: part.seed is None):
        if part.seed is None:
            large = np.flatnonzero(areas > SPECK)
            label = max(large, default=0, key=lambda n: (n not in owners, areas[n]))
        else:
            label = drawing.sample(labels, part.seed)
        if label == 0:
            raise drawing.fault(f"{part.name}: no fabric there (see its group and its data-at)")
        if label in owners:
            raise drawing.fault(
                f"{part.name} is not cut off from {owners[label]}: "
                "a tear must begin and end outside the fabric, or on another tear"
            )
        owners[label] = part.name

    # What a tear cuts off and nobody claims is only missing while the toy is torn. Specks and
    # other islands that touch no tear go with the nearest part.
    centres = {name: masks.centre(labels == label) for label, name in owners.items()}
    offcuts = set(np.unique(labels[masks.grow(blade, 1)])) - set(owners)
    torn = {name: np.zeros(len(areas), bool) for name in centres}
    mended = {name: np.zeros(len(areas), bool) for name in centres}
    found, firsts = np.unique(labels, return_index=True)
    for label, first in zip(found[1:], firsts[1:]):
        spot = np.array(divmod(first, labels.shape[1])[::-1])
        name = owners.get(label) or min(centres, key=lambda n: np.linalg.norm(centres[n] - spot))
        mended[name][label] = True
        torn[name][label] = label not in offcuts
    return {
        name: Piece(masks.grow(torn[name][labels], 2), masks.grow(mended[name][labels], BLADE + 2))
        for name in centres
    }


def _blade(drawing, names):
    picture = Image.new("1", drawing.size)
    for tear in drawing.tears:
        if names & set(tear.parts):
            points = [tuple(point) for point in drawing.to_pixels(tear.zigzag)]
            ImageDraw.Draw(picture).line(points, fill=1)
    return masks.grow(np.array(picture), BLADE // 2)


def _find_sides(drawing, tear, pieces):
    def reach(part, side):
        return drawing.sample(pieces[part].torn, tear.zigzag + tear.normals * side * PROBE)

    def lean(part):
        return int(reach(part, 1).sum()) - int(reach(part, -1).sum())

    first, second = tear.parts
    tear.side[first] = 1 if lean(first) >= lean(second) else -1
    tear.side[second] = -tear.side[first]
    for part in tear.parts:
        tear.edge[part] = reach(part, tear.side[part])
    if tear.shared().sum() < 8:
        raise drawing.fault(f'tear "{tear.name}": both parts must reach it, from opposite sides')

    uncut = [part for part in tear.parts if reach(part, -tear.side[part])[tear.shared()].mean() > 0.5]
    if len(uncut) == 2:
        raise drawing.fault(f'tear "{tear.name}" must cut right through at least one of its parts')
    if uncut:
        tear.slit_in = uncut[0]
        tear.edge[tear.slit_in] = tear.shared()
