"""Studies on a Dask cluster: ``dravelin.dask.study(client, ...)``.

A study is divided into the core's shards, the very parts of
``dravelin.study(..., shard=(K, N))`` and ``dravelin-calc --shard K/N``; each
shard is one task, computed on a worker with all of that worker's cores, and
the parts come back to the client in order. Within each shard the rows of an
arrangement are a contiguous piece of that arrangement's study, so the whole
is put together arrangement by arrangement, shard after shard: the same rows,
columns, types and order as the study computed here.

The workers import dravelin themselves: it must be installed on them (or be
on their PYTHONPATH), of the same version as here.
"""

from __future__ import annotations

import numbers

import numpy as np

import dravelin

__all__ = ["study"]

# What only the caller's process can do: a progress callback would be called
# on the workers, and the shards are this function's to choose.
_LOCAL_ONLY = ("progress", "shard")


def _shard(inputs: tuple, arguments: dict, k: int, n: int):
    # Runs on a worker: the dravelin imported there computes the part.
    import dravelin as worker_dravelin

    return worker_dravelin.study(*inputs, **arguments, shard=(k, n))


def _arrangement_column(part) -> np.ndarray:
    if isinstance(part, dict):
        return np.asarray(part["arrangement"])
    if "arrangement" in part.columns:
        return part["arrangement"].to_numpy()
    return np.asarray(part.index.get_level_values("arrangement"))


def _arrangements_in_order(parts: list) -> list:
    """The arrangements in the order the study takes them. Every part holds
    a piece of each arrangement's study, in that order, and the pieces of
    one part are equally long, so the order of first appearance is it."""
    seen: dict = {}
    for part in parts:
        seen.update(dict.fromkeys(_arrangement_column(part).tolist()))
    return list(seen)


def _rows_of(part, variant):
    """The rows of one arrangement in a part, in their order."""
    chosen = _arrangement_column(part) == variant
    if isinstance(part, dict):
        return {name: column[chosen] for name, column in part.items()}
    return part[chosen]


def _together(pieces: list, keep_index: bool):
    if isinstance(pieces[0], dict):
        return {name: np.concatenate([piece[name] for piece in pieces]) for name in pieces[0]}
    import pandas

    whole = pandas.concat(pieces, ignore_index=not keep_index, copy=False)
    attrs = dict(pieces[0].attrs)
    attrs.pop("shard", None)
    whole.attrs = attrs
    return whole


def study(client, capacity, payload, hs, *, shards: int | None = None, **arguments):
    """``dravelin.study(capacity, payload, hs, ...)`` computed on the workers
    of a ``dask.distributed.Client``; the result equals the local study's.

    ``shards`` is the number of parts (default: one per worker); each part
    runs on one worker with ``threads`` threads (default: every core of that
    worker's machine). Every other keyword is ``dravelin.study``'s, except
    ``progress`` and ``shard``. A part that fails raises its error here, as
    the local study would; no partial table is returned.
    """
    for keyword in _LOCAL_ONLY:
        if keyword in arguments:
            raise TypeError(f"dravelin.dask.study() does not take {keyword}=: the study is divided into shards=")
    if shards is None:
        shards = max(1, len(client.scheduler_info().get("workers", {})))
    if isinstance(shards, bool) or not isinstance(shards, numbers.Integral) or not 1 <= shards <= 10_000_000:
        raise ValueError(f"shards must be a whole number from 1 to 10000000, not {shards!r}")
    inputs = (capacity, payload, hs)
    # The arguments are checked here, before anything is sent, by a study of
    # at most one design per arrangement: a bad value is the caller's error
    # at once, not a worker's.
    dravelin.study(*inputs, **arguments, shard=(1, 10_000_000))

    futures = [client.submit(_shard, inputs, arguments, k, int(shards), pure=False) for k in range(1, int(shards) + 1)]
    parts = client.gather(futures)
    # A study's own index (index=True) goes with its rows; a plain row
    # number is counted again over the whole.
    keep_index = not isinstance(parts[0], dict) and type(parts[0].index).__name__ != "RangeIndex"
    if not any(len(_arrangement_column(part)) for part in parts):
        return parts[0]
    variants = _arrangements_in_order(parts)
    return _together([_rows_of(part, variant) for variant in variants for part in parts], keep_index)
