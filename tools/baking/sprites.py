"""The two files that make a sprite: its picture and its description."""

import io
import json


def sprite_files(path, picture, description, quality=None):
    """`path` has no ending. The picture is lossless unless a `quality` (0 to 100) is given."""
    data = io.BytesIO()
    if quality is None:
        picture.save(data, "WEBP", lossless=True, quality=50, method=3)
    else:
        picture.save(data, "WEBP", quality=quality, method=4)
    return {
        f"{path}.webp": data.getvalue(),
        f"{path}.sprite.json": json.dumps(description).encode(),
    }
