"""dravelin.dask.study on a local cluster of two worker processes: the frame
equals the study computed here, row for row and type for type."""

import os

import pandas
import pytest

import dravelin
import dravelin.dask

distributed = pytest.importorskip("distributed")


@pytest.fixture(scope="module")
def client():
    # Two processes of one thread each: the shards really cross process
    # boundaries, and the test loads two cores at most. A sanitized module
    # loads only into a python3 started with the sanitizer's run time, so
    # the workers are started with it when the tests are.
    preload = os.environ.get("DRAVELIN_WORKER_PRELOAD")
    if preload:
        os.environ["LD_PRELOAD"] = preload
    try:
        cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
    finally:
        if preload:
            del os.environ["LD_PRELOAD"]
    with distributed.Client(cluster) as connected:
        yield connected
    cluster.close()


CASES = [
    # (what it shows, inputs, further arguments, shards)
    ("three arrangements, parts of unequal length", (dravelin.Range(500, 3000, 25), 20000, 10), {}, 7),
    ("more shards than rows of an arrangement", ([900, 1000, 1100], 20000, 10), {}, 5),
    ("stopped designs among good ones", (dravelin.Range(100, 1500, 100), "900:60900:20000", "0:16:4"), {}, 3),
    ("the check's columns", (dravelin.Range(600, 1800, 200), 20000, 10), {"check": True}, 2),
    ("one arrangement, one shard per worker", (dravelin.Range(1000, 2000, 50), 20000, 10), {"ARRANGEMENT": 50}, None),
    ("arrangements in the caller's order", ([1000, 1200, 1400], 20000, 10), {"ARRANGEMENT": (60, 40)}, 2),
]


@pytest.mark.parametrize("what, inputs, extra, shards", CASES, ids=[c[0] for c in CASES])
def test_the_cluster_gives_the_local_study(client, what, inputs, extra, shards):
    # The study's keyword for the arrangements, whichever it is called.
    extra = {(_arrangement_keyword() if k == "ARRANGEMENT" else k): v for k, v in extra.items()}
    local = dravelin.study(*inputs, threads=2, **extra)
    remote = dravelin.dask.study(client, *inputs, shards=shards, threads=1, **extra)
    pandas.testing.assert_frame_equal(remote, local, check_exact=True)
    assert list(remote.columns) == list(local.columns)


def _arrangement_keyword():
    import inspect

    return "arrangement" if "arrangement" in inspect.signature(dravelin.study).parameters else "arrangements"


def test_a_dict_of_arrays_is_put_together_in_order(client):
    local = dravelin.study(dravelin.Range(500, 900, 50), 20000, 10, frame=False)
    remote = dravelin.dask.study(client, dravelin.Range(500, 900, 50), 20000, 10, shards=4, frame=False)
    assert list(remote) == list(local)
    for name in local:
        assert remote[name].dtype == local[name].dtype, name
        assert list(remote[name]) == pytest.approx(list(local[name]), nan_ok=True), name


@pytest.mark.parametrize(
    "arguments, error, message",
    [
        ({"shards": 0}, ValueError, "shards must be a whole number"),
        ({"shards": 2.5}, ValueError, "shards must be a whole number"),
        ({"shard": (1, 2)}, TypeError, "does not take shard="),
        ({"progress": print}, TypeError, "does not take progress="),
    ],
)
def test_bad_arguments_are_refused_before_any_task_is_sent(client, arguments, error, message):
    with pytest.raises(error, match=message):
        dravelin.dask.study(client, 1000, 20000, 10, **arguments)


@pytest.mark.parametrize(
    "inputs, arguments, error",
    [
        (("lots", 20000, 10), {}, dravelin.InputError),
        ((1000, 20000, 10), {"threads": 0}, ValueError),
        ((1000, 20000, 10), {"gamma": 2.0}, ValueError),  # a check option without check=True
    ],
)
def test_a_bad_argument_is_the_callers_error_before_anything_is_sent(inputs, arguments, error):
    # No client is needed to refuse it: nothing reaches a cluster.
    with pytest.raises(error):
        dravelin.dask.study(None, *inputs, shards=2, **arguments)
