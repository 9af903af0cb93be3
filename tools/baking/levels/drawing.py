"""A toy's SVG: its parts and tears, and pictures of any of its groups on one common canvas."""

import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass

import numpy as np

from .. import svg
from ..errors import BakeError
from .paths import flatten
from .tear import STEP, Tear

NOT_DRAWN = set(
    "title desc style defs clipPath mask pattern filter marker linearGradient radialGradient".split()
)
SEARCHED = (-512, -256, 1024, 1024)  # Where a toy may lie: x, y, width, height.
MARGIN = 56  # Room round the toy for stuffing and for the blur of its shading.
YARN = "#F0566E"


@dataclass
class Part:
    name: str
    art: str  # The part whose group holds this one's fabric: itself, unless it is cut from another.
    seed: list | None  # A point that lies on the part.


class Drawing:
    def __init__(self, path, kit_path, density):
        """`density` is in pixels per drawing unit; eighths tile the felt's grain cleanly."""
        self.path = path
        self.density = round(density * 8) / 8
        self.parts, self.tears, self._groups = {}, [], {}
        self._shared = ET.Element("defs")
        for element in svg.load(path):
            self._read(element)
        self._check_names()

        self._shared.extend(self._groups.values())
        svg.add_kit(self._shared, svg.load(kit_path))
        self.box = self._measure()
        self.size = tuple(round(length * self.density) for length in self.box[2:])

    def group(self, names, state, flat=False):
        """The named groups, "torn" or "mended". `flat` leaves out shading and cast shadows."""
        style = ".mended{display:none}" if state == "torn" else ".torn{display:none}"
        if flat:
            style += "*{filter:none!important}"
        return self.markup(f"<style>{style}</style>{_uses(names)}")

    def markup(self, text):
        """A picture of SVG text that may use the kit."""
        return self._render(text, self.box, self.size)

    def to_pixels(self, points):
        return (np.asarray(points) - self.box[:2]) * self.density

    def to_units(self, pixels):
        return np.asarray(pixels) / self.density + self.box[:2]

    def sample(self, array, points):
        """The values of a canvas-sized array at points of the drawing."""
        pixels = np.clip(self.to_pixels(points).astype(int), 0, np.array(self.size) - 1)
        return array[pixels[..., 1], pixels[..., 0]]

    def fault(self, message):
        return BakeError(f"{self.path}: {message}")

    def _read(self, element):
        name = element.get("id", "")
        if element.tag in NOT_DRAWN:
            self._shared.append(element)
        elif element.tag == "path" and element.get("class") == "tear":
            self.tears.append(self._read_tear(element))
        elif element.tag == "g" and re.fullmatch(r"[\w-]+", name) and name not in self.parts:
            seed = svg.numbers(element, "data-at", 2, self.path)
            self.parts[name] = Part(name, element.get("data-cut-from", name), seed)
            element.set("id", f"part-{name}")  # A part may be called "nose" and still use the kit's.
            self._groups[name] = element
        else:
            raise self.fault(
                f'<{element.tag} id="{name}"> at the top level is neither a part '
                '(<g> with an id of its own) nor a tear (<path class="tear">)'
            )

    def _read_tear(self, element):
        parts = element.get("data-parts", "")
        if element.get("transform"):
            raise self.fault(f'tear "{parts}": a tear takes no transform; move its points instead')
        try:
            points = flatten(element.get("d", ""), STEP)
        except ValueError as error:
            raise self.fault(f'tear "{parts}": d {error}') from None
        thread = element.get("data-thread", YARN)
        return Tear(parts.split(), points, None if thread == "none" else thread)

    def _check_names(self):
        for tear in self.tears:
            if len(tear.parts) != 2 or len(set(tear.parts) & set(self.parts)) != 2:
                raise self.fault(f'data-parts="{tear.name}" must name two parts')
        for part in self.parts.values():
            source = self.parts.get(part.art)
            if source is None or source.art != source.name:
                raise self.fault(f"{part.name}: data-cut-from must name a part with a drawing")
            if source is not part and (part.seed is None or len(self._groups[part.name])):
                raise self.fault(f"{part.name}: a cut part is an empty group with a data-at")

    def _measure(self):
        """The canvas: the toy and its margin, on a grid of 8 units."""
        size = SEARCHED[2] // 8, SEARCHED[3] // 8
        found = self._render(_uses(self.parts), SEARCHED, size).getchannel("A").getbbox()
        if found is None:
            raise self.fault("nothing is drawn")
        left, top, right, bottom = (8 * value for value in found)
        corner = SEARCHED[0] + left - MARGIN, SEARCHED[1] + top - MARGIN
        return (*corner, right - left + 2 * MARGIN, bottom - top + 2 * MARGIN)

    def _render(self, text, box, size):
        root = ET.fromstring(f'<svg viewBox="{" ".join(map(str, box))}">{text}</svg>')
        root.insert(0, self._shared)
        return svg.render(root, *size, self.path)


def _uses(names):
    return "".join(f'<use href="#part-{name}"/>' for name in names)
