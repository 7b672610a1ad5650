# SPDX-License-Identifier: GPL-3.0-or-later
"""scan(): many calculations on all cores, each equal to the single calculation."""
import os
import re
import signal

import numpy as np
import pytest

import fermicalc

FIXED = dict(condition=2, ea1=45, start=250, end=350, step=1)
GRID = {"nd1": [1e15, "3e16", 1e17], "na1": [1e14, 5e16]}


def single(nd1, na1):
    return fermicalc.sweep(nd1=nd1, na1=na1, **FIXED)


# The table's columns and the arrays of Result they hold.
RESULT_COLUMNS = {"T_K": "T", "Ef_eV_above_Ev": "Ef", "n_m3": "n", "p_m3": "p"}


def test_scan_at_a_temperature_equals_single_calls():
    table = fermicalc.scan(GRID, at=300, **FIXED)
    assert table.shape == (3, 2) and len(table) == 6 and table.at == 300
    assert table.keys() == ["nd1_m3", "na1_m3", "T_K", "Ef_eV_above_Ev", "n_m3", "p_m3"]
    k = 0
    for nd1 in GRID["nd1"]:  # the last key varies fastest
        for na1 in GRID["na1"]:
            result = single(nd1, na1)
            row = int(np.flatnonzero(result.T == 300.0)[0])
            assert table["nd1_m3"][k] == float(nd1) * 1e6 and table["na1_m3"][k] == float(na1) * 1e6
            for column, name in RESULT_COLUMNS.items():
                assert table[column][k] == getattr(result, name)[row], (nd1, na1, name)
            k += 1
    assert table["n_m3"].reshape(table.shape).shape == (3, 2)


def test_the_names_of_earlier_versions_keep_their_columns_and_units():
    table = fermicalc.scan(GRID, at=300, **FIXED)
    assert "nd1" in table and "n" in table and "nd1" not in table.keys()
    np.testing.assert_array_equal(table["nd1"], [float(v) for v in GRID["nd1"] for _ in GRID["na1"]])
    for column, name in RESULT_COLUMNS.items():
        np.testing.assert_array_equal(table[name], table[column])
    assert table.units["nd1"] == "cm^-3" and table.units["n"] == "m^-3"


@pytest.mark.parametrize("unit, suffix, text", [("m3", "_m3", "m^-3"), ("cm3", "_cm3", "cm^-3")])
def test_every_density_of_a_table_is_in_its_one_unit(unit, suffix, text):
    grid = {"nd1": [1e15, "3e16"], "ed1": [39, 45]}
    table = fermicalc.scan(grid, at=300, start=290, end=310, step=1, density_unit=unit)
    assert table.keys() == ["nd1" + suffix, "ed1_meV", "T_K", "Ef_eV_above_Ev", "n" + suffix, "p" + suffix]
    assert table.density_unit == unit
    assert {table.units[k] for k in table.keys() if k[0] in "np"} == {text}
    assert table.units["ed1_meV"] == "meV"
    result = fermicalc.sweep(nd1="3e16", ed1=45, start=300, end=300, step=1)
    scale = 1e6 if unit == "cm3" else 1  # the table's cm^-3 are the m^-3 over 1e6
    assert table["n" + suffix][3] == result.n[0] / scale
    assert table["nd1" + suffix][3] == 3e16 * 1e6 / scale
    frame = table.to_pandas()
    assert [c for c in frame.columns if c.endswith(suffix)] == ["nd1" + suffix, "n" + suffix, "p" + suffix]


def test_a_density_unit_other_than_m3_and_cm3_is_refused():
    with pytest.raises(fermicalc.InputError, match="density_unit は 'm3' か 'cm3' です（'m-3' は"):
        fermicalc.scan({"nd1": [1e16]}, at=300, density_unit="m-3")


