"""Runs the jobs that are out of date and keeps the resource folder free of anything stale."""

import hashlib
import json
from pathlib import Path

from .job import SourceError

BAKER = Path(__file__).parent


def bake(content, folder, kinds=None):
    """`kinds` are modules of the kinds package; all of them by default."""
    folder.mkdir(parents=True, exist_ok=True)
    record_file = folder.with_name(folder.name + ".baked.json")
    record = _read_record(record_file)
    stamp = _digest(_listing(content, "*"), _listing(BAKER, "*.py"))
    if record["stamp"] == stamp and all(_is_whole(entry, folder) for entry in record["jobs"].values()):
        return

    record["stamp"] = None
    try:
        _run_jobs(_plan(content, kinds), record["jobs"], folder)
        _refuse_duplicates(record["jobs"])
        _remove_stale(record["jobs"], folder)
        record["stamp"] = stamp
    finally:
        record_file.write_text(json.dumps(record))


def _plan(content, kinds):
    # Imported late: a build with nothing to bake should not wait for NumPy.
    from .kinds import KINDS

    return [job for kind in kinds or KINDS for job in kind.plan(content)]


def _run_jobs(jobs, done, folder):
    from concurrent.futures import ProcessPoolExecutor

    version = _digest([path.read_bytes() for path in sorted(BAKER.rglob("*.py"))])
    keys = {job.name: _digest(version, job.arguments) for job in jobs}
    for name, entry in list(done.items()):
        if entry["key"] != keys.get(name) or not _is_whole(entry, folder):
            del done[name]
    with ProcessPoolExecutor() as pool:
        running = {job.name: pool.submit(_run, job, folder) for job in jobs if job.name not in done}
    for name, result in running.items():
        if not result.exception():
            done[name] = {"key": keys[name], "files": result.result()}
    for result in running.values():
        result.result()


def _run(job, folder):
    try:
        outputs = job.make(*job.arguments)
    except (ValueError, OSError) as error:
        raise SourceError(job.name, error) from error
    for name, data in outputs.items():
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return sorted(outputs)


def _refuse_duplicates(done):
    """The game finds files by bare name through its search paths, so one would hide the other."""
    makers = {}
    for job, entry in list(done.items()):
        for name in (Path(file).name for file in entry["files"]):
            if name in makers:
                # Either may have overwritten the other's file, so both must run again.
                done.pop(job)
                done.pop(makers[name], None)
                raise SourceError(job, f"{name} is also made by {makers[name]}")
            makers[name] = job


def _remove_stale(done, folder):
    wanted = {folder / file for entry in done.values() for file in entry["files"]}
    for path in sorted(folder.rglob("*"), reverse=True):
        if not path.is_dir():
            if path not in wanted:
                path.unlink()
        elif not any(path.iterdir()):
            path.rmdir()


def _read_record(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"stamp": None, "jobs": {}}


def _is_whole(entry, folder):
    return all((folder / file).exists() for file in entry["files"])


def _listing(folder, pattern):
    return [(str(path), path.stat().st_mtime_ns) for path in sorted(folder.rglob(pattern)) if path.is_file()]


def _digest(*values):
    return hashlib.sha1(repr(values).encode()).hexdigest()
