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


@pytest.fixture(scope="session")
def calc() -> Calc:
    return Calc(_calc_path())
