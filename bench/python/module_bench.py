#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Speed of the Python module fermicalc against the core's own.

Usage (from the repository, after building the release preset):
    PYTHONPATH=build/release/python/site /usr/bin/python3 bench/python/module_bench.py \
        [--core-bench build/release/bench/core_run_command_bench] [--repeats N]

1. The largest sweep (10,000 rows, condition 4, all cores): fermicalc.sweep() against the
   Run command through the core alone (core_run_command_bench), the best of N rounds
   of three runs each, the two alternating.
2. A scan of 1,000 calculations of 691 rows (10 K to 700 K by 1 K; 40 donor densities x 25
   acceptor densities, condition 2) on one core and on all cores: wall time, processor time
   over wall time (about the number of cores busy), and the speed-up.
"""
import argparse
import json
import os
import subprocess
import time

import numpy as np

import fermicalc

LARGEST = dict(condition=4, ed1="39", nd1="1e16", ed2="100", nd2="2e15", ea1="45", na1="1e15",
               ea2="100", na2="1e15", start="0.1", end="1000", step="0.1")
SCAN_GRID = {"nd1": np.logspace(14, 18, 40), "na1": np.logspace(13, 17, 25)}
SCAN_FIXED = dict(condition=2, ea1=45, start=10, end=700, step=1)


def best_of(repeats, work):
    """The shortest wall time of `repeats` runs, and the processor time of that run."""
    best = None
    for _ in range(repeats):
        wall, cpu = time.perf_counter(), time.process_time()
        work()
        wall, cpu = time.perf_counter() - wall, time.process_time() - cpu
        if best is None or wall < best[0]:
            best = (wall, cpu)
    return best


def core_seconds(path, repeats):
    out = subprocess.run([path, f"--benchmark_repetitions={repeats}", "--benchmark_format=json",
                          "--benchmark_report_aggregates_only=false"],
                         capture_output=True, check=True, text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    assert all(b["time_unit"] == "ms" for b in runs)
    return min(b["real_time"] for b in runs) / 1000


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_core = os.path.join(here, "..", "..", "build", "release", "bench", "core_run_command_bench")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--core-bench", default=default_core)
    parser.add_argument("--repeats", type=int, default=10)
    args = parser.parse_args()

    result = fermicalc.sweep(**LARGEST)
    assert result.recorded_rows == 10000, result.recorded_rows
    # Rounds that alternate the two, so that both meet the same load on the machine.
    python = core = float("inf")
    for _ in range(args.repeats):
        python = min(python, best_of(3, lambda: fermicalc.sweep(**LARGEST))[0])
        core = min(core, core_seconds(args.core_bench, 3))
    print(f"sweep, 10,000 rows, all cores: Python {python * 1000:.1f} ms, core {core * 1000:.1f} ms, "
          f"ratio {python / core:.3f}")

    points = len(SCAN_GRID["nd1"]) * len(SCAN_GRID["na1"])
    rows = fermicalc.sweep(nd1=1e16, na1=1e15, **SCAN_FIXED).recorded_rows
    runs = {}
    for threads, name in [(1, "one core"), (0, "all cores")]:
        runs[threads] = best_of(max(1, args.repeats // 5),
                                lambda: fermicalc.scan(SCAN_GRID, at=300, threads=threads, **SCAN_FIXED))
        wall, cpu = runs[threads]
        print(f"scan, {points} calculations of {rows} rows, {name}: {wall:.2f} s, "
              f"processor/wall {cpu / wall:.2f}")
    print(f"scan speed-up on {os.cpu_count()} cores: {runs[1][0] / runs[0][0]:.2f}")


if __name__ == "__main__":
    main()
