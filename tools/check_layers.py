"""Fails when an include points up the layers, or reaches a library that its folder must not see."""

import re
import sys
from pathlib import Path

LAYERS = [
    {"engine"},
    {"platform"},
    {"toolkit"},
    {"sewing", "game", "rewards", "services", "debug"},
    {"content"},
    {"app"},
]
HEIGHT = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}

# The start of a library's header names, and the one folder that may include them: the libraries
# that a layer's CMake target keeps private.
LIBRARIES = {
    "SDL": "engine/",
    "GLES3/": "engine/render/",
    "box2d/": "engine/physics/",
    "ft2build": "engine/",
    "nlohmann/": "engine/",
    "stb/": "engine/",
    "webp/": "engine/",
    "curl/": "platform/",
    "CLI/": "app/",
}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')


def fault(source, header, quoted):
    """What is wrong with `source` including `header`, both written from src/; else None."""
    own, other = source.split("/")[0], header.split("/")[0]
    if own not in HEIGHT:
        return f"{own}/ is in no layer"
    if quoted and (other not in HEIGHT or ".." in header):
        return f"{header} is not written from src/"
    if HEIGHT.get(other, 0) > HEIGHT[own]:
        return f"{own}/ lies below {other}/ and may not include {header}"
    for prefix, folder in LIBRARIES.items():
        if header.startswith(prefix) and not source.startswith(folder):
            return f"only {folder} may include {header}"
    return None


def faults(root):
    for file in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = file.relative_to(root).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (problem := fault(source, include[2], include[1] == '"')):
                yield f"{file}:{number}: {problem}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
