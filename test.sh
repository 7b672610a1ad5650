#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the release build, then the
# AddressSanitizer + UndefinedBehaviorSanitizer build (skip it with FERMI_SKIP_ASAN=1). Both
# presets build with warnings as errors (FERMI_WERROR). The release tests include the Python
# package's: pip builds its wheel, which is installed into a fresh virtual environment and
# tested there (install.wheel_in_a_fresh_virtual_environment), and its manual is built.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
fermi_install_packages test

export QT_QPA_PLATFORM=offscreen
# One compiler cache for the builds of this tree, inside it: the wheel that pip builds
# during the tests compiles the core and the module again, with the release build's flags.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=$PWD/build/ccache
fi
fermi_build release
ctest --preset release -j2

if [ "${FERMI_SKIP_ASAN:-0}" != 1 ]; then
  # Nothing else builds with the sanitizers' flags: their objects are not worth keeping.
  CCACHE_DISABLE=1 fermi_build asan
  ASAN_OPTIONS=detect_leaks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --preset asan -j2
fi
