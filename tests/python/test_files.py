# SPDX-License-Identifier: GPL-3.0-or-later
"""load() and the saves: the program's own files, and its refusals as FileError."""
import errno
import os
import pathlib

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


class BytesPathLike(os.PathLike):
    """A path object whose file-system form is bytes, as os.PathLike allows."""

    def __init__(self, path):
        self.path = path

    def __fspath__(self):
        return self.path


# Each way open() takes a path; the file written must bear exactly the name meant. The
# last two name a file whose name is no UTF-8 (Latin-1 "café"), as str the way os.fsdecode
# gives it and as bytes.
PATH_FORMS = {
    "str": lambda folder, name: str(folder / os.fsdecode(name)),
    "bytes": lambda folder, name: os.fsencode(folder) + b"/" + name,
    "pathlib": lambda folder, name: folder / os.fsdecode(name),
    "PathLike of bytes": lambda folder, name: BytesPathLike(os.fsencode(folder) + b"/" + name),
}
NAMES = {"plain name": b"out", "name that is no UTF-8": b"caf\xe9"}
SAVES = {"kek": "save_kek", "ke9": "save_ke9", "txt": "export_text"}


@pytest.mark.parametrize("form", PATH_FORMS.values(), ids=PATH_FORMS.keys())
@pytest.mark.parametrize("stem", NAMES.values(), ids=NAMES.keys())
@pytest.mark.parametrize("extension", SAVES.keys())
def test_saves_and_load_take_every_path_as_open_does(tmp_path, form, stem, extension):
    result = fermicalc.sweep(end=12, step=1)
    name = stem + b"." + extension.encode()
    getattr(result, SAVES[extension])(form(tmp_path, name))
    assert os.listdir(os.fsencode(tmp_path)) == [name]
    if extension != "txt":
        np.testing.assert_array_equal(fermicalc.load(form(tmp_path, name)).n, result.n)


NUL_PATHS = {"str": "a\x00b.kek", "bytes": b"a\x00b.kek", "pathlib": pathlib.Path("a\x00b.kek")}


@pytest.mark.parametrize("path", NUL_PATHS.values(), ids=NUL_PATHS.keys())
@pytest.mark.parametrize("command", ["save_kek", "save_ke9", "export_text", "load"])
def test_a_path_with_a_nul_is_refused_before_anything_is_written(tmp_path, monkeypatch, path, command):
    monkeypatch.chdir(tmp_path)
    result = fermicalc.sweep(end=12, step=1)
    call = fermicalc.load if command == "load" else getattr(result, command)
    with pytest.raises(ValueError, match="ヌル文字"):
        call(path)
    assert os.listdir(tmp_path) == []


def test_a_path_of_another_type_is_a_type_error():
    with pytest.raises(TypeError):
        fermicalc.sweep(end=12, step=1).save_kek(12)
    with pytest.raises(TypeError):
        fermicalc.load(None)


def read_only_file(folder):
    (folder / "old.kek").write_text("old")
    (folder / "old.kek").chmod(0o444)
    return folder / "old.kek"


def folder_named(folder):
    (folder / "folder.kek").mkdir()
    return folder / "folder.kek"


def unreadable_file(folder):
    if os.geteuid() == 0:
        pytest.skip("root reads every file")
    fermicalc.sweep(end=12, step=1).save_kek(folder / "secret.kek")
    (folder / "secret.kek").chmod(0)
    return folder / "secret.kek"


# A file the system refuses raises the OSError subclass of its error number, which is also
# FileError, with errno and the path as given; the message is the batch tool's.
SYSTEM_REFUSALS = {
    "load a missing file": ("load", lambda d: d / "none.kek", FileNotFoundError, errno.ENOENT),
    "load from a missing folder": ("load", lambda d: str(d / "no" / "run.ke9"), FileNotFoundError, errno.ENOENT),
    "load a folder": ("load", folder_named, IsADirectoryError, errno.EISDIR),
    "load an unreadable file": ("load", unreadable_file, PermissionError, errno.EACCES),
    "save into a missing folder": ("save_kek", lambda d: d / "no" / "run.kek", FileNotFoundError, errno.ENOENT),
    "save over a read-only file": ("save_kek", read_only_file, PermissionError, errno.EACCES),
    "export over a folder": ("export_text", folder_named, IsADirectoryError, errno.EISDIR),
}


