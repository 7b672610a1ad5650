// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the ".kek" reader. A file it accepts must hold its condition, species
// codes and concentrations in their ranges and load without an error, and
// the file saved after that load must read back with the same rows; once saved in that
// form, loading and saving again must give the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"
#include "core/conditions/conditions.h"
#include "core/files/kek_file.h"
#include "core/files/pane_file.h"
#include "core/request/run_inputs.h"

namespace {

using fermi::KekFile;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "kek_reader_fuzz: %s\n", what);
    std::abort();
}

// The value a number takes after its 15-digit text is read back.
double Rounded(double v) {
    return fermi::ParseNumber(fermi::GeneralNumberText(v));
}

bool FiniteInCubicMetres(std::initializer_list<double> concentrations) {
    for (double n : concentrations) {
        if (!std::isfinite(fermi::InCubicMetres(n))) return false;
    }
    return true;
}

// What the save writes after the file was loaded into a fresh record.
std::string SavedAfterLoad(const KekFile& file, fermi::CalcRecord& s) {
    fermi::ApplyKekFile(s, file);
    return fermi::PlainTextFile(fermi::KekLines(s));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    KekFile file;
    try {
        file = fermi::ParseKekFile(bytes, "fuzz.kek");
    } catch (const fermi::InputRefused&) {
        return 0;
    } catch (const fermi::PlatformError&) {
        return 0;
    }
    Require(file.rowCount >= 0 && file.rows.size() == static_cast<std::size_t>(file.rowCount) + 1,
            "row count and rows disagree");
    const fermi::FileParameters& p = file.parameters;
    Require(fermi::FindCondition(p.ConditionKind) && fermi::IsSpeciesCode(true, p.DonorSpecies) &&
                fermi::IsSpeciesCode(false, p.AcceptorSpecies),
            "accepted a condition or species code out of range");
    Require(FiniteInCubicMetres({p.Nd1, p.Nd2, p.Na1, p.Na2}),
            "accepted a concentration that is infinite in m^-3");

    fermi::CalcRecord s;
    const std::string saved = SavedAfterLoad(file, s);
    Require(s.ResultCount == file.rowCount, "ResultCount is not K after the load");

    // A file whose range gives another K once written with 15 digits cannot be read back,
    // nor one whose concentration the 15-digit text carries beyond the largest finite in
    // m^-3.
    if (fermi::RowCount(Rounded(p.TStart), Rounded(p.TEnd), Rounded(p.TStep)) != file.rowCount) {
        return 0;
    }
    if (!FiniteInCubicMetres({Rounded(p.Nd1), Rounded(p.Nd2), Rounded(p.Na1), Rounded(p.Na2)})) {
        return 0;
    }
    const KekFile again = fermi::ParseKekFile(saved, "again.kek");
    Require(again.rowCount == file.rowCount, "the saved file has another row count");
    for (std::size_t i = 0; i < file.rows.size(); ++i) {
        const fermi::KekRow& a = file.rows[i];
        const fermi::KekRow& b = again.rows[i];
        Require(b.Temperature == Rounded(a.Temperature) && b.FermiLevel == Rounded(a.FermiLevel) &&
                    b.ElectronDensity == Rounded(a.ElectronDensity) &&
                    b.HoleDensity == Rounded(a.HoleDensity),
                "a row changed on its way through the columns");
    }
    fermi::CalcRecord t;
    Require(SavedAfterLoad(again, t) == saved, "loading the saved file and saving differs");
    return 0;
}
