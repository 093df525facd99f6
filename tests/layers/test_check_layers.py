#!/usr/bin/env python3
"""scripts/check-layers: passes on this tree, and fails on each planted fault.

Each fault is planted in a copy of src/, python/src/ and docs/: an include
that points up, one that points sideways (also by a path from the including
file), a Qt header in the core or the Python module, and a table of layers in
docs/architecture.md that is not the check's own.
"""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-layers")

FAULTS = [
    # (file to plant in, line planted, what the report must name)
    ("core/numeric/CY.cpp", '#include "ui/common/Twips.h"\n', "core/numeric includes \"ui/common/Twips.h\""),
    ("core/hull/LoadSequence.cpp", '#include "cli/Calculation.h"\n', "from cli"),
    ("ui/charts/PointChart.cpp", '#include "ui/results/ResultsWindow.h"\n', "from ui/results"),
    ("ui/results/ResultsWindow.cpp", '#include "ui/main/PressController.h"\n', "from ui/main"),
    ("ui/check/DesignCheckWindow.cpp", '#include "ui/study/DesignStudyWindow.h"\n', "from ui/study"),
    # The command line links no Qt: only its locale lookup may, and nothing
    # of the command line leans on it.
    ("cli/CalcCommand.cpp", '#include "cli/locale/LocaleSeparators.h"\n', "from cli/locale"),
    ("cli/CalcCommand.cpp", '#include "ui/common/RegionalNumbers.h"\n', "from ui/common"),
    ("core/sea/WaveSpectrum.cpp", "#include <QString>\n", "the core includes Qt's <QString>"),
    # The report's words stay in the core, and its pages need no results window.
    ("core/report/DesignReport.cpp", '#include "ui/common/CopiedTable.h"\n',
     "core/report includes \"ui/common/CopiedTable.h\""),
    ("ui/report/ReportPages.cpp", '#include "ui/results/ResultsWindowLayout.h"\n', "from ui/results"),
    # A path from the including file reaches the same folders as one from src/.
    ("core/numeric/CY.cpp", '#include "../../ui/common/Twips.h"\n', "from ui/common"),
]
# The Python module stands on the core alone. Its files are named as they are
# found, so that the faults stay planted however the module's source is split.
PYTHON_FAULTS = [
    ('#include "ui/common/Twips.h"\n', "python/src includes \"ui/common/Twips.h\" from ui/common"),
    ('#include "cli/CalcCommand.h"\n', "from cli"),
    ("#include <QString>\n", "python/src includes Qt's <QString>"),
]


def run(root):
    return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True, check=False)


def copy_tree(scratch):
    for part in ("src", os.path.join("python", "src"), "docs"):
        shutil.copytree(os.path.join(ROOT, part), os.path.join(scratch, part))


def planted(line, target, edit=None):
    """The check's result on a copy of the tree with line planted at the top of target."""
    with tempfile.TemporaryDirectory() as scratch:
        copy_tree(scratch)
        path = os.path.join(scratch, target)
        with open(path, encoding="utf-8") as text:
            content = text.read()
        with open(path, "w", encoding="utf-8") as text:
            text.write(edit(content) if edit else line + content)
        return run(scratch)


def main():
    failures = 0
    cases = 0
    clean = run(ROOT)
    cases += 1
    if clean.returncode != 0:
        print("FAIL: the tree itself does not pass:\n" + clean.stdout)
        failures += 1
    python_src = os.path.join(ROOT, "python", "src")
    python_file = next(name for name in sorted(os.listdir(python_src)) if name.endswith(".cpp"))
    planted_faults = [(os.path.join("src", target), line, named) for target, line, named in FAULTS]
    planted_faults += [(os.path.join("python", "src", python_file), line, named) for line, named in PYTHON_FAULTS]
    for target, line, named in planted_faults:
        cases += 1
        result = planted(line, target)
        shown = target.replace(os.sep, "/")
        if result.returncode != 1 or named not in result.stdout or shown not in result.stdout:
            print(f"FAIL: planting {line.strip()} in {shown} gave {result.returncode}:\n{result.stdout}")
            failures += 1
    # A row of the docs' table that the check does not hold.
    cases += 1
    docs = os.path.join("docs", "architecture.md")
    result = planted(None, docs, edit=lambda text: text.replace("| core/sea | core/numeric |",
                                                               "| core/sea | core/numeric, core/hull |"))
    if result.returncode != 1 or "docs/architecture.md: its table of layers differs" not in result.stdout:
        print(f"FAIL: a changed row of the docs' table gave {result.returncode}:\n{result.stdout}")
        failures += 1
    print(f"{cases - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
