"""Faults in the sources, worded for whoever has to mend them."""


class BakeError(Exception):
    """The message names the file and, where there is one, the field."""
