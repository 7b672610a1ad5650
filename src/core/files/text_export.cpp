#include "files/text_export.h"

#include <algorithm>

namespace fermi {
namespace {

std::vector<std::string> Rows(const TCalcState& s, int count) {
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        rows.push_back(s.TemperatureColumn.Element(at) + ' ' + s.FermiColumn.Element(at) + ' ' +
                       s.ElectronColumn.Element(at) + ' ' + s.HoleColumn.Element(at));
    }
    return rows;
}

}  // namespace

std::vector<std::string> TextExportRows(const TCalcState& s) {
    return Rows(s, std::min(s.ResultCount, s.ColumnRows()));
}

std::vector<std::string> AllRows(const TCalcState& s) {
    return Rows(s, s.ColumnRows());
}

}  // namespace fermi
