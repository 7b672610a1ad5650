# SPDX-License-Identifier: GPL-3.0-or-later
"""load() and the saves: the program's own files, and its refusals as FileError."""
import numpy as np
import pytest

import fermicalc
from conftest import batch_args

INPUTS = dict(condition=3, start=50, end=450, step=2)


def test_kek_round_trip_keeps_numbers_verdict_and_inputs(batch, tmp_path):
    result = fermicalc.sweep(**INPUTS)
    path = tmp_path / "run.kek"
    result.save_kek(path)
    loaded = fermicalc.load(path)
    # The load writes the rows' texts anew (a temperature of 50.0 reads back as 50), as
    # the batch tool's load shows; the numbers stay.
    _, out, _ = batch("--load", str(path))
    assert loaded.rows_text() == out.splitlines()
    for name in ["T", "Ef", "n", "p"]:
        np.testing.assert_array_equal(getattr(loaded, name), getattr(result, name))
    assert loaded.verdict == result.verdict
    # The inputs come back as the program writes numbers ("1E16" for "1e16").
    same = lambda a, b: a == b or float(a) == float(b)
    assert all(same(loaded.inputs[k], v) for k, v in result.inputs.items() if k not in ("donor", "acceptor"))
    # A .kek file keeps the rows, not the solver's diagnostics.
    assert not loaded.has_diagnostics and loaded.evaluations is None
    loaded.save_kek(tmp_path / "again.kek")
    assert fermicalc.load(tmp_path / "again.kek").rows_text() == loaded.rows_text()


def test_saved_files_are_the_batch_tools(batch, tmp_path):
    result = fermicalc.sweep(**INPUTS)
    for form, save in [("kek", result.save_kek), ("ke9", result.save_ke9), ("txt", result.export_text)]:
        option = {"kek": "--save-kek", "ke9": "--save-ke9", "txt": "--export"}[form]
        ours, theirs = tmp_path / ("module." + form), tmp_path / ("batch." + form)
        save(str(ours))
        status, _, err = batch(*batch_args(INPUTS), option, str(theirs))
        assert status == 0, err
        assert ours.read_bytes() == theirs.read_bytes(), form
    lines = (tmp_path / "module.txt").read_bytes().decode().split("\r\n")
    assert lines == result.rows_text() + [""]


def test_ke9_load_calculates_again(tmp_path):
    result = fermicalc.sweep(**INPUTS)
    result.save_ke9(tmp_path / "run.ke9")
    loaded = fermicalc.load(str(tmp_path / "run.ke9"))
    assert loaded.rows_text() == result.rows_text()
    np.testing.assert_array_equal(loaded.evaluations, result.evaluations)


def damage_a_row(path):
    lines = path.read_bytes().split(b"\r\n")
    lines[20] = b"garbage"
    path.write_bytes(b"\r\n".join(lines))


def truncate(path):
    path.write_bytes(path.read_bytes()[:40])


# Damaged files; the message must be the one the batch tool prints for --load.
DAMAGED = {"a row that is no numbers": damage_a_row, "cut short": truncate}


@pytest.mark.parametrize("damage", DAMAGED.values(), ids=DAMAGED.keys())
def test_damaged_file_raises_file_error_with_the_programs_message(batch, tmp_path, damage):
    path = tmp_path / "damaged.kek"
    fermicalc.sweep(**INPUTS).save_kek(path)
    damage(path)
    status, _, err = batch("--load", str(path))
    assert status == 2
    with pytest.raises(fermicalc.FileError) as refused:
        fermicalc.load(path)
    assert str(refused.value) == err.splitlines()[0]
    assert isinstance(refused.value, OSError)


KE9 = ["39", "1E16", "0", "0", "0", "0", "0", "0", "1", "10", "12", "1", "1", "1", "1"]


def ke9_with(line, text):
    lines = list(KE9)
    lines[line - 1] = text
    return ("\r\n".join(lines) + "\r\n").encode()


# Files holding what the Run refuses: the same message as the batch tool's, naming the line.
REFUSED_FILES = {
    "end of 5000 K": ("run.ke9", ke9_with(11, "5000"), "11 行目の終了温度が 1000 K を超える"),
    "donor energy of 0": ("run.ke9", ke9_with(1, "0"), "1 行目のイオン化エネルギーが 0 以下"),
    "negative concentration": ("run.ke9", ke9_with(2, "-1E16"), "2 行目の濃度が負の値"),
    "number of 600 digits": ("run.ke9", ke9_with(2, "1" + "0" * 600), "2 行目が長すぎる"),
    "kek stepping downwards": (
        "run.kek",
        ("%\r\n" + "\r\n".join(KE9[:9] + ["12", "10", "-1", "1", "1", "1"])
         + "\r\n12 1 1 0\r\n11 1 1 0\r\n10 1 1 0\r\n").encode(),
        "13 行目の温度間隔が 0 以下",
    ),
}


@pytest.mark.parametrize("name, data, message", REFUSED_FILES.values(), ids=REFUSED_FILES.keys())
def test_file_the_run_would_refuse_raises_file_error_naming_its_line(batch, tmp_path, name, data, message):
    path = tmp_path / name
    path.write_bytes(data)
    status, _, err = batch("--load", str(path))
    assert status == 2
    with pytest.raises(fermicalc.FileError) as refused:
        fermicalc.load(path)
    assert str(refused.value) == err.splitlines()[0]
    assert message in str(refused.value)


def test_missing_file_and_unwritable_path_raise_file_error(batch, tmp_path):
    _, _, err = batch("--load", str(tmp_path / "none.kek"))
    with pytest.raises(fermicalc.FileError) as refused:
        fermicalc.load(tmp_path / "none.kek")
    assert str(refused.value) == err.splitlines()[0]
    # A folder cannot be replaced by the file.
    folder = tmp_path / "folder.kek"
    folder.mkdir()
    _, _, err = batch("--save-kek", str(folder))
    with pytest.raises(fermicalc.FileError) as refused:
        fermicalc.sweep().save_kek(folder)
    assert str(refused.value) == err.splitlines()[0]


def test_load_refuses_other_extensions(tmp_path):
    with pytest.raises(fermicalc.FileError, match="^読み込めるのは .kek か .ke9"):
        fermicalc.load(tmp_path / "rows.txt")
