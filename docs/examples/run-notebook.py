"""Runs a notebook from top to bottom with nbclient, in its own folder, and
fails on the first cell that raises.

    python3 docs/examples/run-notebook.py docs/examples/capacity-study.ipynb [FIGURES]

The kernel is Jupyter's "python3", Debian's /usr/bin/python3 where
python3-ipykernel is installed; it inherits this process's environment
(PYTHONPATH finds a built dravelin). With FIGURES, the notebook also writes
its plots there as PNG files. The notebook file itself is left unchanged.

The kernel talks to this process over Unix sockets in a private folder, not
TCP ports: a port that jupyter_client found free can be taken by another
program (a test run beside this one, a Dask scheduler) before the kernel
binds it, and the kernel then dies before its first reply.
"""

import os
import pathlib
import sys
import tempfile

import nbclient
import nbformat
from traitlets.config import Config


def main() -> int:
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    notebook = pathlib.Path(sys.argv[1]).resolve()
    if len(sys.argv) == 3:
        os.environ["DRAVELIN_NOTEBOOK_FIGURES"] = str(pathlib.Path(sys.argv[2]).resolve())
    os.environ.setdefault("MPLBACKEND", "Agg")
    # The kernel starts in the notebook's folder: a relative PYTHONPATH
    # given here means this folder.
    if os.environ.get("PYTHONPATH"):
        os.environ["PYTHONPATH"] = os.pathsep.join(
            str(pathlib.Path(entry).resolve()) if entry else entry for entry in os.environ["PYTHONPATH"].split(os.pathsep))
    document = nbformat.read(notebook, as_version=4)
    with tempfile.TemporaryDirectory(prefix="dravelin-kernel-") as sockets:
        # Connection files go there too, not into the user's runtime folder.
        os.environ["JUPYTER_RUNTIME_DIR"] = sockets
        config = Config()
        config.KernelManager.transport = "ipc"
        config.KernelManager.ip = os.path.join(sockets, "kernel")
        client = nbclient.NotebookClient(document, kernel_name="python3", timeout=600, config=config,
                                         resources={"metadata": {"path": str(notebook.parent)}})
        try:
            client.execute()
        except nbclient.exceptions.CellExecutionError as error:
            print(f"{notebook.name}: {error}", file=sys.stderr)
            return 1
    print(f"{notebook.name}: {len(document.cells)} cells run")
    return 0


if __name__ == "__main__":
    sys.exit(main())
