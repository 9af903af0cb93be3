"""A picture of a baked level: as it starts, with its holes and hint order, and mended."""

import io
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from ..copies import FONT
from .checks import PLAY_AREA, Scene

SCREEN = np.array([16.875, 23])  # The whole width, and the height between the rows of buttons.
MAT, INK, YARN = (118, 203, 192, 255), (74, 31, 53), (240, 70, 92)
RINGS = {"pair": (255, 215, 90), "plain": (255, 255, 255), "fake": (170, 110, 255)}


def sheet(level, files, pixels, outlines):
    """`pixels` is per world unit."""
    start, end = Panel(files, pixels), Panel(files, pixels)
    start.frame()
    if level["kind"] == "starChain":
        start.route(level["stars"], ["pair"] * len(level["stars"]))
        end.sprites([(level["picture"], (0, 0), 0)])
        end.route(level["stars"], [])
    else:
        _draw_torn(start, level, outlines)
        rects = [np.reshape(p["mended"]["rect"], (2, 2)) + p["position"] for p in level["parts"]]
        middle = (np.min(rects, axis=(0, 1)) + np.max(rects, axis=(0, 1))) / 2
        end.sprites([(part["mended"], part["position"] - middle, 0) for part in level["parts"]])

    result = Image.new("RGB", (2 * start.size[0], start.size[1]))
    result.paste(start.picture, (0, 0))
    result.paste(end.picture, (start.size[0], 0))
    return result


def _draw_torn(panel, level, outlines):
    scene = Scene(level)
    for layer in ("stuffing", "torn"):
        panel.sprites([(p[layer], *scene.poses[n]) for n, p in scene.parts.items() if layer in p])
    for name, part in scene.parts.items():
        if outlines and part["collides"]:
            panel.line(scene.place(name, part["outline"] + part["outline"][:1]), INK, 1)
    order = level["order"]
    panel.route([scene.hole(name) for name in order], [scene.holes[n]["role"] for n in order])
    for name, hole in scene.holes.items():
        if hole["role"] == "fake":
            panel.hole(scene.hole(name), "fake", "x")


class Panel:
    def __init__(self, files, pixels):
        self.files, self.pixels = files, pixels
        self.size = tuple(round(length * pixels) for length in SCREEN)
        self.picture = Image.new("RGBA", self.size, MAT)
        self.pen = ImageDraw.Draw(self.picture)
        self.font = ImageFont.truetype(str(FONT), round(pixels * 0.36))

    def frame(self):
        corners = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1), (-1, -1)])
        self.line(corners * PLAY_AREA / 2, (230, 255, 246), 2)

    def sprites(self, placed):
        """Draws (sprite, position, angle) in order, over one shadow."""
        layer = Image.new("RGBA", self.size)
        for sprite, position, angle in placed:
            layer.alpha_composite(self._placed(sprite, position, angle))
        shadow = layer.getchannel("A").filter(ImageFilter.GaussianBlur(self.pixels / 6))
        corner = round(self.pixels / 16), round(self.pixels / 5)
        self.picture.paste((*INK, 255), corner, shadow.point(lambda value: value // 4))
        self.picture.alpha_composite(layer)

    def route(self, points, roles):
        self.line(points, YARN, 2)
        for number, (point, role) in enumerate(zip(points, roles)):
            self.hole(point, role, str(number))

    def line(self, points, colour, width):
        self.pen.line([self._pixel(point) for point in points], colour, width)

    def hole(self, point, role, text):
        (x, y), radius = self._pixel(point), self.pixels * 0.36
        self.pen.ellipse((x - radius, y - radius, x + radius, y + radius), INK, RINGS[role], 3)
        self.pen.text((x, y), text, "white", self.font, anchor="mm")

    def _pixel(self, point):
        return self.size[0] / 2 + point[0] * self.pixels, self.size[1] / 2 - point[1] * self.pixels

    def _placed(self, sprite, position, angle):
        left, bottom, right, top = np.array(sprite["rect"]) * self.pixels
        picture = Image.open(io.BytesIO(self.files[sprite["sprite"] + ".webp"])).convert("RGBA")
        picture = picture.resize((round(right - left), round(top - bottom)), Image.LANCZOS)
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        x, y = self._pixel(position)
        inverse = cos, -sin, sin * y - cos * x - left, sin, cos, top - sin * x - cos * y
        return picture.transform(self.size, Image.AFFINE, inverse, Image.BICUBIC)
