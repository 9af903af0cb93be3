"""One unit of baking, named by a hash of everything that its result depends on."""

import hashlib
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Job:
    """`make(name, *inputs)` returns {path under the output folder: bytes} and reads no other file."""

    name: str
    make: Callable[..., dict[str, bytes]]
    inputs: tuple[Path, ...]
    code: tuple[str, ...] = ()  # Patterns, under tools/baking, of the modules that shape the result.

    def key(self):
        digest = hashlib.sha256(self.name.encode())
        code = [path for pattern in self.code for path in _modules(pattern)]
        for path in (*self.inputs, *code):
            digest.update(_hash_of(path))
        return digest.hexdigest()[:32]

    def run(self):
        return self.make(self.name, *self.inputs)


@cache
def _modules(pattern):
    return sorted(Path(__file__).parent.glob(pattern))


@cache
def _hash_of(path):
    return hashlib.sha256(path.read_bytes()).digest()
