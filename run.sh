#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts fermicalc. Without a display it runs the
# start-up calculation with the batch tool and writes pictures of the window to out/.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
# Only the program and the batch tool: no test libraries, no benchmarks.
fermi_install_packages run
fermi_build run

bin=build/run/src
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin/window/fermicalc" "$@"
fi

echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."
mkdir -p out
"$bin/batch/fermicalc-batch" > out/startup-run.txt
echo "Start-up calculation: $(wc -l < out/startup-run.txt) rows written to out/startup-run.txt"
if [ -x "$bin/window/fermicalc" ]; then
  QT_QPA_PLATFORM=offscreen "$bin/window/fermicalc" --snapshot out
  echo "Pictures of the window after that Run:"
  ls -1 out/*.png
fi