def test_scan_at_a_temperature_finds_its_row_by_the_swept_temperature():
    # By 0.05 K the texts of 10.05 K and 10.1 K both read "10.1": the row is the 10.1 K one.
    inputs = dict(start=10, end=10.3, step=0.05)
    table = fermicalc.scan({"nd1": [1e16]}, at=10.1, **inputs)
    result = fermicalc.sweep(nd1=1e16, **inputs)
    assert result.T[1] == result.T[2] == 10.1
    assert table["n_m3"][0] == result.n[2] != result.n[1]


def test_scan_at_the_end_temperature_finds_the_last_row():
    # The text export ends at 699.8 K; the sweep's rows reach 700 K.
    table = fermicalc.scan({"nd1": [1e16]}, at=700)
    assert table["T_K"][0] == 700.0 and table["n_m3"][0] == fermicalc.sweep().n[-1]


def test_scan_of_every_row_equals_single_calls_on_one_core_and_all():
    tables = [fermicalc.scan(GRID, threads=t, **FIXED) for t in (1, 0)]
    for table in tables:
        assert table.keys()[0] == "run"
        for run, (nd1, na1) in enumerate([(a, b) for a in GRID["nd1"] for b in GRID["na1"]]):
            result = single(nd1, na1)
            rows = table["run"] == run
            assert rows.sum() == len(result) == 101  # every row, through end
            for column, name in RESULT_COLUMNS.items():
                np.testing.assert_array_equal(table[column][rows], getattr(result, name))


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
    assert list(frame.columns) == ["nd1_m3", "T_K", "Ef_eV_above_Ev", "n_m3", "p_m3"] and len(frame) == 2


# A grid's axis is a sequence of values; a text would be taken apart into its characters.
@pytest.mark.parametrize("axis", ["12", b"12", 12, None], ids=["str", "bytes", "int", "None"])
def test_a_grid_axis_that_is_no_sequence_is_a_type_error(axis):
    with pytest.raises(TypeError, match="grid の nd1 は値の並び"):
        fermicalc.scan({"nd1": axis}, at=300, end=400, step=1)


# A value of an axis is a number or its text, as a keyword of sweep() takes it; None (which
# leaves a keyword of sweep() to its default) is no value of a grid.
@pytest.mark.parametrize("values", [[None], [1e16, None], [[1e16]], [object()],
                                    np.array([[1e15, 1e16], [1e17, 1e18]]), [np.array([1e16])]],
                         ids=["None", "None after a number", "a list", "an object",
                              "a two-dimensional array", "an array of one value"])
@pytest.mark.parametrize("axis", ["nd1", "ed1"])
def test_a_grid_value_that_is_no_number_is_an_input_error(axis, values):
    with pytest.raises(fermicalc.InputError, match=f"^{axis} は数か数の文字列です（.* は使えません）$"):
        fermicalc.scan({axis: values}, at=300, end=400, step=1)


AT_MISUSE = {
    "a text": ("15", TypeError, "at は温度（K）の数です"),
    "a bool": (True, TypeError, "at は温度（K）の数です"),
    "a list": ([300], TypeError, "at は温度（K）の数です"),
    "not a number": (float("nan"), fermicalc.InputError, "at は有限の温度（K）です"),
    "an integer beyond any double": (10**400, fermicalc.InputError, "at は有限の温度（K）です"),
}


@pytest.mark.parametrize("at, kind, message", AT_MISUSE.values(), ids=AT_MISUSE.keys())
def test_at_that_is_no_temperature_raises_the_modules_own_error(at, kind, message):
    with pytest.raises(kind, match=message):
        fermicalc.scan({"nd1": [1e16]}, at=at, end=400, step=1)


def test_at_takes_any_real_number():
    table = fermicalc.scan({"nd1": [1e16]}, at=np.float32(300), start=290, end=310, step=1)
    assert table["T_K"][0] == 300.0


