"""Checked access to a JSON object. Every refusal names the file and the field."""

from ..errors import BakeError

REQUIRED = object()


class Fields:
    def __init__(self, values, path, prefix=""):
        self._values, self._path, self._prefix = values, path, prefix
        if not isinstance(values, dict):
            raise BakeError(f"{path}: {prefix.rstrip('.') or 'the file'}: must be an object")

    def __iter__(self):
        return iter(self._values)

    def fault(self, key, message):
        return BakeError(f"{self._path}: {self._prefix}{key}: {message}")

    def allow(self, *keys):
        for key in self._values:
            if key not in keys:
                raise self.fault(key, f"is unknown; expected one of {', '.join(keys)}")
        return self

    def object(self, key):
        return Fields(self._values.get(key, {}), self._path, f"{self._prefix}{key}.")

    def number(self, key, low, high, default=REQUIRED):
        def valid(value):
            return is_number(value) and low <= value <= high

        return self.get(key, valid, f"a number from {low} to {high}", default)

    def flag(self, key):
        return self.get(key, lambda value: isinstance(value, bool), "true or false", False)

    def choice(self, key, options, default=REQUIRED):
        options = list(options)
        return self.get(key, options.__contains__, f"one of {', '.join(map(str, options))}", default)

    def point(self, key, default=REQUIRED):
        return self.get(key, is_point, "[x, y]", default)

    def place(self, key, parts):
        """(part, point) from ["part", x, y]."""

        def valid(value):
            return isinstance(value, list) and is_point(value[1:]) and value[0] in list(parts)

        part, *point = self.get(key, valid, f'["part", x, y] with a part out of {", ".join(parts)}')
        return part, point

    def list(self, key, valid, what, least=0, default=REQUIRED):
        def all_valid(value):
            return isinstance(value, list) and len(value) >= least and all(map(valid, value))

        return self.get(key, all_valid, f"a list of {what}", default)

    def get(self, key, valid, what, default=REQUIRED):
        if key not in self._values and default is not REQUIRED:
            return default
        if key not in self._values or not valid(self._values[key]):
            raise self.fault(key, f"must be {what}")
        return self._values[key]


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def is_point(value):
    return isinstance(value, list) and len(value) == 2 and all(map(is_number, value))


def is_text(value):
    return isinstance(value, str)
