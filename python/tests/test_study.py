"""dravelin.study() against dravelin-calc's CSV, cell for cell."""

import gc
import math
import os
import signal
import sys
import threading
import time

import numpy as np
import pandas
import pytest

import dravelin
from conftest import csv_cells

# Studies as dravelin-calc writes them: (capacity, payload, hs) as its texts,
# the arrangement, and its extra options.
STUDIES = [
    ("1000:1200:50", "20000", "10", 40, ()),
    ("500", "900:1500:300", "2:12:2.5", 50, ()),
    ("1000:3000:1000", "35000", "14:15:0.5", 60, ("--check",)),
    ("1000,5:1001,5:0,5", "20.000", "10", 40, ("--locale", "de_DE", "--check")),
    # Wave heights of 0 m stop at the spectrum; a capacity of 0 in the load.
    ("0:1000:500", "900", "-1:1:1", 40, ("--check",)),
]


def _csv_columns(frame, header):
    return csv_cells(frame, header)


@pytest.mark.parametrize("capacity,payload,hs,variant,extra", STUDIES)
def test_study_agrees_with_the_csv(calc, capacity, payload, hs, variant, extra):
    rows = calc.csv(capacity, payload, hs, variant, *extra)
    header, body = rows[0], rows[1:]
    locale = "de_DE" if "--locale" in extra else None
    frame = dravelin.study(
        capacity, payload, hs, arrangement=variant, check="--check" in extra, locale=locale, texts=True
    )

    assert isinstance(frame, pandas.DataFrame)
    assert list(frame.columns[: 1 + len(header)]) == ["arrangement", *header]
    assert (frame["arrangement"] == variant).all()
    assert _csv_columns(frame, header) == body
    decimal = "," if locale else "."
    group = "." if locale else ","
    for column in header:
        if column + "_text" not in frame or dravelin.FIELDS[column]["kind"] != "number":
            continue
        for text, value in zip(frame[column + "_text"], frame[column]):
            if text == "":
                assert math.isnan(value)
            elif column.startswith("check_"):
                # The check's double, which the cell rounds to its decimals.
                shown = text.replace(decimal, ".")
                decimals = len(shown.split(".")[1]) if "." in shown else 0
                assert abs(value - float(shown)) <= 0.5 * 10**-decimals * (1 + 1e-9), column
            else:
                assert value == float(text.replace(group, "").replace(decimal, "."))


def test_a_stopped_design_is_a_row_with_its_error():
    frame = dravelin.study(1000, 900, [10, 0], arrangement=40)
    stopped = frame.iloc[1]
    assert stopped["error_kind"] == "division by zero"
    assert stopped["error_at"] == "the spectrum at point 1"
    assert math.isnan(stopped["WS"])
    assert stopped["hs"] == 0.0
    assert frame["error_kind"].isna().tolist() == [True, False]
    assert frame["ok"].tolist() == [True, False]


def test_numbers_ranges_and_lists_give_the_same_designs():
    by_text = dravelin.study("1000:1100:50", 900, 10, arrangement=50)
    with pytest.warns(DeprecationWarning):
        by_triple = dravelin.study((1000, 1100, 50), 900, 10, arrangement=50)
    by_range_of_the_package = dravelin.study(dravelin.Range(1000, 1100, 50), 900, 10, arrangement=50)
    by_range = dravelin.study(range(1000, 1101, 50), 900, 10, arrangement=50)
    by_list = dravelin.study([1000, 1050.0, "1100"], 900, 10, arrangement=50)
    by_array = dravelin.study(np.array([1000, 1050, 1100]), 900, 10, arrangement=50)
    for other in (by_triple, by_range_of_the_package, by_range, by_list, by_array):
        pandas.testing.assert_frame_equal(other, by_text)


def test_exact_decimal_steps():
    frame = dravelin.study(dravelin.Range(0.1, 0.5, 0.1), 900, 10, arrangement=40, texts=True)
    assert frame["capacity_text"].tolist() == ["0.1", "0.2", "0.3", "0.4", "0.5"]
    assert frame["capacity"].tolist() == [0.1, 0.2, 0.3, 0.4, 0.5]


def test_all_three_arrangements_in_one_table(calc):
    frame = dravelin.study("1000:1100:100", 20000, 10, texts=True)
    assert frame["arrangement"].tolist() == [40, 40, 50, 50, 60, 60]
    for variant in (40, 50, 60):
        rows = calc.csv("1000:1100:100", "20000", "10", variant)
        header, body = rows[0], rows[1:]
        part = frame[frame["arrangement"] == variant]
        assert _csv_columns(part, header) == body
        for other in {40, 50, 60} - {variant}:
            assert (part[f"CN{other}_text"] == "").all() and part[f"CN{other}"].isna().all()
    assert list(frame.columns[:7]) == ["arrangement", "capacity", "payload", "hs", "CN40", "CN50", "CN60"]


