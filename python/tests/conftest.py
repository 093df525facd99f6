import csv
import io
import json
import os
import pathlib
import subprocess

import pytest

_ROOT = pathlib.Path(__file__).resolve().parents[2]


def _calc_path() -> str:
    path = os.environ.get("DRAVELIN_CALC")
    if path:
        return path
    built = _ROOT / "build" / "ci" / "src" / "apps" / "dravelin-calc"
    if built.exists():
        return str(built)
    pytest.skip("no dravelin-calc: set DRAVELIN_CALC")


class Calc:
    """dravelin-calc, run as a script would run it."""

    def __init__(self, path: str):
        self.path = path

    def run(self, *arguments: str) -> subprocess.CompletedProcess:
        return subprocess.run([self.path, *arguments], capture_output=True, text=True, encoding="utf-8")

    def json(self, capacity: str, payload: str, hs: str, variant: int, *extra: str) -> dict:
        done = self.run("--capacity", capacity, "--payload", payload, "--hs", hs, "--variant", str(variant), "--json",
                        *extra)
        assert done.returncode in (0, 1), done.stderr
        return json.loads(done.stdout)

    def csv(self, capacity: str, payload: str, hs: str, variant: int, *extra: str) -> list[list[str]]:
        done = self.run("--capacity", capacity, "--payload", payload, "--hs", hs, "--variant", str(variant), *extra)
        assert done.returncode == 0, done.stderr
        delimiter = ";" if "--locale" in extra and extra[extra.index("--locale") + 1] == "de_DE" else ","
        return list(csv.reader(io.StringIO(done.stdout, newline=""), delimiter=delimiter))


def csv_cells(frame, header: list[str]) -> list[list[str]]:
    """The CSV's cells of a study made with texts=True: each number's and
    yes/no's text from its "<name>_text" column, an error column's text as
    it stands (empty where it is None)."""
    columns = [name + "_text" if name + "_text" in frame else name for name in header]
    return [["" if cell is None else cell for cell in row] for row in frame[columns].itertuples(index=False)]


@pytest.fixture(scope="session")
def calc() -> Calc:
    return Calc(_calc_path())
