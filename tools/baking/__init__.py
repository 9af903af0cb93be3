"""The steps of tools/bake.py. Each kind of source has a module that lists its jobs."""
