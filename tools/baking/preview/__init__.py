"""Judges and draws a baked level for tools/preview_level.py."""
