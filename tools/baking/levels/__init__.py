"""Bakes a drawing of a toy and the description of its level. docs/levels.md has the format."""
