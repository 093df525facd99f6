#!/usr/bin/env python3
"""cmake/PlatformChecks.cmake: what each configuration of a small project
that includes it concludes.

    test_platform_checks.py CMAKE GENERATOR CXX_COMPILER

A static link can not bind glibc's versioned exponential (a bare undefined
reference at link time if it were taken), so it must fall back; the two
options switch both features off; and on glibc's x86-64, where both are
there, a plain build must take both, or the loops lose their speed unseen.
"""

import os
import platform
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODULE = os.path.join(ROOT, "cmake", "PlatformChecks.cmake")

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(PlatformProbe LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
include("{module}")
message(STATUS "probe: exp=${{DRAVELIN_HAVE_GLIBC_EXP}} clones=${{DRAVELIN_HAVE_TARGET_CLONES}}")
"""


def glibc_x86_64():
    return platform.machine() == "x86_64" and platform.libc_ver()[0] == "glibc"


# (name, extra cmake arguments, expected exp, expected clones); None: either.
CASES = [
    ("static link", ["-DCMAKE_EXE_LINKER_FLAGS=-static"], False, None),
    ("both switched off", ["-DDRAVELIN_GLIBC_EXP=OFF", "-DDRAVELIN_TARGET_CLONES=OFF"], False, False),
    ("exponential switched off", ["-DDRAVELIN_GLIBC_EXP=OFF"], False, True if glibc_x86_64() else None),
    ("plain build", [], True if glibc_x86_64() else None, True if glibc_x86_64() else None),
]


def truth(text):
    return text.upper() in ("1", "ON", "TRUE", "YES")


def configure(cmake, generator, compiler, extra):
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "src")
        os.mkdir(source)
        with open(os.path.join(source, "CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write(PROJECT.format(module=MODULE.replace("\\", "/")))
        done = subprocess.run([cmake, "-S", source, "-B", os.path.join(work, "build"), "-G", generator,
                               "-DCMAKE_CXX_COMPILER=" + compiler] + extra,
                              capture_output=True, text=True, check=False)
    found = re.search(r"probe: exp=(\S*) clones=(\S*)", done.stdout)
    if done.returncode != 0 or not found:
        return None, done.stdout + done.stderr
    return (truth(found.group(1)), truth(found.group(2))), done.stdout


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    cmake, generator, compiler = sys.argv[1:]
    failures = 0
    for name, extra, want_exp, want_clones in CASES:
        got, log = configure(cmake, generator, compiler, extra)
        if got is None:
            print(f"FAIL  {name}: the project did not configure\n{log}")
            failures += 1
            continue
        exp, clones = got
        wrong = []
        if want_exp is not None and exp != want_exp:
            wrong.append(f"the glibc exponential {'taken' if exp else 'not taken'}")
        if want_clones is not None and clones != want_clones:
            wrong.append(f"the wide loops {'cloned' if clones else 'not cloned'}")
        if wrong:
            print(f"FAIL  {name}: {', '.join(wrong)}\n{log}")
            failures += 1
        else:
            print(f"ok    {name}: exponential {'glibc' if exp else 'std::exp'}, "
                  f"loops {'cloned' if clones else 'plain'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
