// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string_view>

namespace fermi::window {

/// The first N lines of a text, split at its line feeds.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitLines(std::string_view text) {
    std::array<std::string_view, N> lines{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < N && at <= text.size(); ++i) {
        const std::size_t end = text.find('\n', at);
        lines[i] = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
    }
    return lines;
}

// The window's own texts: captions, hints, menu captions, dialog filters and chart titles,
// in UTF-8, each marked for translation; the values the inputs start with are no texts to
// translate.
inline constexpr const char* kImportantMarkText = QT_TRANSLATE_NOOP("fermicalc", "重要");
inline constexpr const char* kImportantNoticeText = QT_TRANSLATE_NOOP(
    "fermicalc", "初めてお使いになる時は「ヘルプ（H)」の「使い方｣を読んでからご使用ください");
inline constexpr const char* kRunButtonText = QT_TRANSLATE_NOOP("fermicalc", "実行(&R)");
inline constexpr const char* kRunButtonHint =
    QT_TRANSLATE_NOOP("fermicalc", "プログラムを実行します");
inline constexpr const char* kClearButtonText = QT_TRANSLATE_NOOP("fermicalc", "クリアー(&C)");
inline constexpr const char* kClearButtonHint =
    QT_TRANSLATE_NOOP("fermicalc", "結果とグラフをクリアーにします");
inline constexpr const char* kProgressLabelText =
    QT_TRANSLATE_NOOP("fermicalc", "プログラムの進行状況");
inline constexpr const char* kDopingPageText = QT_TRANSLATE_NOOP("fermicalc", "設定1");
inline constexpr const char* kTemperaturePageText = QT_TRANSLATE_NOOP("fermicalc", "設定２");
inline constexpr const char* kResultPageText = QT_TRANSLATE_NOOP("fermicalc", "結果");
inline constexpr const char* kDensityPageText = QT_TRANSLATE_NOOP("fermicalc", "Nt,Ptのグラフ");
inline constexpr const char* kFermiPageText = QT_TRANSLATE_NOOP("fermicalc", "Ｅｆのグラフ");
inline constexpr const char* kConditionGroupText = QT_TRANSLATE_NOOP("fermicalc", "条件");
inline constexpr const char* kDonorGroupText = QT_TRANSLATE_NOOP("fermicalc", "ドナー");
inline constexpr const char* kAcceptorGroupText = QT_TRANSLATE_NOOP("fermicalc", "アクセプタ");
inline constexpr const char* kDonor1EnergyLabelText = QT_TRANSLATE_NOOP("fermicalc", "△ED1");
inline constexpr std::string_view kDonor1EnergyEditText = "39";
inline constexpr const char* kDonor1EnergyUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｍｅV");
inline constexpr const char* kDonor2EnergyLabelText = QT_TRANSLATE_NOOP("fermicalc", "△ＥＤ2");
inline constexpr std::string_view kDonor2EnergyEditText = "";
inline constexpr const char* kDonor2EnergyUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｍｅＶ");
inline constexpr const char* kAcceptor1EnergyLabelText = QT_TRANSLATE_NOOP("fermicalc", "△ＥＡ1");
inline constexpr std::string_view kAcceptor1EnergyEditText = "";
inline constexpr const char* kAcceptor1EnergyUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｍｅＶ");
inline constexpr const char* kAcceptor2EnergyLabelText = QT_TRANSLATE_NOOP("fermicalc", "△ＥＡ2");
inline constexpr std::string_view kAcceptor2EnergyEditText = "";
inline constexpr const char* kAcceptor2EnergyUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｍｅＶ");
inline constexpr const char* kStartTemperatureLabelText =
    QT_TRANSLATE_NOOP("fermicalc", "開始温度");
