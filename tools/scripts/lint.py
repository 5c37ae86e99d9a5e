#!/usr/bin/env python3
"""Checks formatting, the order of the layers and clang-tidy's findings. Needs an up-to-date build/."""

import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"


def sources(*folders):
    return sorted(path for folder in folders for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp"))


def check_format():
    files = sources("src", "tools", "tests", "bench")
    return subprocess.run(["clang-format", "--dry-run", "--Werror", *files]).returncode == 0


def check_layers():
    layers = re.search(r"set\(LAYERS (.*?)\)", (ROOT / "src/CMakeLists.txt").read_text(), re.DOTALL)[1].split()
    is_clean = True
    for rank, layer in enumerate(layers):
        for path in sources(f"src/{layer}"):
            for number, line in enumerate(path.read_text().splitlines(), 1):
                include = re.match(r'#include "([^/"]*)', line)
                if include and include[1] not in layers[: rank + 1]:
                    print(f"{path.relative_to(ROOT)}:{number}: {layer} may not include {include[1]}")
                    is_clean = False
    return is_clean


def tidy(unit):
    """Skips a file that has passed since it was last compiled; the build knows best which headers it reads."""
    compiled = Path(unit["directory"], re.search(r" -o (\S+)", unit["command"])[1])
    passed = compiled.with_suffix(".tidy")
    if passed.exists() and all(passed.stat().st_mtime > path.stat().st_mtime for path in (compiled, ROOT / ".clang-tidy")):
        return True

    result = subprocess.run(["clang-tidy", "--quiet", "-p", BUILD, unit["file"]], capture_output=True, text=True)
    if result.returncode == 0:
        passed.touch()
    else:
        print(result.stdout or result.stderr, end="", flush=True)
    return result.returncode == 0


def check_tidy():
    units = json.loads((BUILD / "compile_commands.json").read_text())
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        return all(list(pool.map(tidy, units)))


if __name__ == "__main__":
    failed = [check.__name__ for check in (check_format, check_layers, check_tidy) if not check()]
    sys.exit(f"Failed: {', '.join(failed)}" if failed else 0)
