// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the ".ke9" reader. Values it accepts must lie in their ranges (the
// condition, the species codes, concentrations finite in m^-3) and, once saved, read back as
// their 15-digit texts say (or be refused only because that rounding moved them across a
// limit), and saving what was read back must give the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/number_text.h"
#include "core/conditions/conditions.h"
#include "core/files/ke9_file.h"
#include "core/files/pane_file.h"
#include "core/request/run_inputs.h"

namespace {

using fermi::FileParameters;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "ke9_reader_fuzz: %s\n", what);
    std::abort();
}

double Rounded(double v) {
    return fermi::ParseNumber(fermi::GeneralNumberText(v));
}

std::string Saved(const FileParameters& p) {
    fermi::CalcRecord s;
    p.StoreInto(s);
    return fermi::PlainTextFile(fermi::Ke9Lines(s));
}

bool InRanges(const FileParameters& p) {
    return fermi::FindCondition(p.ConditionKind) && fermi::IsSpeciesCode(true, p.DonorSpecies) &&
           fermi::IsSpeciesCode(false, p.AcceptorSpecies) &&
           std::isfinite(fermi::InCubicMetres(p.Nd1)) &&
           std::isfinite(fermi::InCubicMetres(p.Nd2)) &&
           std::isfinite(fermi::InCubicMetres(p.Na1)) && std::isfinite(fermi::InCubicMetres(p.Na2));
}

// Whether the reader refuses values: out of their ranges, or failing the checks before
// the computation.
bool Refused(const FileParameters& p) {
    if (!InRanges(p)) return true;
    try {
        fermi::CheckKe9Parameters(p, "rounded.ke9");
        return false;
    } catch (const fermi::InputRefused&) {
        return true;
    } catch (const fermi::PlatformError&) {
        return true;
    }
}

// The values of a run from 10 K to 700 K by 0.1 K, for a file that ends early.
const FileParameters kEarlier{39, 1e16, 0, 0, 0, 0, 0, 0, 1, 10, 700, 0.1, 1, 1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FileParameters p;
    try {
        p = fermi::ParseKe9File(bytes, "fuzz.ke9", kEarlier);
    } catch (const fermi::InputRefused&) {
        return 0;
    } catch (const fermi::PlatformError&) {
        return 0;
    }
    Require(p.TStep >= 0 && p.TStart > 0, "accepted values the load must refuse");
    Require(InRanges(p), "accepted a condition, species code or concentration out of range");

    FileParameters expected = p;
    for (double* v : {&expected.DeltaEd1, &expected.Nd1, &expected.DeltaEd2, &expected.Nd2,
                      &expected.DeltaEa1, &expected.Na1, &expected.DeltaEa2, &expected.Na2,
                      &expected.TStart, &expected.TEnd, &expected.TStep}) {
        *v = Rounded(*v);
    }
    const std::string saved = Saved(p);
    FileParameters again;
    try {
        again = fermi::ParseKe9File(saved, "again.ke9", FileParameters{});
    } catch (const fermi::InputRefused&) {
        Require(Refused(expected), "the saved file is refused");
        return 0;
    } catch (const fermi::PlatformError&) {
        Require(Refused(expected), "the saved file fails");
        return 0;
    }
    Require(again == expected, "the saved file reads back other values");
    Require(Saved(again) == saved, "saving what was read back differs");
    return 0;
}
