// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/reference_solver.h"
#include "core/calc/sweep.h"
#include "core/files/result_file.h"
#include "core/transport/transport.h"
#include "core/views/chart_readout.h"
#include "core/views/plot_data.h"

namespace fermi {

struct CalcRecord;

// A result drawn beside the current one on every chart, for comparison: the text that
// names it in the legend, and its rows (x = 1000 / T ascending, the Fermi level and the
// two densities), with their ionised densities where the reference carries them (its
// transport curves are drawn from those), and the English name when it has one of its own.
// A reference lives only in the window: it never enters a result file or the text export.
struct Reference {
    std::string label;
    std::vector<PlotPoint> points;
    std::string englishLabel;
    // The same rows for the transport quantities, in any order; none for a ".kek" file.
    std::optional<transport::CarrierColumns> carriers = std::nullopt;

    /// The name in the messages' language.
    std::string_view Label() const {
        return MessageLanguage() == Language::English && !englishLabel.empty() ? englishLabel
                                                                               : label;
    }
    /// The name in both languages.
    BilingualText Names() const { return {label, englishLabel}; }
};

/// A reference from columns of equal length: temperatures in K (any order; a temperature
/// of 0 or below has no x and is left out), the Fermi level in eV above Ev and the
/// densities in m^-3.
Reference MakeReference(std::string label, std::span<const double> temperature,
                        std::span<const double> fermi, std::span<const double> electron,
                        std::span<const double> hole);

/// The reference solution of a swept result (SolveReferenceSweep over the inputs its sweep
/// read), named after that result and the statistics: "条件1 Sb 1E16 cm⁻³ (参照解)", with
/// the ionised densities at its Fermi levels. Throws as SolveReferenceSweep does.
Reference SolvedReference(const SweepInputs& in, CarrierStatistics statistics,
                          const BilingualText& resultLabel);

// The references being compared, at most kMaxReferences. Each keeps the slot it was
// given (its colour and line style) while others come and go; a new one takes the lowest
// free slot.
class ReferenceList {
  public:
    static constexpr std::size_t kMaxReferences = 8;

    struct Entry {
        Reference reference;
        std::size_t slot;
    };

    /// Adds a reference at the end; false, and nothing added, when the list is full.
    bool Add(Reference reference);
    /// Removes entry i (in the order of adding); nothing for an i beyond the list.
    void Remove(std::size_t i);
    void Clear() { entries_.clear(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    bool Full() const { return entries_.size() >= kMaxReferences; }

  private:
    std::vector<Entry> entries_;
};

// Which value of a reference's rows a chart shows.
enum class ReferenceColumn { Electron, Hole, Fermi };

/// The points of one column of a reference, x ascending; on a logarithmic axis only those
/// it can draw (a density of 0 cannot).
SeriesData ColumnPoints(const Reference& reference, ReferenceColumn column, bool logarithmic);

/// The legend text of a result: its condition, then each dopant it uses with its species
/// (the first of a kind) or its ΔE (a second one) and its concentration, in cm^-3:
/// "条件2 Sb 1E16, B 1E15 cm⁻³", "条件4 Sb 1E16, 100 meV 2E15, B 1E15, 100 meV 1E15 cm⁻³".
/// Without a condition 1 to 6: "条件なし". Concentrations are written in one notation,
/// mantissa and exponent (1E14, 2.5E15), whatever their size.
BilingualText ResultLabel(const FileParameters& p, std::int32_t donorSpecies,
                          std::int32_t acceptorSpecies);

/// Reads a result file as a reference, through the loads' own readers and with their
/// refusals (FileOpenError, FileRefused, ...): a name ending in ".ke9" (in any case) is
/// computed again from its parameters, any other is read as a ".kek" file. Nothing of the
/// record changes; `current` gives what a short ".ke9" file leaves as it was and the base
/// material. The label names the result and the file ("… (run.kek)"); a ".ke9" file's
/// reference carries the ionised densities of its rows.
Reference ReadReferenceFile(const std::string& path, const CalcRecord& current);

}  // namespace fermi
