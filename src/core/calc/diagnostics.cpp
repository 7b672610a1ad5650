// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/diagnostics.h"

#include <cmath>
#include <limits>

#include "calc/number_text.h"
#include "calc/sweep.h"

namespace fermi {
namespace {

constexpr double kTolerance = 1e8;
constexpr double kBoltzmannMargin = 3.0;  // in units of kT

double Fraction(double ionised, double total) {
    return total == 0 ? std::numeric_limits<double>::quiet_NaN() : ionised / total;
}

// Row indices with consecutive runs joined ("3、7〜9"), at most five runs, then "ほか".
std::string DescribeRows(const std::vector<int>& rows) {
    std::string text;
    std::size_t i = 0;
    int runs = 0;
    while (i < rows.size()) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        if (runs == 5) {
            text += " ほか";
            break;
        }
        if (runs > 0) text += "、";
        text += IntToStr(rows[i]);
        if (j > i) text += "〜" + IntToStr(rows[j]);
        ++runs;
        i = j + 1;
    }
    return text;
}

}  // namespace

RowDiagnostics Diagnose(const SweepInputs& in, const SolvedPoint& p) {
    RowDiagnostics d;
    d.Temperature = p.Temperature;
    d.Evaluations = p.Evaluations;
    d.ExactEvaluations = p.ExactEvaluations;
    d.ChargeImbalance = p.ChargeImbalance;
    d.Converged = p.ChargeImbalance <= kTolerance;
    d.IonisedFraction = {Fraction(p.Nd1Ionized, in.Nd1), Fraction(p.Nd2Ionized, in.Nd2),
                         Fraction(p.Na1Ionized, in.Na1), Fraction(p.Na2Ionized, in.Na2)};
    const double kTinEv = in.BoltzmannK * p.Temperature / in.ElementaryCharge;
    const double margin = kBoltzmannMargin * kTinEv;
    d.Boltzmann = (p.Ec - p.FermiLevel) >= margin && (p.FermiLevel - p.Ev) >= margin;
    return d;
}

std::string DiagnosticsWarning(const std::vector<RowDiagnostics>& rows, int count) {
    std::vector<int> missed, degenerate;
    for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i) {
        if (!rows[static_cast<std::size_t>(i)].Converged) missed.push_back(i);
        if (!rows[static_cast<std::size_t>(i)].Boltzmann) degenerate.push_back(i);
    }
    if (missed.empty() && degenerate.empty()) return {};
    auto part = [](const char* what, const std::vector<int>& list) {
        std::string text(what);
        text.append("行が ").append(IntToStr(static_cast<long long>(list.size())));
        text.append(" 行（").append(DescribeRows(list)).append("）");
        return text;
    };
    std::string text;
    if (!missed.empty()) text += part("100 回の評価で許容誤差に届かなかった", missed);
    if (!missed.empty() && !degenerate.empty()) text += "、";
    if (!degenerate.empty()) {
        text += part("フェルミ準位がバンド端から 3kT 以内でボルツマン近似の範囲外の", degenerate);
    }
    text += "あります。";
    return text;
}

}  // namespace fermi
