# SPDX-License-Identifier: GPL-3.0-or-later
"""The module as a whole: its type hints name what it has, and the example draws."""
import ast
import os
import pathlib
import subprocess
import sys

import fermicalc

SOURCE = pathlib.Path(os.environ.get("FERMICALC_SOURCE", pathlib.Path(__file__).parents[2]))


def stub_names(tree):
    return {n.name for n in tree.body if isinstance(n, (ast.FunctionDef, ast.ClassDef))}


def test_stub_names_what_the_module_has():
    tree = ast.parse((SOURCE / "python" / "fermicalc.pyi").read_text())
    public = {name for name in dir(fermicalc) if not name.startswith("_")}
    assert stub_names(tree) == public
    for cls in (n for n in tree.body if isinstance(n, ast.ClassDef)):
        members = {n.name for n in cls.body if isinstance(n, ast.FunctionDef)}
        assert members <= set(dir(getattr(fermicalc, cls.name))), cls.name


def test_everything_public_has_a_docstring():
    for name in (n for n in dir(fermicalc) if not n.startswith("_")):
        assert getattr(fermicalc, name).__doc__, name


def test_example_draws_the_density_chart(tmp_path):
    picture = tmp_path / "density.png"
    script = SOURCE / "python" / "examples" / "density_chart.py"
    subprocess.run([sys.executable, str(script), str(picture)], check=True,
                   env={**os.environ, "MPLBACKEND": "Agg"})
    import matplotlib.image

    pixels = matplotlib.image.imread(picture)
    assert pixels.shape[0] > 100 and pixels.std() > 0  # a picture, not a blank