inline constexpr std::string_view kStartTemperatureEditText = "10";
inline constexpr const char* kStartTemperatureUnitText = QT_TRANSLATE_NOOP("fermicalc", "K");
inline constexpr const char* kEndTemperatureLabelText = QT_TRANSLATE_NOOP("fermicalc", "終了温度");
inline constexpr std::string_view kEndTemperatureEditText = "700";
inline constexpr const char* kEndTemperatureUnitText = QT_TRANSLATE_NOOP("fermicalc", "K");
inline constexpr const char* kDonor1DensityLabelText = QT_TRANSLATE_NOOP("fermicalc", "ND1");
inline constexpr std::string_view kDonor1DensityBoxText = "1e16";
inline constexpr const char* kDonor1DensityUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｃｍ-3");
inline constexpr const char* kDonor2DensityLabelText = QT_TRANSLATE_NOOP("fermicalc", "ＮＤ2");
inline constexpr std::string_view kDonor2DensityBoxText = "2e15";
inline constexpr const char* kDonor2DensityUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｃｍ-3");
inline constexpr const char* kAcceptor1DensityLabelText = QT_TRANSLATE_NOOP("fermicalc", "ＮＡ1");
inline constexpr std::string_view kAcceptor1DensityBoxText = "1e15";
inline constexpr const char* kAcceptor1DensityUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｃｍ-3");
inline constexpr const char* kAcceptor2DensityLabelText = QT_TRANSLATE_NOOP("fermicalc", "ＮＡ2");
inline constexpr std::string_view kAcceptor2DensityBoxText = "1e15";
inline constexpr const char* kAcceptor2DensityUnitText = QT_TRANSLATE_NOOP("fermicalc", "ｃｍ-3");
inline constexpr const char* kStepLabelText = QT_TRANSLATE_NOOP("fermicalc", "温度間隔");
inline constexpr const char* kStepUnitText = QT_TRANSLATE_NOOP("fermicalc", "K");
inline constexpr const char* kTemperatureGroupText = QT_TRANSLATE_NOOP("fermicalc", "温度設定");
inline constexpr const char* kPlatformGroupText = QT_TRANSLATE_NOOP("fermicalc", "ＯＳ選択");
inline constexpr const char* kFamily9xButtonText =
    QT_TRANSLATE_NOOP("fermicalc", "windows 98(含む９５，ｍｅ）");
inline constexpr const char* kFamilyNtButtonText =
    QT_TRANSLATE_NOOP("fermicalc", "windows NT(含む2000）");
inline constexpr const char* kDonorSpeciesGroupText = QT_TRANSLATE_NOOP("fermicalc", "ドナー選択");
inline constexpr const char* kAcceptorSpeciesGroupText =
    QT_TRANSLATE_NOOP("fermicalc", "アクセプタ選択");
inline constexpr const char* kMaterialGroupText = QT_TRANSLATE_NOOP("fermicalc", "ベース材料選択");
inline constexpr const char* kSiliconButtonText =
    QT_TRANSLATE_NOOP("fermicalc", "Ｓｉ（シリコン）");
inline constexpr const char* kCarrierLabelText = QT_TRANSLATE_NOOP("fermicalc", "多数キャリア");
inline constexpr const char* kTypeLabelText = QT_TRANSLATE_NOOP("fermicalc", "ｐ、ｎ判定");
inline constexpr const char* kLogViewButtonText = QT_TRANSLATE_NOOP("fermicalc", "対数表示");
inline constexpr const char* kLinearViewButtonText = QT_TRANSLATE_NOOP("fermicalc", "通常表示");
inline constexpr const char* kHoleLegendLabelText =
    QT_TRANSLATE_NOOP("fermicalc", "緑線：正孔密度Ｐｔ");
inline constexpr const char* kElectronLegendLabelText =
    QT_TRANSLATE_NOOP("fermicalc", "赤線：電子密度Ｎｔ");
inline constexpr const char* kFileMenuText = QT_TRANSLATE_NOOP("fermicalc", "ファイル(&F)");
inline constexpr const char* kFileSaveMenuText = QT_TRANSLATE_NOOP("fermicalc", "保存");
inline constexpr const char* kFileSaveKe9ActionText =
    QT_TRANSLATE_NOOP("fermicalc", "98系用保存(&A)");
inline constexpr const char* kFileSaveKekActionText =
    QT_TRANSLATE_NOOP("fermicalc", "NT系用保存(&B)");
inline constexpr const char* kFileLoadMenuText = QT_TRANSLATE_NOOP("fermicalc", "読み込み");
inline constexpr const char* kFileLoadKe9ActionText =
    QT_TRANSLATE_NOOP("fermicalc", "98系用読み込み(&A)");
inline constexpr const char* kFileLoadKekActionText =
    QT_TRANSLATE_NOOP("fermicalc", "NT系用読み込み(&B)");
inline constexpr const char* kFileExportTextActionText =
    QT_TRANSLATE_NOOP("fermicalc", "Textで保存(&T)");
