"""Sources that the game reads as they are."""

import json
import sys
from pathlib import Path

from .errors import BakeError
from .job import Job

FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")

# Drawings are baked, and the rest is what other assets were made from.
NOT_SHIPPED = {".svg", ".py", ".pyc", ".mid", ".md"}
# Fields that every player could read: they belong to a machine's own settings.
SECRETS = {"settings/DebugPanelSettings.json": ("password",)}


def jobs(assets):
    for path in sorted(assets.rglob("*")):
        if path.parent == assets / "levels":
            continue
        if path.is_file() and path.suffix not in NOT_SHIPPED and not path.name.startswith("."):
            name = path.relative_to(assets).as_posix()
            if name in SECRETS:
                yield Job(name, copy_without_secrets, (path,), code=("copies.py",))
            else:
                yield Job(name, copy, (path,))

    font = f"fonts/{FONT.name}"
    if not (assets / font).is_file():
        if not FONT.is_file():
            raise BakeError(f"{FONT} is missing: install fonts-quicksand")
        yield Job(font, copy, (FONT,))


def copy(name, path):
    if path.suffix == ".json":
        read_json(path)
    return {name: path.read_bytes()}


def copy_without_secrets(name, path):
    settings = read_json(path)
    found = [field for field in SECRETS[name] if isinstance(settings, dict) and field in settings]
    if not found:
        return {name: path.read_bytes()}
    print(f"bake: {path}: {', '.join(found)} left out; see docs/debugging.md", file=sys.stderr)
    kept = {field: value for field, value in settings.items() if field not in found}
    return {name: json.dumps(kept, indent=2).encode() + b"\n"}


def read_json(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError) as error:
        raise BakeError(f"{path}: {error}") from None