@pytest.mark.parametrize("command, make, kind, number", SYSTEM_REFUSALS.values(), ids=SYSTEM_REFUSALS.keys())
def test_a_file_the_system_refuses_raises_the_matching_os_error(batch, tmp_path, command, make, kind, number):
    path = make(tmp_path)
    result = fermicalc.sweep(end=12, step=1)
    with pytest.raises(kind) as refused:
        (fermicalc.load if command == "load" else getattr(result, command))(path)
    error = refused.value
    assert isinstance(error, fermicalc.FileError) and isinstance(error, OSError)
    assert error.errno == number and error.strerror == os.strerror(number)
    assert error.filename is path
    option = {"load": "--load", "save_kek": "--save-kek", "export_text": "--export"}[command]
    args = [option, str(path)] if command == "load" else ["--to", "12", "--step", "1", option, str(path)]
    _, _, err = batch(*args)
    assert str(error) == err.splitlines()[0]


def test_a_damaged_file_that_opens_stays_a_plain_file_error(tmp_path):
    path = tmp_path / "cut.kek"
    path.write_bytes(b"header\r\n39\r\n")
    with pytest.raises(fermicalc.FileError) as refused:
        fermicalc.load(path)
    assert type(refused.value) is fermicalc.FileError and refused.value.errno is None
    assert refused.value.filename is path


def test_a_missing_name_that_is_no_utf8_is_named_in_the_message(tmp_path):
    path = os.fsencode(tmp_path) + b"/caf\xe9.kek"
    with pytest.raises(FileNotFoundError) as refused:
        fermicalc.load(path)
    assert refused.value.filename == path
    assert os.fsdecode(path) in str(refused.value)


# The species each run records, in both result files, as the batch tool records them for
# the same options: a condition records the species selected for the kinds it uses (Sb and
# B unless named), a species the condition does not use is recorded all the same.
SPECIES = {
    "start-up run": {},
    "condition 1": dict(condition=1),
    "condition 1, Sb and B": dict(condition=1, donor="Sb", acceptor="B"),
    "condition 1, In": dict(condition=1, acceptor="In"),
    "condition 2": dict(condition=2),
    "condition 6, As": dict(condition=6, donor="As"),
    "acceptor 1 alone": dict(na1=1e15, ea1=45),
}


@pytest.mark.parametrize("inputs", SPECIES.values(), ids=SPECIES.keys())
def test_saved_species_are_the_batch_tools(batch, tmp_path, inputs):
    inputs = dict(inputs, end=12, step=1)
    result = fermicalc.sweep(**inputs)
    for option, save, form in [("--save-kek", result.save_kek, "kek"), ("--save-ke9", result.save_ke9, "ke9")]:
        ours, theirs = tmp_path / ("module." + form), tmp_path / ("batch." + form)
        save(ours)
        status, _, err = batch(*batch_args(inputs), option, str(theirs))
        assert status == 0, err
        assert ours.read_bytes() == theirs.read_bytes(), form


def test_condition_1_with_sb_and_b_saves_the_start_up_example(tmp_path):
    fermicalc.sweep(condition=1, donor="Sb", acceptor="B").save_kek(tmp_path / "run.kek")
    lines = (tmp_path / "run.kek").read_bytes().split(b"\r\n")
    assert lines[0].decode("shift_jis") == "%温度（K)　フェルミ準位（eV）　電子密度（ｍ-3）　正孔密度（ｍ-3）"
    assert lines[1:16] == b"39 1E16 0 0 0 0 0 0 1 10 700 0.1 1 1 1".split()
    assert len(lines) == 6917 and lines[-1] == b""
    assert fermicalc.load(tmp_path / "run.kek").inputs["acceptor"] == "B"
