"""Reading and rendering drawings."""

import io
import subprocess
import xml.etree.ElementTree as ET

from PIL import Image

from .errors import BakeError

NAMESPACE = "http://www.w3.org/2000/svg"


def load(path):
    """The drawing's root, with plain tag names and plain `href`s."""
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise BakeError(f"{path}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{NAMESPACE}}}")
        link = element.attrib.pop("{http://www.w3.org/1999/xlink}href", None)
        if link is not None:
            element.set("href", link)
    return root


def add_kit(root, kit):
    """Puts the kit's definitions and styles first; the drawing's own ids and rules win."""
    own_ids = {element.get("id") for element in root.iter()}
    for element in kit.iter():
        if element.get("id") and element.get("id") in own_ids:
            del element.attrib["id"]
    definitions = ET.Element("defs")
    definitions.extend(kit)
    root.insert(0, definitions)


def numbers(element, attribute, count, source):
    """The attribute as `count` numbers, or None when it is absent."""
    text = element.get(attribute)
    if text is None:
        return None
    try:
        values = [float(word.removesuffix("px")) for word in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f'{source}: {attribute}="{text}" must be {count} number(s)')
    return values


def render(root, width, height, source):
    """An RGBA picture with straight alpha."""
    root.set("xmlns", NAMESPACE)
    command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
    try:
        done = subprocess.run(command, input=ET.tostring(root), capture_output=True)
    except FileNotFoundError:
        raise BakeError("rsvg-convert is missing: install librsvg2-bin") from None
    if done.returncode != 0:
        raise BakeError(f"{source}: {done.stderr.decode(errors='replace').strip()}")
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")
