"""Why the compiled core would not load, in words that say what to do.

The core is one extension module, ``_core``, compiled for one CPython: its
file name carries that interpreter's tag (``_core.cpython-311-x86_64-linux-gnu.so``)
and another version of Python does not even look at it. Python then reports
only that ``_core`` cannot be imported from a partially initialised package,
blaming a circular import. The file that is there tells the real story.
"""

from __future__ import annotations

import pathlib
import re
import sys


def built_for(folder: pathlib.Path) -> list[str]:
    """The CPython versions ("3.11") that the _core files in folder were
    built for, from the tags in their file names."""
    versions = []
    for path in sorted(folder.glob("_core.cpython-3*")):
        tag = re.match(r"_core\.cpython-3(\d+)", path.name)
        if tag:
            versions.append(f"3.{int(tag.group(1))}")
    return versions


def explain(error: ImportError, folder: str) -> ImportError:
    """The error to raise for a failed ``from . import _core``: the given
    one, unless the folder holds a core for another CPython and none for
    this one (a core for this one failed for a reason of its own)."""
    versions = built_for(pathlib.Path(folder))
    this = f"{sys.version_info.major}.{sys.version_info.minor}"
    if not versions or this in versions:
        return error
    return ImportError(
        f"built for CPython {', '.join(versions)}, this is {this}: build it again with that interpreter",
        name="dravelin._core",
        path=folder,
    )