def test_rows_computed_with_at_are_bounded_before_any_work():
    # 200 calculations of 99,997 rows would take minutes; refused at once.
    with pytest.raises(fermicalc.InputError, match="scan で計算する行は 10000000 行までです（200 回 × 99997 行）"):
        fermicalc.scan({"nd1": range(1, 201)}, at=300, start=0.01, end=999.99, step=0.01)


@pytest.fixture
def ctrl_c():
    """Arms Ctrl-C: once this process (all its threads together) has used a little processor
    time, SIGINT is sent to it, with Python's own handler. Processor time, not the clock, so
    the signal comes while the calculation runs however busy the machine is. The process's
    threads run on one processor meanwhile, so the calculation cannot outrun the module's
    check for signals on a machine of many cores."""
    previous_int = signal.signal(signal.SIGINT, signal.default_int_handler)
    previous_prof = signal.signal(signal.SIGPROF, lambda *_: os.kill(os.getpid(), signal.SIGINT))
    affinity = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {min(affinity)})  # threads started from here on inherit it

    def arm():
        signal.setitimer(signal.ITIMER_PROF, 0.02)

    yield arm
    signal.setitimer(signal.ITIMER_PROF, 0)
    os.sched_setaffinity(0, affinity)
    signal.signal(signal.SIGPROF, previous_prof)
    signal.signal(signal.SIGINT, previous_int)


def rows_recorded_before_the_stop(interrupt):
    """The rows the interrupted call had recorded, from the note the module adds."""
    notes = [re.fullmatch(r"計算を止めました（それまでに記録した行: (\d+) 行）", note)
             for note in getattr(interrupt, "__notes__", [])]
    found = [int(m.group(1)) for m in notes if m]
    assert len(found) == 1, f"the KeyboardInterrupt was not raised by the call: {interrupt!r}"
    return found[0]


# Each takes a while on one processor: scans of long sweeps (40 of 99,997 rows) and of many
# short calculations (10,000 of 691 rows), seconds, which a stop must end well before half
# their rows; the largest single sweep and the same sweep calculated again by a .ke9 load,
# a few tenths of a second, which it must end before their last row. An interruption that
# waited for the end of the work would find every row recorded.
def long_sweeps_scan(folder):
    grid = {"nd1": [1e15 * (k + 1) for k in range(40)]}
    return (lambda: fermicalc.scan(grid, at=300, start=0.01, end=999.99, step=0.01,
                                   condition=4)), 40 * 99997 // 2


def many_calculations_scan(folder):
    grid = {"nd1": [1e15 * (k + 1) for k in range(10000)]}
    return (lambda: fermicalc.scan(grid, at=300, start=10, end=700, step=1)), 10000 * 691 // 2


def largest_sweep(folder):
    return (lambda: fermicalc.sweep(start=0.01, end=999.99, step=0.01, condition=4,
                                    threads=1)), 99997


def largest_ke9_load(folder):
    fermicalc.sweep(start=0.01, end=999.99, step=10, condition=4).save_ke9(folder / "long.ke9")
    text = (folder / "long.ke9").read_bytes().replace(b"\r\n10\r\n", b"\r\n0.01\r\n")
    (folder / "long.ke9").write_bytes(text)
    assert len(fermicalc.load(folder / "long.ke9")) == 100000  # every row recorded, through the end
    return (lambda: fermicalc.load(folder / "long.ke9")), 99997


LONG_CALCULATIONS = {"scan of long sweeps": long_sweeps_scan,
                     "scan of many calculations": many_calculations_scan,
                     "single sweep": largest_sweep, "ke9 load": largest_ke9_load}


@pytest.mark.parametrize("make", LONG_CALCULATIONS.values(), ids=LONG_CALCULATIONS.keys())
def test_ctrl_c_stops_a_long_calculation_part_way(ctrl_c, tmp_path, make):
    call, limit = make(tmp_path)
    with pytest.raises(KeyboardInterrupt) as raised:
        ctrl_c()
        call()
    assert rows_recorded_before_the_stop(raised.value) < limit
