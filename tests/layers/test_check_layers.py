#!/usr/bin/env python3
"""scripts/check-layers: passes on this tree, and fails on each planted fault.

Each fault is planted in a copy of src/: an include that points up, one that
points sideways, and a Qt header in the core.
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
]


def run(root):
    return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True, check=False)


def main():
    failures = 0
    clean = run(ROOT)
    if clean.returncode != 0:
        print("FAIL: the tree itself does not pass:\n" + clean.stdout)
        failures += 1
    for target, line, named in FAULTS:
        with tempfile.TemporaryDirectory() as scratch:
            shutil.copytree(os.path.join(ROOT, "src"), os.path.join(scratch, "src"))
            path = os.path.join(scratch, "src", target)
            with open(path, encoding="utf-8") as text:
                content = text.read()
            with open(path, "w", encoding="utf-8") as text:
                text.write(line + content)
            result = run(scratch)
            if result.returncode != 1 or named not in result.stdout or target not in result.stdout:
                print(f"FAIL: planting {line.strip()} in {target} gave {result.returncode}:\n{result.stdout}")
                failures += 1
    print(f"{len(FAULTS) + 1 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
