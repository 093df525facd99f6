"""A study of capacity for the three arrangements, as a notebook would run it.

    PYTHONPATH=build/ci/python python3 python/examples/capacity_study.py docs/screenshots/python-study.png
"""

import sys

import matplotlib

matplotlib.use("Agg")  # no display needed: the figure is written to a file
import matplotlib.pyplot as plt

import dravelin

# Every capacity from 500 to 3,000 thousand barrels in steps of 25, at a
# payload of 20,000 t in a sea of Hs 10 m, for each arrangement, with the
# design check (its loaded significant heave is one of the check columns).
table = dravelin.study(
    capacity=dravelin.Range(500, 3000, 25), payload=20000, hs=10, arrangement=(40, 50, 60), check=True
)

stopped = table[~table["ok"]]
print(f"{len(table)} designs, {len(stopped)} stopped")
print(table.groupby("arrangement")[["WS", "check_loaded_significant_heave"]].describe().T)

fig, (steel, heave) = plt.subplots(1, 2, figsize=(10, 4), constrained_layout=True)
for arrangement, rows in table.groupby("arrangement"):
    label = dravelin.ARRANGEMENTS[arrangement].split(" ", 2)[2]  # "40% Forward accommondation,..."
    steel.plot(rows["capacity"], rows["WS"] / 1000, label=label)
    heave.plot(rows["capacity"], rows["check_loaded_significant_heave"], label=label)
steel.set(xlabel="Oil storage capacity (1000 bbls)", ylabel="Steel weight (1000 t)", title="Steel weight")
heave.set(xlabel="Oil storage capacity (1000 bbls)", ylabel="Significant heave amplitude (m)",
          title="Loaded significant heave, Hs 10 m")
for axes in (steel, heave):
    axes.grid(True, alpha=0.3)
heave.legend(fontsize=8)
fig.savefig(sys.argv[1] if len(sys.argv) > 1 else "python-study.png", dpi=110)
