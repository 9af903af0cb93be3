"""Finished jobs, shared by every checkout of the user. An entry appears whole or not at all."""

import os
import tempfile
import time
import zipfile
from pathlib import Path

UNUSED_SECONDS = 30 * 24 * 3600


class Cache:
    def __init__(self, fallback):
        """Uses the folder `fallback` when the user's cache folder cannot be written."""
        home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
        self.folder = Path(home) / "brova"
        try:
            self.folder.mkdir(parents=True, exist_ok=True)
            tempfile.TemporaryFile(dir=self.folder).close()
        except OSError:
            self.folder = fallback
            self.folder.mkdir(parents=True, exist_ok=True)

    def load(self, key):
        """The job's files, or None when they are missing or damaged."""
        entry = self.folder / f"{key}.zip"
        try:
            with zipfile.ZipFile(entry) as archive:
                files = {name: archive.read(name) for name in archive.namelist()}
            entry.touch()
            return files
        except (OSError, zipfile.BadZipFile):
            return None

    def store(self, key, files):
        with tempfile.NamedTemporaryFile(dir=self.folder, suffix=".part", delete=False) as partial:
            with zipfile.ZipFile(partial, "w") as archive:
                for name, data in files.items():
                    archive.writestr(name, data)
        os.replace(partial.name, self.folder / f"{key}.zip")

    def drop_unused(self):
        for entry in (*self.folder.glob("*.zip"), *self.folder.glob("*.part")):
            try:
                if time.time() - entry.stat().st_mtime > UNUSED_SECONDS:
                    entry.unlink()
            except FileNotFoundError:
                pass  # Another bake took it first.
