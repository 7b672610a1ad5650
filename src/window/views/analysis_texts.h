// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace fermi::window {

// The section of the page "詳細" that lists the regions and the fits.
inline constexpr std::string_view kAnalysisHeading = "温度領域と活性化エネルギー";
inline constexpr std::string_view kAnalysisNoResult = "結果がありません。";

// The page "モデル": what the numbers rest on.
inline constexpr std::string_view kModelPageText = "モデル";
inline constexpr std::string_view kModelConstantsHeading = "Run の定数（シリコン）";
inline constexpr std::string_view kModelTableHeading =
    "バンドギャップ・有効状態密度・真性キャリア密度（cm⁻³）";

inline constexpr std::string_view kModelTablesTab = "表";
inline constexpr std::string_view kModelChartTab = "ni のグラフ";
inline constexpr std::string_view kModelChartTitle = "真性キャリア密度（モデルと実測）";
inline constexpr std::string_view kModelChartLeftTitle = "ni（cm⁻³）";
inline constexpr std::string_view kModelNiName = "ni モデル";
inline constexpr std::string_view kMeasuredNiName = "ni 実測";
inline constexpr std::string_view kPerCubicCentimetreUnit = "cm⁻³";

inline constexpr std::string_view kModelGapChartTab = "Eg のグラフ";
inline constexpr std::string_view kModelGapChartTitle = "バンドギャップ（モデル）";
inline constexpr std::string_view kModelGapChartLeftTitle = "Eg（eV）";
inline constexpr std::string_view kModelGapName = "Eg";

inline constexpr std::string_view kModelStatesChartTab = "Nc・Nv のグラフ";
inline constexpr std::string_view kModelStatesChartTitle = "有効状態密度（モデル）";
inline constexpr std::string_view kModelStatesChartLeftTitle = "Nc、Nv（cm⁻³）";
inline constexpr std::string_view kModelNcName = "Nc";
inline constexpr std::string_view kModelNvName = "Nv";

}  // namespace fermi::window