inline constexpr const char* kFileExitActionText = QT_TRANSLATE_NOOP("fermicalc", "終了");
inline constexpr const char* kHelpMenuText = QT_TRANSLATE_NOOP("fermicalc", "ヘルプ(&H)");
inline constexpr const char* kHelpUsageActionText = QT_TRANSLATE_NOOP("fermicalc", "使い方(&U)");
inline constexpr const char* kHelpAboutActionText =
    QT_TRANSLATE_NOOP("fermicalc", "バージョン情報(&V)");
inline constexpr const char* kHelpUpdateHistoryActionText =
    QT_TRANSLATE_NOOP("fermicalc", "更新情報(&K)");
inline constexpr std::string_view kExportDialogExt = "txt";
inline constexpr const char* kExportDialogFilter =
    QT_TRANSLATE_NOOP("fermicalc", "テキストファイル(*.txt)|*.txt");
inline constexpr std::string_view kKekSaveDialogExt = "kek";
inline constexpr const char* kKekSaveDialogFilter =
    QT_TRANSLATE_NOOP("fermicalc", "実行結果ファイル(*.kek)|*.kek");
inline constexpr std::string_view kKekOpenDialogExt = "kek";
inline constexpr const char* kKekOpenDialogFilter =
    QT_TRANSLATE_NOOP("fermicalc", "実行結果ファイル(*.kek）|*.kek");
inline constexpr std::string_view kKe9SaveDialogExt = "ke9";
inline constexpr const char* kKe9SaveDialogFilter =
    QT_TRANSLATE_NOOP("fermicalc", "98系用結果ファイル(*.ke9）|*.ke9");
inline constexpr std::string_view kKe9OpenDialogExt = "";
inline constexpr const char* kKe9OpenDialogFilter =
    QT_TRANSLATE_NOOP("fermicalc", "98系用実行結果ファイル(*.ke9)|*.ke9");
inline constexpr const char* kReferenceOpenDialogFilter =
    QT_TRANSLATE_NOOP("fermicalc", "実行結果ファイル|*.kek;*.ke9");
inline constexpr const char* kUsageHelpOkButtonText = QT_TRANSLATE_NOOP("fermicalc", "O　K(&K)");
inline constexpr const char* kUsageHelpOkButtonHint =
    QT_TRANSLATE_NOOP("fermicalc", "使い方を閉じます");
inline constexpr const char* kUpdateHistoryOkButtonText =
    QT_TRANSLATE_NOOP("fermicalc", "O　K(&L)");
inline constexpr const char* kUpdateHistoryOkButtonHint =
    QT_TRANSLATE_NOOP("fermicalc", "更新情報を閉じます");
inline constexpr const char* kAboutCaption = QT_TRANSLATE_NOOP("fermicalc", "バージョン情報");
inline constexpr const char* kAboutVersion = QT_TRANSLATE_NOOP("fermicalc", "Version1.1");
inline constexpr const char* kAboutOkButtonText = QT_TRANSLATE_NOOP("fermicalc", "OK");
inline constexpr const char* kLinearDensityChartTitle =
    QT_TRANSLATE_NOOP("fermicalc", "電子密度、正孔密度の温度依存性");
inline constexpr const char* kLogDensityChartTitle =
    QT_TRANSLATE_NOOP("fermicalc", "電子密度、正孔密度の温度依存性（対数表示）");
inline constexpr const char* kFermiChartTitle =
    QT_TRANSLATE_NOOP("fermicalc", "フェルミ準位の温度依存性");
inline constexpr const char* kLinearDensityChartLeftTitle =
    QT_TRANSLATE_NOOP("fermicalc", "電子密度　Ｎｔ、　正孔密度　Ｐｔ");
inline constexpr const char* kLogDensityChartLeftTitle =
    QT_TRANSLATE_NOOP("fermicalc", "電子密度　ｌｏｇＮｔ、正孔密度ｌｏｇＰｔ");
inline constexpr const char* kFermiChartLeftTitle =
    QT_TRANSLATE_NOOP("fermicalc", "フェルミ準位　Ｅｆ（ｅＶ）");

inline constexpr std::array<std::string_view, 4> kDonor1DensityBoxItems{"1e15", "1e16", "2e15",
                                                                        "2e16"};
inline constexpr std::array<std::string_view, 4> kDonor2DensityBoxItems{"2e15", "2e16", "1e15",
                                                                        "1e16"};
inline constexpr std::array<std::string_view, 4> kAcceptor1DensityBoxItems{"1e15", "1e16", "2e15",
                                                                           "2e16"};
inline constexpr std::array<std::string_view, 4> kAcceptor2DensityBoxItems{"1e15", "1e16", "2e15",
                                                                           "2e16"};
