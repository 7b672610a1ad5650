# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs the Debian packages the build needs when any is
# missing, then configures and builds one CMake preset.

# What building and running the program and the batch tool need (qt6-wayland lets the
# window run natively on a Wayland desktop instead of through XWayland; GSL gives the
# reference solver's Fermi-Dirac integral; the Linguist tools, lrelease with its CMake
# functions, compile the window's English translation).
FERMI_RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev qt6-wayland
  libgl-dev libqcustomplot-dev
  libqcustomplot2.1-qt6 fonts-ipafont-gothic fonts-ipafont-mincho libgsl-dev
)
# What the tests and benchmarks need on top (appstreamcli checks the metainfo file; the
# Python package, which the release preset builds, needs pybind11 and its tests and example
# pytest, NumPy, matplotlib and pandas; mpmath gives the 50-digit solutions the rows are
# checked against; venv, setuptools and wheel build the package's wheel with pip and install
# it into a fresh environment; Sphinx builds its manual, mypy checks its type hints, tqdm
# and distributed give the progress bar and the scans on a Dask cluster; ccache lets the
# wheel's own CMake build reuse what the release build compiled).
FERMI_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev appstream ccache
  python3-dev pybind11-dev python3-pybind11 python3-numpy python3-pytest python3-matplotlib
  python3-pandas python3-mpmath
  python3-venv python3-setuptools python3-wheel python3-sphinx python3-mypy python3-tqdm
  python3-distributed
)

# fermi_install_packages run|test: "test" installs the run packages as well.
fermi_install_packages() {
  local wanted=("${FERMI_RUN_PACKAGES[@]}")
  [ "${1:-test}" = test ] && wanted+=("${FERMI_TEST_PACKAGES[@]}")
  local missing=()
  local p
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

fermi_build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}
