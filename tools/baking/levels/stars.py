"""The baked form of a star chain: one picture, and the stars that trace it."""

import numpy as np

from .fields import is_point
from .pictures import main_hue, whole_picture
from .world import World, plain

FIELDS = ("stars",)


def bake_stars(name, level, drawing, scale):
    """(the level's own fields, its picture files)."""
    stars = level.list("stars", is_point, "at least two [x, y]", least=2)
    picture = whole_picture(drawing)
    centre = drawing.to_units(np.reshape(picture.getchannel("A").getbbox(), (2, 2)).mean(axis=0))
    world = World(drawing, scale, centre)
    fields = {
        "hue": main_hue([picture]),
        "picture": world.sprite(f"toys/{name}/picture", picture, centre),
        "stars": plain(world.place(stars)),
    }
    return fields, world.files