inline constexpr std::array<std::string_view, 3> kStepBoxItems{"0.1", "1", "10"};

// The menu that chooses the language the window shows, and its items.
inline constexpr const char* kLanguageMenuText = QT_TRANSLATE_NOOP("fermicalc", "表示言語(&L)");
inline constexpr const char* kJapaneseItemText = QT_TRANSLATE_NOOP("fermicalc", "日本語");
inline constexpr const char* kEnglishItemText = QT_TRANSLATE_NOOP("fermicalc", "English");

// The About box's lines that the program chose itself.
inline constexpr const char* kProgramTitleText =
    QT_TRANSLATE_NOOP("fermicalc", "フェルミ準位計算 fermicalc");
inline constexpr const char* kAboutCreditText =
    QT_TRANSLATE_NOOP("fermicalc", "fermicalc 開発グループ");
inline constexpr const char* kAboutCommentText =
    QT_TRANSLATE_NOOP("fermicalc", "半導体物性の学習のために作成しました");

// On the result pages while the inputs differ from those of the result shown.
inline constexpr const char* kStaleResultNote = QT_TRANSLATE_NOOP(
    "fermicalc",
    "入力が変更されています。表示中の結果は変更前の入力によるものです（実行すると更新されます）。");

// The usage help, the program's own text of 45 lines, translated as one text.
inline constexpr const char* kUsageHelpText =
    QT_TRANSLATE_NOOP("fermicalc",
                      "このプログラムの使い方\n"
                      "1、｢設定1｣の条件を選択してください。\n"
                      "2、以上で通常設定は完了です\n"
                      "　　もし、自分で「設定１」のアクセプタ、ドナーの値を代入したい場合は値を\n"
                      "　　四角の中に入力してください。\n"
                      "3、｢実行」ボタンをクリックするか、キーボードで「R]を押してください。\n"
                      "4、「結果」に結果が表示されますのでしばらくお待ちください。\n"
                      "\n"
                      "保存のしかた\n"
                      "①、plot32というソフトで結果を使いたい場合は上部の｢ファイル(F)」の項目\n"
                      "　　の「Textで保存」を選んでください。\n"
                      "②、windowsNT系で本ソフトを使って結果を読み込みたい時は、「ファイル（\n"
                      "　　　F)｣の項目の「保存」、「NT系用保存」を選んでください。\n"
                      "③、windows98系で本ソフトを使って結果を読み込みたい時は、「ファイル（\n"
                      "　　　F)」の項目の「保存」、「９８系用保存」を選んでください。\n"
                      "　　\n"
                      "\n"
                      "読み込みのしかた\n"
                      "①、windowsNT系用に保存した結果は「ファイル(F)」の項目の「読み込み」、\n"
                      "　　　「NT系用読み込み」を使用してください。\n"
                      "②、windows98系用に保存した結果は「ファイル(F)」の項目の「読み込み」、\n"
                      "　　　「９８系用読み込み」を使用してください。\n"
                      "　　\n"
                      "警告）　あなたの使用しているOSと違うタイプのOS用に保存した結果を絶対\n"
                      "　　　　に読み込まないでください。エラーが起こり最悪の場合、windows自\n"
                      "　　　　体がとまる可能性があります。\n"
                      "\n"
                      "---ver1.0御使用の方へ--------\n"
                      "ver1.1より保存方法が変更になりましたので以下の変更をお願いします。\n"
                      "1、windows98系の保存結果の場合\n"
                      "結果のファイルをtextファイルとして開き、現在書き込まれている行のしたに\n"
                      "10\n"
                      "700\n"
                      "0.1\n"
                      "1\n"
                      "1\n"
                      "1\n"
                      "と数字を書き込み保存してください。\n"
                      "\n"
                      "2、windowsNT系の保存結果の場合\n"
                      "同様にtextファイルとして開き、現在書き込まれているファイルの下部の8行\n"
                      "切り取り、一番上に貼り付け、その下に98系と同様の数字を書き込み保存し\n"
                      "て下さい。\n"
                      "\n"
                      "なお、ファイルの拡張子は変更しないでください。");
inline constexpr auto kUsageHelpLines = SplitLines<45>(kUsageHelpText);

