"""The pictures of a toy's parts, each as large as the drawing's canvas."""

import colorsys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from itertools import product

import numpy as np
from PIL import Image

from . import edges, masks
from .cutting import cut

STATES = ("torn", "mended")


@dataclass
class PartPictures:
    layers: dict  # "torn", "mended" and, where a tear cuts the part, "stuffing".
    fabric: np.ndarray  # The torn part's solid pixels, without stuffing and loose threads.


def part_pictures(drawing):
    """PartPictures by name, in drawing order."""
    arts = [part.name for part in drawing.parts.values() if part.art == part.name]
    views = [(art, state) for art in arts for state in STATES]
    with ThreadPoolExecutor(4) as pool:
        shaded = dict(zip(views, pool.map(lambda v: drawing.group(v[:1], v[1]), views)))
        flat = dict(zip(views, pool.map(lambda v: drawing.group(v[:1], v[1], flat=True), views)))
    shaded = {view: _without_dark_rim(shaded[view], flat[view]) for view in views}
    cover = {view: masks.alpha(picture) for view, picture in flat.items()}
    pieces = cut(drawing, {art: (cover[art, "torn"] | cover[art, "mended"]) > 0 for art in arts})

    result = {}
    beneath = np.zeros(drawing.size[::-1], np.uint8)
    for name, part in drawing.parts.items():
        tears = [tear for tear in drawing.tears if name in tear.parts]
        torn_cover = cover[part.art, "torn"] * pieces[name].torn
        torn = masks.with_alpha(shaded[part.art, "torn"], torn_cover)
        layers = _tear_open(drawing, name, tears, torn, flat[part.art, "torn"])

        whole, whole_cover = shaded[part.art, "mended"], cover[part.art, "mended"]
        own = whole_cover * pieces[name].mended
        # The game draws shadows on the mat; those that fall on other parts stay in the picture.
        shadow = masks.alpha(whole) * (beneath / 255) * (whole_cover < 255) * (part.art == name)
        layers["mended"] = masks.with_alpha(whole, np.maximum(own, shadow))
        if stitches := "".join(edges.seam(tear) for tear in tears):
            layers["mended"] = masks.atop(layers["mended"], drawing.markup(stitches))
        beneath = np.maximum(beneath, own)
        result[name] = PartPictures(layers, torn_cover > 127)
    return result


def whole_picture(drawing):
    """The mended toy in one piece."""
    flat = drawing.group(drawing.parts, "mended", flat=True)
    shaded = _without_dark_rim(drawing.group(drawing.parts, "mended"), flat)
    return masks.with_alpha(shaded, masks.alpha(flat))


def main_hue(pictures):
    """The hue, from 0 to 1, of most of the colour in the pictures."""
    weights = np.zeros(36)
    for picture in pictures:
        for red, green, blue, opacity in picture.resize((48, 48), Image.NEAREST).getdata():
            hue, saturation, _ = colorsys.rgb_to_hsv(red, green, blue)
            weights[int(hue * len(weights))] += saturation * opacity
    return (weights.argmax() + 0.5) / len(weights)


def _without_dark_rim(shaded, flat):
    """A part's own cast shadow shows through its fuzzy edge, and would read as an outline."""
    share = flat.getchannel("A").point(lambda value: min(170, 2 * (255 - value)) if value else 0)
    return masks.with_alpha(Image.composite(flat, shaded, share), masks.alpha(shaded))


def _tear_open(drawing, name, tears, fabric, dye):
    if not tears:
        return {"torn": fabric}
    through = [tear for tear in tears if tear.slit_in != name]
    colours = np.asarray(dye)

    def colour_at(points):
        nearby = drawing.sample(colours, [points + offset for offset in product((-4, 0, 4), repeat=2)])
        weights = nearby[..., 3:] + 1e-6
        return (nearby[..., :3] * weights).sum(axis=0) / weights.sum(axis=0)

    shade = drawing.markup("".join(edges.shade(tear, name) for tear in tears))
    top = "".join(edges.slit(tear, name) for tear in tears if tear not in through)
    top += "".join(edges.fraying(tear, name, colour_at) for tear in tears)
    layers = {"torn": Image.alpha_composite(masks.atop(fabric, shade), drawing.markup(top))}
    if through:
        wool = drawing.markup("".join(edges.stuffing(tear, name) for tear in through))
        layers["stuffing"] = masks.atop(wool, shade)
    return layers
