#!/usr/bin/python3
"""Runs clang-tidy with .clang-tidy over src/: tools/tidy.py [--preset P] [--jobs N] [FILE...]

It reads the compile database that CMake writes for the preset, configuring the preset if need be,
and rewrites it for clang: GCC's precompiled headers become their plain-text headers, and the
warning flags that only GCC knows are dropped. Exits non-zero on any finding.
"""
import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CLANG_TIDY = "clang-tidy"
GCC_ONLY = {"-Winvalid-pch", "-Wno-restrict", "-Wno-maybe-uninitialized", "-Wno-stringop-overflow",
            "-Wno-stringop-overread"}


def clang_database(preset, folder):
    """Writes the preset's compile database, rewritten for clang, into folder; returns its files."""
    database = ROOT / "build" / preset / "compile_commands.json"
    if not database.exists():
        subprocess.run(["cmake", "--preset", preset], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
    folder.mkdir(parents=True, exist_ok=True)
    entries = []
    for entry in json.loads(database.read_text()):
        file = Path(entry["file"])
        if not file.is_relative_to(ROOT / "src"):
            continue
        arguments, words = [], iter(shlex.split(entry["command"]))
        for word in words:
            if word == "-include":
                header = Path(next(words))
                if header.name == "cmake_pch.hxx":
                    # Clang would take the .gch beside the header for one of its own, and fail.
                    copy = folder / header.parent.name / header.name
                    copy.parent.mkdir(exist_ok=True)
                    shutil.copyfile(header, copy)
                    header = copy
                arguments += [word, str(header)]
            elif word not in GCC_ONLY:
                arguments.append(word)
        entries.append({"directory": entry["directory"], "file": str(file), "arguments": arguments})
    (folder / "compile_commands.json").write_text(json.dumps(entries, indent=1))
    return sorted(entry["file"] for entry in entries)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preset", default="release")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    parser.add_argument("files", nargs="*", type=Path)
    args = parser.parse_args()

    folder = ROOT / "build" / args.preset / "tidy"
    files = clang_database(args.preset, folder)
    if args.files:
        wanted = {str(file.resolve()) for file in args.files}
        files = [file for file in files if file in wanted]

    def check(file):
        run = subprocess.run([CLANG_TIDY, "--quiet", "-p", str(folder), file],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return run.returncode, run.stdout

    start, failed = time.monotonic(), 0
    with ThreadPoolExecutor(args.jobs) as pool:
        for code, output in pool.map(check, files):
            lines = [line for line in output.splitlines() if "warnings generated" not in line]
            if code or lines:
                failed += 1
                print("\n".join(lines), flush=True)
    print(f"clang-tidy: {len(files)} files, {failed} with findings, "
          f"{time.monotonic() - start:.0f} s", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