RANGE_PROBLEMS = [
    ("1000:900:10", "--capacity 1000:900:10: STEP must be negative"),
    ("1000:1100:0", "STEP must not be 0"),
    ("1000:1100", "takes one number or FROM:TO:STEP"),
    ("1000:1100:x", 'STEP "x" is not a number'),
    ("1000:1100:0.00001", "decimals"),
]


@pytest.mark.parametrize("capacity,message", RANGE_PROBLEMS)
def test_range_problems_are_worded_as_calc_words_them(calc, capacity, message):
    done = calc.run("--capacity", capacity, "--payload", "900", "--hs", "10", "--variant", "40")
    assert done.returncode == 2
    first_line = done.stderr.splitlines()[0].removeprefix("dravelin-calc: ")
    with pytest.raises(ValueError) as raised:
        dravelin.study(capacity, 900, 10, arrangement=40)
    assert str(raised.value) == first_line
    assert message.split(": ")[-1].split(" ")[0] in str(raised.value)


def test_not_a_number_in_a_study():
    with pytest.raises(dravelin.InputError) as raised:
        dravelin.study("1000:abc:1", 900, 10)
    assert raised.value.input == "capacity"
    with pytest.raises(dravelin.InputError) as raised:
        dravelin.study(1000, 900, [10, "x"])
    assert raised.value.input == "hs" and "Wave amplitude (Hs)" in str(raised.value)
    with pytest.raises(dravelin.InputError):
        dravelin.study(1000, [900, float("nan")], 10)


# The numeric test runs in the main window's order over the inputs, a list
# of values in its place among them, and a range's STEP is read only once
# every number reads.
@pytest.mark.parametrize(
    "capacity,payload,hs,name",
    [
        ([1000, "x"], "y", 10, "capacity"),
        (1000, "y", [10, "x"], "payload"),
        ("x", [900, "y"], 10, "capacity"),
        ("1000:1100:0", [900, "y"], 10, "payload"),
        ([1000, "x"], 900, "1:2:x", "capacity"),
    ],
)
def test_the_first_input_that_is_no_number_is_named(capacity, payload, hs, name):
    with pytest.raises(dravelin.InputError) as raised:
        dravelin.study(capacity, payload, hs, arrangement=40)
    assert raised.value.input == name


def test_a_study_too_large_is_worded_as_calc_words_it(calc):
    done = calc.run("--capacity", "1:100000:1", "--payload", "1:1000:1", "--hs", "10", "--variant", "40")
    assert done.returncode == 2
    first_line = done.stderr.splitlines()[0].removeprefix("dravelin-calc: ")
    for payload in ("1:1000:1", list(range(1, 1001))):
        with pytest.raises(ValueError) as raised:
            dravelin.study("1:100000:1", payload, 10, arrangement=40)
        assert str(raised.value) == first_line


def test_bad_options():
    with pytest.raises(ValueError, match="no values"):
        dravelin.study([], 900, 10)
    with pytest.raises(ValueError, match="threads"):
        dravelin.study(1000, 900, 10, threads=0)
    with pytest.raises(ValueError, match="damping"):
        dravelin.study(1000, 900, 10, check=True, damping=1)
    with pytest.raises(ValueError, match="at most 10000000"):
        dravelin.study("1:100000:1", "1:1000:1", 10)


def test_the_thread_count_changes_nothing():
    one = dravelin.study("1000:2000:7", "900:1000:50", 10, check=True, threads=1)
    many = dravelin.study("1000:2000:7", "900:1000:50", 10, check=True, threads=7)
    pandas.testing.assert_frame_equal(one, many)


def test_without_pandas_a_dict_of_numpy_arrays():
    table = dravelin.study("1000:1010:5", 900, 10, arrangement=40, frame=False)
    assert isinstance(table, dict)
    assert table["capacity"].dtype == np.float64 and table["capacity"].tolist() == [1000.0, 1005.0, 1010.0]
    assert table["WS"].dtype == np.float64 and table["WS"].shape == (3,)
    assert table["error_kind"].tolist() == [None, None, None]
    assert table["ok"].tolist() == [True, True, True]
    assert table["arrangement"].tolist() == [40, 40, 40]


