# SPDX-License-Identifier: GPL-3.0-or-later
"""scan(): many calculations on all cores, each equal to the single calculation."""
import numpy as np
import pytest

import fermicalc

FIXED = dict(condition=2, ea1=45, start=250, end=350, step=1)
GRID = {"nd1": [1e15, "3e16", 1e17], "na1": [1e14, 5e16]}


def single(nd1, na1):
    return fermicalc.sweep(nd1=nd1, na1=na1, **FIXED)


def test_scan_at_a_temperature_equals_single_calls():
    table = fermicalc.scan(GRID, at=300, **FIXED)
    assert table.shape == (3, 2) and len(table) == 6 and table.at == 300
    assert table.keys() == ["nd1", "na1", "T", "Ef", "n", "p"]
    k = 0
    for nd1 in GRID["nd1"]:  # the last key varies fastest
        for na1 in GRID["na1"]:
            result = single(nd1, na1)
            row = int(np.flatnonzero(result.T == 300.0)[0])
            assert table["nd1"][k] == float(nd1) and table["na1"][k] == float(na1)
            for name in ["T", "Ef", "n", "p"]:
                assert table[name][k] == getattr(result, name)[row], (nd1, na1, name)
            k += 1
    assert table["n"].reshape(table.shape).shape == (3, 2)


def test_scan_at_a_temperature_finds_its_row_by_the_swept_temperature():
    # By 0.05 K the texts of 10.05 K and 10.1 K both read "10.1": the row is the 10.1 K one.
    inputs = dict(start=10, end=10.3, step=0.05)
    table = fermicalc.scan({"nd1": [1e16]}, at=10.1, **inputs)
    result = fermicalc.sweep(nd1=1e16, **inputs)
    assert result.T[1] == result.T[2] == 10.1
    assert table["n"][0] == result.n[2] != result.n[1]


def test_scan_of_every_row_equals_single_calls_on_one_core_and_all():
    tables = [fermicalc.scan(GRID, threads=t, **FIXED) for t in (1, 0)]
    for table in tables:
        assert table.keys()[0] == "run"
        for run, (nd1, na1) in enumerate([(a, b) for a in GRID["nd1"] for b in GRID["na1"]]):
            result = single(nd1, na1)
            rows = table["run"] == run
            for name in ["T", "Ef", "n", "p"]:
                np.testing.assert_array_equal(table[name][rows], getattr(result, name))


def test_scan_refusal_names_the_point():
    with pytest.raises(fermicalc.InputError, match="△ＥＤ１は０以上の値です（ed1=0 の計算）"):
        fermicalc.scan({"ed1": [39, 0]}, nd1=1e16)


SCAN_MISUSE = {
    "a temperature no row is near": (dict(grid={"nd1": [1e16]}, at=900), "at=900 K に近い行がありません"),
    "a grid key that is no dopant": (dict(grid={"start": [10]}), "grid で変えられるのは"),
    "a key both varied and fixed": (dict(grid={"nd1": [1e16]}, nd1=1e15), "nd1 は grid と固定の値の両方にあります"),
    # Bounds on what a scan holds at once, checked before anything is calculated.
    "too many calculations": (dict(grid={"nd1": range(1, 401), "ed1": range(1, 401)}), "scan の計算は 100000 回までです"),
    "too many rows without at": (dict(grid={"nd1": range(1, 2001)}), "at なしの scan の表は 10000000 行までです"),
}


@pytest.mark.parametrize("arguments, message", SCAN_MISUSE.values(), ids=SCAN_MISUSE.keys())
def test_scan_misuse_raises_input_error(arguments, message):
    with pytest.raises(fermicalc.InputError, match=message):
        fermicalc.scan(**arguments)


def test_scan_to_pandas():
    pytest.importorskip("pandas")
    frame = fermicalc.scan({"nd1": [1e15, 1e16]}, at=300, start=290, end=310, step=1).to_pandas()
    assert list(frame.columns) == ["nd1", "T", "Ef", "n", "p"] and len(frame) == 2
