#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The physics models' neutrality solved to 50 digits, to check the core's solver against.

    physics_mpmath.py CASES
        Runs CASES (tests/core/physics/physics_cases.cpp), which prints one solved case per
        line as JSON: the model choice, the parameters it uses, the dopants and the row.
        Each case is solved here again from the same equations, written out anew: the
        Varshni gap placed as the Run places it (extended-precision sums stored as doubles,
        which numpy's longdouble reproduces), then the densities of states, the gap
        narrowing, the doping-dependent ionisation energies, the Altermatt localised share,
        the occupancies and the carriers (Fermi-Dirac through mpmath's polylog) in 50-digit
        arithmetic, and the Fermi level as the root of ln(positive / negative charge).
        Every n, p and ionised fraction must agree to 1e-12 relative, the Fermi level to
        1e-13 eV. Prints the worst error of each statistics and ionisation choice.
"""

import json
import subprocess
import sys
from collections import defaultdict

import numpy as np
from mpmath import mp, mpf

mp.dps = 50
LD = np.longdouble

# The Run's constants (src/core/calc/constants.h).
PLANCK_H = 6.626e-34
BOLTZMANN_K = 1.381e-23
CHARGE = 1.602e-19
ELECTRON_MASS = 9.109e-31
PI_VALUE = 3.1415

TOLERANCE = 1e-12
EF_TOLERANCE = 1e-13  # eV
# Densities below the smallest normal double keep fewer digits in the core's rows.
SMALLEST = mpf("1e-290")


def fermi_dirac_half(eta):
    """The complete Fermi-Dirac integral of order 1/2, normalised to e^eta far below."""
    return -mp.polylog(mpf(1.5), -mp.exp(eta)).real


class Case:
    def __init__(self, c):
        self.c = c
        par = c["parameters"]
        t = c["T"]
        tl = LD(t)
        eg = float(LD(par["material.eg0"]) - (LD(par["material.varshni_alpha"]) * tl * tl)
                   / (tl + LD(par["material.varshni_beta"])))
        self.kt = mpf(BOLTZMANN_K) * mpf(t) / mpf(CHARGE)
        base = 2 * mpf(PI_VALUE) * mpf(BOLTZMANN_K) * mpf(t) / mpf(PLANCK_H) ** 2
        mass_e = float(LD(par["material.me"]) * LD(ELECTRON_MASS))
        mass_h = float(LD(par["material.mh"]) * LD(ELECTRON_MASS))
        self.nc = 2 * mpf(par["material.valleys"]) * (base * mpf(mass_e)) ** mpf(1.5)
        self.nv = 2 * (base * mpf(mass_h)) ** mpf(1.5)
        self.fermi_dirac = c["statistics"] == "fermi-dirac"

        total = sum(mpf(d["density"]) for d in c["dopants"]) / 10**6  # cm^-3
        narrowing = mpf(0)
        if c["gap_narrowing"] == "slotboom" and total > 0:
            x = mp.log(total / mpf(par["slotboom.n_ref"]))
            narrowing = mpf(par["slotboom.v1"]) * (x + mp.sqrt(x * x + mpf(par["slotboom.c"])))
        elif c["gap_narrowing"] == "bennett-wilson" and total > mpf(par["bennett_wilson.n_ref"]):
            x = mp.log(total / mpf(par["bennett_wilson.n_ref"]))
            narrowing = mpf(par["bennett_wilson.e_ref"]) * x * x
        self.ev = mpf(0)
        self.ec = mpf(eg) - narrowing

        self.levels = []  # (donor, full, density, level, degeneracy, localised)
        for d in c["dopants"]:
            donor = d["kind"] == "donor"
            n = mpf(d["density"])
            e0 = mpf(d["energy"]) / 1000
            energy, localised, full = e0, mpf(1), False
            if c["ionisation"] == "tcad":
                alpha = mpf(par["tcad.alpha_donor" if donor else "tcad.alpha_acceptor"])
                energy = e0 - alpha * mp.cbrt(total)
                if energy <= 0:
                    energy, full = mpf(0), True
            elif c["ionisation"] == "altermatt":
                key = "altermatt." + d["species"] + "."
                energy = e0 / (1 + (total / mpf(par[key + "n_ref"])) ** mpf(par[key + "c"]))
                localised = 1 / (1 + (total / mpf(par[key + "n_b"])) ** mpf(par[key + "d"]))
            g = mpf(c["donor_degeneracy"] if donor else c["acceptor_degeneracy"])
            level = self.ec - energy if donor else self.ev + energy
            self.levels.append((donor, full, n, level, g, localised, energy))

    def carrier(self, eta):
        return fermi_dirac_half(eta) if self.fermi_dirac else mp.exp(eta)

    def electrons(self, ef):
        return self.nc * self.carrier((ef - self.ec) / self.kt)

    def holes(self, ef):
        return self.nv * self.carrier((self.ev - ef) / self.kt)

    def occupancy(self, level, ef):
        """e^z of the level: g e^((ef - E)/kT) for a donor, g e^((E - ef)/kT) for an acceptor."""
        donor, _, _, energy, g, _, _ = level
        return g * mp.exp(((ef - energy) if donor else (energy - ef)) / self.kt)

    def ionised_fraction(self, level, ef):
        donor, full, _, _, _, b, _ = level
        if full:
            return mpf(1)
        return (1 - b) + b / (1 + self.occupancy(level, ef))

    def log_ratio(self, ef):
        # A mostly ionised level counts its whole density less its neutral part on the other
        # side, so that compensating dopants never leave a difference of near equals.
        pos, neg, whole = self.holes(ef), self.electrons(ef), mpf(0)
        for level in self.levels:
            donor, full, n, _, _, b, _ = level
            sign = 1 if donor else -1
            if full:
                whole += sign * n
                continue
            a = self.occupancy(level, ef)
            if a < 1:
                whole += sign * n
                neutral = n * b * a / (1 + a)
                if donor:
                    neg += neutral
                else:
                    pos += neutral
            else:
                ionised = n * (1 - b) + n * b / (1 + a)
                if donor:
                    pos += ionised
                else:
                    neg += ionised
        if whole > 0:
            pos += whole
        else:
            neg -= whole
        return mp.log(pos) - mp.log(neg)

    def solve(self, near=None):
        """The Fermi level: bracketed, then Illinois steps (halving when they stall). With
        `near`, the bracket starts a nano-electronvolt either side of it and widens tenfold
        until the balance changes sign across it, so that the root is still this model's
        own, only found in fewer steps."""
        if near is None:
            lo, hi = self.ev - 1, self.ec + 1
            step = mpf(2)
        else:
            step = mpf("1e-9")
            lo, hi = mpf(near) - step, mpf(near) + step
        while self.log_ratio(lo) <= 0:
            lo -= step
            step *= 10
        while self.log_ratio(hi) >= 0:
            hi += step
            step *= 10
        flo, fhi = self.log_ratio(lo), self.log_ratio(hi)
        side = 0
        for _ in range(400):
            if hi - lo < mpf(10) ** -42:
                break
            x = hi - fhi * (hi - lo) / (fhi - flo)
            if not lo < x < hi:
                x = (lo + hi) / 2
            fx = self.log_ratio(x)
            if fx == 0:
                return x
            if fx > 0:
                lo, flo = x, fx
                if side == 1:
                    fhi /= 2
                side = 1
            else:
                hi, fhi = x, fx
                if side == -1:
                    flo /= 2
                side = -1
        return (lo + hi) / 2


def relative(value, exact):
    return abs(float((mpf(value) - exact) / exact))


def check(c, worst):
    m = Case(c)
    ef = m.solve(near=c["ef"])
    failures = []
    group = (c["statistics"], c["ionisation"])
    for name, exact in (("n", m.electrons(ef)), ("p", m.holes(ef))):
        if exact < SMALLEST:
            continue
        error = relative(c[name], exact)
        worst[group] = max(worst[group], error)
        if error > TOLERANCE:
            failures.append(f"{c['case']}: {name} {c[name]} is {error:.2e} from "
                            f"{mp.nstr(exact, 20)}")
    ef_error = abs(float(mpf(c["ef"]) - ef))
    if ef_error > EF_TOLERANCE:
        failures.append(f"{c['case']}: Ef {c['ef']} is {ef_error:.2e} eV from {mp.nstr(ef, 20)}")
    gap_error = abs(float(mpf(c["gap"]) - (m.ec - m.ev)))
    if gap_error > 1e-15:
        failures.append(f"{c['case']}: gap {c['gap']} is {gap_error:.2e} eV off")
    for d, level in zip(c["dopants"], m.levels):
        fraction = m.ionised_fraction(level, ef)
        if fraction >= SMALLEST:
            error = relative(d["fraction"], fraction)
            worst[("fraction",)] = max(worst[("fraction",)], error)
            if error > TOLERANCE:
                failures.append(f"{c['case']}: {d['species']} ionised {d['fraction']} is "
                                f"{error:.2e} from {mp.nstr(fraction, 20)}")
        energy_error = abs(float(mpf(d["dE"]) - level[6]))
        if energy_error > 1e-16:
            failures.append(f"{c['case']}: {d['species']} dE {d['dE']} is {energy_error:.2e} "
                            f"eV off")
    return failures


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    done = subprocess.run([argv[1]], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{argv[1]} failed ({done.returncode}): {done.stderr}")
    cases = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
    worst = defaultdict(float)
    failures = []
    for c in cases:
        failures += check(c, worst)
    print(f"{len(cases)} cases")
    for key in sorted(worst):
        label = " ".join(key) if key != ("fraction",) else "ionised fractions, all choices"
        print(f"  worst relative error of n and p, {label}: {worst[key]:.2e}"
              if key != ("fraction",) else f"  worst relative error of the {label}: "
              f"{worst[key]:.2e}")
    for f in failures[:50]:
        print(f)
    if len(failures) > 50:
        print(f"... and {len(failures) - 50} more")
    if not cases:
        print("no cases")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
