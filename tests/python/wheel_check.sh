#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a wheel of the package as a user does (pip, with setup.py driving the CMake
# build), installs it into a fresh virtual environment that sees Debian's packages, and
# runs the tests of the package's surface, files and languages and the docstring examples
# against that install.
# Usage: wheel_check.sh SOURCE WORK PYTHON BATCH
set -euo pipefail
source=$1 work=$2 python=$3 batch=$4
rm -rf "$work/venv" "$work/dist"
mkdir -p "$work"
"$python" -m venv --system-site-packages "$work/venv"
venv=$work/venv/bin/python
# Warnings fail this build as they fail the presets'.
(cd "$source" && FERMICALC_BUILD_DIR=$work/build FERMICALC_CMAKE_ARGS=-DFERMI_WERROR=ON \
  "$venv" -m pip wheel --no-build-isolation --no-deps --quiet --wheel-dir "$work/dist" .)
"$venv" -m pip install --no-index --no-deps --quiet "$work"/dist/fermicalc-*.whl

# The installed package, never the source's or the build tree's.
cd "$work"
unset PYTHONPATH
export FERMICALC_BATCH=$batch FERMICALC_SOURCE=$source MPLBACKEND=Agg MYPY_CACHE_DIR=$work/mypy
"$venv" - "$work/venv" <<'PYTHON'
import importlib.metadata, pathlib, sys
import fermicalc
where = pathlib.Path(fermicalc.__file__).parent
assert where.is_relative_to(sys.argv[1]), where
print(fermicalc.__version__)
fermicalc.sweep()
assert importlib.metadata.version("fermicalc") == fermicalc.__version__
for name in ("py.typed", "_core.pyi"):
    assert (where / name).is_file(), name
try:
    fermicalc.load("missing.kek")
except FileNotFoundError:
    pass
else:
    raise AssertionError("no FileNotFoundError")
PYTHON
# mypy finds the installed package's own type hints.
printf 'import fermicalc\nreveal_type(fermicalc.sweep().n)\n' > typed.py
revealed=$("$venv" -m mypy typed.py)
[[ $revealed == *'Revealed type is "numpy.ndarray[Any, numpy.dtype[numpy.floating'* ]] ||
  { echo "mypy does not find the package's type hints: $revealed" >&2; exit 1; }
# The package's surface and its files, and every docstring example, against the install;
# the whole suite runs against the build tree (label python).
"$venv" -m pytest -q -p no:cacheprovider "$source/tests/python/test_module.py" \
  "$source/tests/python/test_files.py" "$source/tests/python/test_language.py"
"$venv" -m pytest -q -p no:cacheprovider --doctest-modules --pyargs fermicalc
