"""From a drawing's units to the game's: world units, y up, the screen's centre at the origin."""

import numpy as np

from ..sprites import sprite_files
from . import masks

DRAWING_UNITS = 32  # To a world unit, at scale 1.
LAYOUT_UNITS = 64  # To a world unit.
QUALITY = 80
FAINT = 3  # Pixels with no more alpha than this are cropped away.
# WebP stores alpha without loss, and fewer values cost less.
ALPHA_STEPS = [round(value / 5) * 5 for value in range(256)]
BAND = 48  # Pixels between the rows of a mesh.


class World:
    def __init__(self, drawing, scale, origin):
        self.drawing = drawing
        self.files = {}
        self._factor = np.array([1, -1]) * scale / DRAWING_UNITS
        self._origin = np.asarray(origin)

    def place(self, points):
        return (np.asarray(points) - self._origin) * self._factor

    def offset(self, points, centre):
        return (np.asarray(points) - centre) * self._factor

    def sprite(self, path, picture, centre):
        """Crops the picture, adds its files and describes it relative to `centre`."""
        rows, lefts, rights = masks.row_extents(masks.alpha(picture) > FAINT)
        box = lefts.min() - 2, rows[0] - 2, rights.max() + 2, rows[-1] + 3

        def local(pixels):
            return self.offset(self.drawing.to_units(pixels), centre)

        low, high = local([(box[0], box[3]), (box[2], box[1])])
        size = high - low
        description = {"size": plain(size * LAYOUT_UNITS), "pivot": plain(-low / size, 5)}
        cropped = picture.crop(box)
        cropped.putalpha(cropped.getchannel("A").point(ALPHA_STEPS))
        self.files |= sprite_files(path, cropped, description, QUALITY)

        # Each row is as wide as the bands on both its sides, so no pixel falls outside.
        strip = []
        for y in np.linspace(box[1], box[3], (box[3] - box[1]) // BAND + 2):
            near = abs(rows - y) <= BAND + 2
            if near.any():
                strip += [(lefts[near].min() - 2, y), (rights[near].max() + 2, y)]
        return {"sprite": path, "rect": plain([*low, *high]), "strip": plain(local(strip))}


def plain(values, digits=4):
    """Numbers fit for JSON."""
    return (np.round(np.asarray(values, float), digits) + 0.0).tolist()
