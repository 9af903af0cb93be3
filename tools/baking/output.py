"""The output folder, and its record of which job wrote which file."""

import fcntl
import json
import os


class Output:
    """A context manager that locks the folder. It only ever removes files that it wrote."""

    def __init__(self, folder):
        self.folder = folder
        self.changed = 0
        self._record_path = folder / ".baked.json"

    def __enter__(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        self._lock = os.open(self.folder, os.O_RDONLY)
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            self._record = json.loads(self._record_path.read_text())
        except (OSError, ValueError):
            self._record = {}
        return self

    def __exit__(self, *_):
        _write_whole(self._record_path, json.dumps(self._record).encode())
        os.close(self._lock)

    def is_current(self, name, key):
        entry = self._record.get(name)
        if not entry or entry["key"] != key:
            return False
        return all((self.folder / path).is_file() for path in entry["files"])

    def put(self, name, key, files):
        for path, data in files.items():
            _write_whole(self.folder / path, data)
            self.changed += 1
        earlier = self._record.get(name, {}).get("files", [])
        self._record[name] = {"key": key, "files": sorted(files)}
        self._remove(set(earlier) - set(files))

    def keep_only(self, names):
        for name in set(self._record) - set(names):
            self._remove(self._record.pop(name)["files"])

    def _remove(self, paths):
        for path in paths:
            file = self.folder / path
            file.unlink(missing_ok=True)
            self.changed += 1
            for parent in file.parents:
                if parent == self.folder or not parent.is_dir() or any(parent.iterdir()):
                    break
                parent.rmdir()


def _write_whole(path, data):
    """A running game never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.part")
    partial.write_bytes(data)
    partial.replace(path)
