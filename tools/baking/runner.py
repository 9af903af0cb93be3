"""Runs the jobs that are out of date, side by side."""

from concurrent.futures import ProcessPoolExecutor

from .cache import Cache
from .errors import BakeError
from .output import Output


def bake(jobs, folder):
    """Brings `folder` up to date and returns how many files changed.

    A faulty source does not stop the others; all faults are raised together at the end.
    """
    with Output(folder) as output:
        cache = Cache(fallback=folder.with_name(f"{folder.name}-cache"))
        output.keep_only(job.name for job in jobs)

        pending = []
        for job in jobs:
            if output.is_current(job.name, job.key()):
                continue
            files = cache.load(job.key()) if job.code else None
            if files is None:
                pending.append(job)
            else:
                output.put(job.name, job.key(), files)

        faults = _run(pending, cache, output) if pending else []
        if faults:
            raise BakeError("\n".join(faults))
        return output.changed


def _run(jobs, cache, output):
    faults = []
    with ProcessPoolExecutor() as pool:
        for job, future in [(job, pool.submit(job.run)) for job in jobs]:
            try:
                files = future.result()
            except BakeError as error:
                faults.append(str(error))
                continue
            if job.code:  # A plain copy is not worth keeping.
                cache.store(job.key(), files)
            output.put(job.name, job.key(), files)
    cache.drop_unused()
    return faults
