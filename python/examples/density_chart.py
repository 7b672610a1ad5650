#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's density chart (logarithmic view) of the start-up run, drawn with matplotlib.

Usage: density_chart.py [PICTURE.png]  (default: density_chart.png)

Runs the start-up calculation and plots the electron and hole densities against 1000/T,
as the window's logarithmic density chart does: electrons red, holes green, densities of 0
left out (a logarithmic axis cannot show them).
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.font_manager
import matplotlib.pyplot as plt

import fermicalc

TITLE = "電子密度、正孔密度の温度依存性（対数表示）"
BOTTOM_TITLE = "温度　1000/Ｔ"
LEFT_TITLE = "電子密度　ｌｏｇＮｔ、正孔密度ｌｏｇＰｔ"


def japanese_font():
    """The Mincho face the window uses for its charts, when it is installed."""
    names = {f.name for f in matplotlib.font_manager.fontManager.ttflist}
    for name in ("IPAPMincho", "IPAMincho", "IPAPGothic", "IPAGothic"):
        if name in names:
            return name
    return None


def main(picture="density_chart.png"):
    result = fermicalc.sweep()
    font = japanese_font()
    if font:
        plt.rcParams["font.family"] = font

    electrons = result.n > 0
    holes = result.p > 0
    fig, ax = plt.subplots(figsize=(8, 5.2), dpi=100)
    fig.patch.set_facecolor("#80FFFF")
    ax.set_facecolor("#80FFFF")
    ax.plot(result.inverse_T[electrons], result.n[electrons], color="red", lw=1, label="電子密度")
    ax.plot(result.inverse_T[holes], result.p[holes], color="green", lw=1, label="正孔密度")
    ax.set_yscale("log")
    ax.set_title(TITLE)
    ax.set_xlabel(BOTTOM_TITLE + f" ({result.units['inverse_T']})")
    ax.set_ylabel(LEFT_TITLE + f" ({result.units['n']})")
    ax.grid(True, which="major", color="white", lw=0.6)
    ax.legend()
    carrier, kind = result.verdict
    ax.text(0.99, 0.02, f"{carrier} {kind}", transform=ax.transAxes, ha="right", va="bottom")
    fig.tight_layout()
    fig.savefig(picture)
    print(f"{picture}: {len(result)} rows, {result.T[0]:g} K to {result.T[-1]:g} K")


if __name__ == "__main__":
    main(*sys.argv[1:2])