def test_a_study_gives_back_every_reference_it_takes():
    # The text cells are written into arrays numpy made empty; a cell left
    # empty would read as None, a reference too many or too few would leak
    # the table's strings or free one still in use. A study stopped half way
    # leaves its unwritten cells behind as well.
    def stop(done, total):
        if done < total:
            raise RuntimeError("half way")

    def studies():
        table = dravelin.study("1000:5999:1", 900, 10, arrangement=40, threads=3, frame=False, texts=True)
        assert all(
            isinstance(cell, str) for name, column in table.items() if name.endswith("_text") for cell in column
        )
        assert all(cell is None for cell in table["error_kind"])
        # One payload string is shared by the 5,000 rows, each holding it once.
        assert 5000 <= sys.getrefcount(table["payload_text"][0]) <= 5010
        with pytest.raises(RuntimeError):
            dravelin.study("1000:5999:1", 900, 10, arrangement=40, threads=3, frame=False, texts=True, progress=stop)

    studies()
    gc.collect()
    none = sys.getrefcount(None)
    for _ in range(3):
        studies()
    gc.collect()
    # A fault in the cells would be off by a reference a row or more, 5,000
    # a study; the interpreter's own bookkeeping moves None's count by a few.
    assert abs(sys.getrefcount(None) - none) < 100


def test_progress_is_reported_up_to_the_whole_study():
    seen = []
    dravelin.study("1000:5999:1", 900, 10, arrangement=40, threads=3, progress=lambda done, total: seen.append(done))
    assert seen == sorted(seen) and seen[-1] == 5000


def test_ctrl_c_stops_a_study_and_the_module_goes_on():
    # The interrupt arrives while the study runs (at its first block), as a
    # Ctrl+C at the terminal would; the waiting thread sees it between blocks.
    def interrupt(done, total):
        if done < total:
            os.kill(os.getpid(), signal.SIGINT)

    with pytest.raises(KeyboardInterrupt):
        dravelin.study("1000:400999:1", 900, 10, arrangement=40, threads=2, progress=interrupt)
    assert dravelin.study(1000, 900, 10, arrangement=40)["WS"].tolist() == [dravelin.design(1000, 900, 10, arrangement=40).values["WS"]]


def test_ctrl_c_from_elsewhere_stops_a_study_that_reports_no_progress():
    # The interrupt comes from another thread once the study is under way,
    # not from a callback of the study's: the waiting thread looks for it
    # on its own.
    started = threading.Event()

    def interrupt():
        started.wait(60)
        os.kill(os.getpid(), signal.SIGINT)

    sender = threading.Thread(target=interrupt)
    sender.start()
    outran = False
    try:
        with pytest.raises(KeyboardInterrupt):
            dravelin.study("1000:4000999:1", 900, 10, arrangement=40, threads=2, progress=lambda done, total: started.set())
            # A study that outran the interrupt fails the test below; the
            # interrupt is taken here, so that it stops nothing else.
            outran = True
            while True:
                time.sleep(0.01)
    finally:
        started.set()
        sender.join()
    assert not outran, "the study ended before the interrupt reached it"
    assert dravelin.study(1000, 900, 10, arrangement=40)["WS"].tolist() == [dravelin.design(1000, 900, 10, arrangement=40).values["WS"]]


def test_an_error_in_progress_stops_the_study():
    def fail(done, total):
        raise RuntimeError("stop here")

    with pytest.raises(RuntimeError, match="stop here"):
        dravelin.study("1000:200999:1", 900, 10, arrangement=40, progress=fail)


@pytest.mark.parametrize("parts", [3, 7, 40])
def test_shards_are_calcs_shards_and_make_the_whole_study(calc, parts):
    whole = dravelin.study("1000:1010:1", "900:1000:50", 10, arrangement=60, check=True, texts=True)
    pieces = []
    for k in range(1, parts + 1):
        piece = dravelin.study(
            "1000:1010:1", "900:1000:50", 10, arrangement=60, check=True, texts=True, shard=(k, parts)
        )
        rows = calc.csv("1000:1010:1", "900:1000:50", "10", 60, "--check", "--shard", f"{k}/{parts}", "--header")
        assert _csv_columns(piece, rows[0]) == rows[1:]
        pieces.append(piece)
    joined = pandas.concat(pieces, ignore_index=True)
    pandas.testing.assert_frame_equal(joined, whole, check_like=False)


@pytest.mark.parametrize("shard", [(0, 4), (5, 4), (1, 0), (1.0, 2), "1/2"])
def test_bad_shards(shard):
    with pytest.raises(ValueError, match="shard"):
        dravelin.study(1000, 900, 10, shard=shard)