// What the usage help adds below the program's own text: what the window does beyond it.
inline constexpr const char* kUsageHelpAddedText =
    QT_TRANSLATE_NOOP("fermicalc",
                      "---この版で加わったこと---------\n"
                      "・ページ「詳細」：行ごとのソルバーの診断（評価回数、\n"
                      "　残差、フェルミ準位の不確かさ、イオン化率、ボルツマン\n"
                      "　近似が成り立つか）と、温度領域（凍結・飽和・真性）、\n"
                      "　活性化エネルギーの当てはめを表示します。注意する行が\n"
                      "　あるとタブに ⚠ が付きます。\n"
                      "・ページ「モデル」：計算の定数、バンドギャップ・有効状態\n"
                      "　密度・真性キャリア密度の表とグラフ、実測との比較。\n"
                      "・グラフを右クリックするとメニューが開きます（Tab で\n"
                      "　グラフを選び、メニューキーか Shift＋F10 でも）：\n"
                      "　全体表示、画像として保存（PNG・SVG・PDF）、データを\n"
                      "　コピー、温度軸（K）、領域・準位・近似直線の表示、比較。\n"
                      "・グラフはホイールで拡大・縮小、ドラッグで移動、ダブル\n"
                      "　クリックで元の表示。キーボードでは ＋ と － で拡大・\n"
                      "　縮小、矢印キーで移動、Home で元の表示、Ctrl＋←→ で\n"
                      "　点から点へ値を読み取ります。\n"
                      "・比較：「比較に追加」で今の結果を、「比較用に読み込み\n"
                      "　...」で結果ファイルを、8 件まで重ねて描きます。「参照解\n"
                      "　を比較に追加」は同じ入力を倍精度いっぱいに解いた曲線、\n"
                      "　「フェルミ・ディラック解を比較に追加」はフェルミ・\n"
                      "　ディラック統計の曲線です。比較はファイルに入りません。\n"
                      "・実行の後で入力を変えると、次に実行するまで結果の\n"
                      "　ページに「変更前の入力」と表示されます。\n"
                      "・98系用とNT系用のファイルは、このプログラムではどの\n"
                      "　OS でも保存し読み込めます（上の警告は元の版のもの\n"
                      "　です）。\n"
                      "・ページ「モデル」の「モデル設定」：キャリア統計（ボルツ\n"
                      "　マン・フェルミ・ディラック）、イオン化エネルギーのモデル、\n"
                      "　バンドギャップ縮小、材料（Si・Ge・GaAs・4H-SiC・GaN）、\n"
                      "　縮退度を選べます。値にはそれぞれ出典が付きます。次の実行\n"
                      "　からそのモデルで解き、結果のページにモデルが示されます。\n"
                      "・ページ「輸送」：選んだ移動度モデルで、抵抗率、ホール係数、\n"
                      "　電子と正孔の移動度を描きます。\n"
                      "・ページ「電荷バランス」：選んだ行の温度で、正と負の電荷を\n"
                      "　フェルミ準位に対して描きます。交点がその行のフェルミ準位\n"
                      "　です。温度は表の行、グラフの点、スライダーで選びます。\n"
                      "・「計算」の「自動計算」：入力を変えるたびに計算し直します。\n"
                      "　ウィンドウの横のつまみでエネルギーと濃度を動かせます。\n"
                      "・「ファイル」の「測定データを読み込み...」とページ「フィット」：\n"
                      "　測定した n、p かホール係数の温度依存性にドナー準位と補償\n"
                      "　アクセプタを当てはめ、誤差、AIC と BIC、FCCS を示します。\n"
                      "・「表示言語」で日本語と英語を切り替えます（次の起動でも\n"
                      "　使われます）。起動するときの fermicalc --lang en、\n"
                      "　--lang ja でも選べます。\n"
                      "・ウィンドウなしで計算する fermicalc-batch もあります\n"
                      "　（man fermicalc-batch）。");

// The update history, 8 lines (the first line ends with a space).
inline constexpr const char* kUpdateHistoryText =
    QT_TRANSLATE_NOOP("fermicalc",
                      "２００１年9月27日　ver1.1配布 \n"
                      "２００１年9月16日　中改良（保存方法の変更、プログラムの高\n"
                      "　　　　　　　　　　　　速化）\n"
                      "２００１年8月20日　小改良（OS自動選択に）\n"
                      "２００１年7月31日　windows98系用保存、読み込み部分完成\n"
                      "２００１年7月4日　　windowsNT系用保存、読み込み部分完成\n"
                      "２００１年6月中頃　計算プログラム部分完成\n"
                      "２００１年5月24日　製作開始");
inline constexpr auto kUpdateHistoryLines = SplitLines<8>(kUpdateHistoryText);

}  // namespace fermi::window
