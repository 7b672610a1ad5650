// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/text_export.h"

#include <algorithm>

#include "core/calc/calc_record.h"
#include "core/files/pane_file.h"

namespace fermi {
namespace {

std::vector<std::string> Rows(const CalcRecord& s, long long count) {
    count = std::min<long long>(count, s.ColumnRows());
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(std::max(count, 0LL)));
    for (long long i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        rows.push_back(s.TemperatureColumn.Element(at) + ' ' + s.FermiColumn.Element(at) + ' ' +
                       s.ElectronColumn.Element(at) + ' ' + s.HoleColumn.Element(at));
    }
    return rows;
}

}  // namespace

std::vector<std::string> TextExportRows(const CalcRecord& s) {
    return Rows(s, s.ResultCount);
}

std::vector<std::string> ResultFileRows(const CalcRecord& s) {
    return Rows(s, static_cast<long long>(s.ResultCount) + 1);
}

std::vector<std::string> AllRows(const CalcRecord& s) {
    return Rows(s, s.ColumnRows());
}

std::string TextExportBytes(const CalcRecord& s) {
    const std::vector<std::string> rows = TextExportRows(s);
    return s.PlatformKind == 1 ? RichTextFile(rows) : PlainTextFile(rows);
}

}  // namespace fermi
