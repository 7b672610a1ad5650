// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace fermi::window {

// The window's own texts: captions, items, hints, menu captions, dialog filters and
// chart titles, in UTF-8.
inline constexpr std::string_view kLabel32 = "重要";
// createPages gives this label a fixed width of 580 pixels at a 15-pixel font, so a longer
// sentence would be cut off.
inline constexpr std::string_view kLabel33 =
    "初めてお使いになる時は「ヘルプ（H)」の「使い方｣を読んでからご使用ください";
// The ampersand is not shown; it makes Alt+R press the button. Keys that can be active together
// have to differ: R and C here, K and L on the help panels, F and H on the menu bar.
inline constexpr std::string_view kButton1 = "実行(&R)";
inline constexpr std::string_view kButton1Hint = "プログラムを実行します";
inline constexpr std::string_view kButton5 = "クリアー(&C)";
inline constexpr std::string_view kButton5Hint = "結果とグラフをクリアーにします";
inline constexpr std::string_view kLabel24 = "プログラムの進行状況";
inline constexpr std::string_view kTabSheet1 = "設定1";
// The digit is full-width here but half-width in kTabSheet1, so code that compares captions has to
// use the exact form.
inline constexpr std::string_view kTabSheet2 = "設定２";
inline constexpr std::string_view kTabSheet3 = "結果";
inline constexpr std::string_view kTabSheet4 = "Nt,Ptのグラフ";
inline constexpr std::string_view kTabSheet5 = "Ｅｆのグラフ";
inline constexpr std::string_view kRadioGroup1 = "条件";
inline constexpr std::string_view kGroupBox1 = "ドナー";
inline constexpr std::string_view kGroupBox2 = "アクセプタ";
inline constexpr std::string_view kLabel1 = "△ED1";
// An energy in meV, as kLabel2 shows beside it. It is kept as text because the inputs are read and
// written as text.
inline constexpr std::string_view kEdit1 = "39";
inline constexpr std::string_view kLabel2 = "ｍｅV";
inline constexpr std::string_view kLabel9 = "△ＥＤ2";
inline constexpr std::string_view kEdit3 = "";
inline constexpr std::string_view kLabel11 = "ｍｅＶ";
inline constexpr std::string_view kLabel5 = "△ＥＡ1";
inline constexpr std::string_view kEdit2 = "";
inline constexpr std::string_view kLabel7 = "ｍｅＶ";
inline constexpr std::string_view kLabel13 = "△ＥＡ2";
inline constexpr std::string_view kEdit4 = "";
inline constexpr std::string_view kLabel14 = "ｍｅＶ";
inline constexpr std::string_view kLabel17 = "開始温度";
// With kEdit7 this spans 10 K to 700 K, that is 690 K: 69 steps of 10 K or 6,900 steps of 0.1 K.
// On the 1000/T axis it reaches from 100 down to about 1.43.
inline constexpr std::string_view kEdit6 = "10";
inline constexpr std::string_view kLabel18 = "K";
inline constexpr std::string_view kLabel19 = "終了温度";
inline constexpr std::string_view kEdit7 = "700";
inline constexpr std::string_view kLabel20 = "K";
inline constexpr std::string_view kLabel3 = "ND1";
// The text for an editable box goes to MakeComboBox apart from the items, so it need not be the
// first of them: "1e16" is the second entry of kComboBox1Items.
inline constexpr std::string_view kComboBox1 = "1e16";
inline constexpr std::string_view kLabel4 = "ｃｍ-3";
inline constexpr std::string_view kLabel10 = "ＮＤ2";
inline constexpr std::string_view kComboBox3 = "2e15";
inline constexpr std::string_view kLabel12 = "ｃｍ-3";
inline constexpr std::string_view kLabel6 = "ＮＡ1";
inline constexpr std::string_view kComboBox2 = "1e15";
inline constexpr std::string_view kLabel8 = "ｃｍ-3";
inline constexpr std::string_view kLabel15 = "ＮＡ2";
inline constexpr std::string_view kComboBox4 = "1e15";
inline constexpr std::string_view kLabel16 = "ｃｍ-3";
inline constexpr std::string_view kLabel29 = "温度間隔";
inline constexpr std::string_view kLabel30 = "K";
inline constexpr std::string_view kGroupBox3 = "温度設定";
inline constexpr std::string_view kRadioGroup2 = "ＯＳ選択";
// Selecting this button sets PlatformKind to 1 and shows RichEdit1; kRadioButton8 belongs to kind
// 2 and Memo1.
inline constexpr std::string_view kRadioButton7 = "windows 98(含む９５，ｍｅ）";
inline constexpr std::string_view kRadioButton8 = "windows NT(含む2000）";
inline constexpr std::string_view kGroupBox4 = "ドナー選択";
inline constexpr std::string_view kGroupBox5 = "アクセプタ選択";
inline constexpr std::string_view kGroupBox6 = "ベース材料選択";
inline constexpr std::string_view kRadioButton11 = "Ｓｉ（シリコン）";
// The densities are headed per cubic metre, while the concentration inputs are labelled per cubic
// centimetre. The factor is 10^6: an input of 1e16 corresponds to 1e22 in the unit of these
// columns.
inline constexpr std::string_view kRichEdit1 =
    "温度（Ｋ）　フェルミ準位（ｅＶ）　　　電子密度（ｍ-3）　　正孔密度（ｍ-3）";
inline constexpr std::string_view kLabel21 = "多数キャリア";
inline constexpr std::string_view kLabel22 = "ｐ、ｎ判定";
inline constexpr std::string_view kButton3 = "対数表示";
inline constexpr std::string_view kButton4 = "通常表示";
// This and kLabel26 serve as the legend, green for holes and red for electrons, so a change of
// series colours has to change these words too.
inline constexpr std::string_view kLabel25 = "緑線：正孔密度Ｐｔ";
inline constexpr std::string_view kLabel26 = "赤線：電子密度Ｎｔ";
inline constexpr std::string_view kFileF1 = "ファイル(&F)";
inline constexpr std::string_view kSave1 = "保存";
inline constexpr std::string_view kN981 = "98系用保存(&A)";
inline constexpr std::string_view kNT1 = "NT系用保存(&B)";
inline constexpr std::string_view kN1 = "読み込み";
// Repeats the keys A and B of the save items. That causes no clash, because the two pairs sit in
// different submenus.
inline constexpr std::string_view kN982 = "98系用読み込み(&A)";
inline constexpr std::string_view kNT2 = "NT系用読み込み(&B)";
// Going by its caption this item saves as text, in spite of its name; the item that closes the
// window is kExit1.
inline constexpr std::string_view kClose1 = "Textで保存(&T)";
inline constexpr std::string_view kExit1 = "終了";
inline constexpr std::string_view kH1 = "ヘルプ(&H)";
inline constexpr std::string_view kU1 = "使い方(&U)";
inline constexpr std::string_view kAbout1 = "バージョン情報(&V)";
inline constexpr std::string_view kK1 = "更新情報(&K)";
inline constexpr std::string_view kSaveDialog1Ext = "txt";
// The part before the bar is the description and the part after it the pattern. The extension
// stands here and, without its dot, in the matching Ext constant, so both have to change together.
inline constexpr std::string_view kSaveDialog1Filter = "テキストファイル(*.txt)|*.txt";
inline constexpr std::string_view kSaveDialog2Ext = "kek";
inline constexpr std::string_view kSaveDialog2Filter = "実行結果ファイル(*.kek)|*.kek";
inline constexpr std::string_view kOpenDialog1Ext = "kek";
inline constexpr std::string_view kOpenDialog1Filter = "実行結果ファイル(*.kek）|*.kek";
inline constexpr std::string_view kSaveDialog3Ext = "ke9";
inline constexpr std::string_view kSaveDialog3Filter = "98系用結果ファイル(*.ke9）|*.ke9";
inline constexpr std::string_view kOpenDialog2Ext = "";
inline constexpr std::string_view kOpenDialog2Filter = "98系用実行結果ファイル(*.ke9)|*.ke9";
inline constexpr std::string_view kButton2 = "O　K(&K)";
inline constexpr std::string_view kButton2Hint = "使い方を閉じます";
// The key is L because kButton2 already uses K, and both panels can be open at once.
inline constexpr std::string_view kButton8 = "O　K(&L)";
inline constexpr std::string_view kButton8Hint = "更新情報を閉じます";
inline constexpr std::string_view kAboutCaption = "バージョン情報";
// The version number also occurs inside kUsageHelpLines and kUpdateHistoryLines, which do not take
// it from here. A new version means editing those texts as well, with the history listing the
// newest entry first.
inline constexpr std::string_view kAboutVersion = "Version1.1";
inline constexpr std::string_view kOKButton = "OK";
inline constexpr std::string_view kChart1Title = "電子密度、正孔密度の温度依存性";
// The same two densities as in kChart1Title on a logarithmic axis, where a density of 0 has no
// place (see LogDrawable).
inline constexpr std::string_view kChart3Title = "電子密度、正孔密度の温度依存性（対数表示）";
inline constexpr std::string_view kChart2Title = "フェルミ準位の温度依存性";
// Matches PlotPoint::x, which is 1000 / T, so temperature falls towards larger x: 500 K lies at 2
// and 100 K at 10.
inline constexpr std::string_view kBottomAxisTitle = "温度　1000/Ｔ";
inline constexpr std::string_view kChart1LeftTitle = "電子密度　Ｎｔ、　正孔密度　Ｐｔ";
inline constexpr std::string_view kChart3LeftTitle = "電子密度　ｌｏｇＮｔ、正孔密度ｌｏｇＰｔ";
inline constexpr std::string_view kChart2LeftTitle = "フェルミ準位　Ｅｆ（ｅＶ）";
// The full-width letters belong to the Windows face name. Written in half-width they would not
// match it, and GothicFont would go on to its fallback IPAPGothic.
inline constexpr std::string_view kFontGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kFontMincho = "ＭＳ Ｐ明朝";

// The size is written out, so an added value needs a larger number to compile, while a number that
// is too large leaves empty entries at the end of the list.
inline constexpr std::array<std::string_view, 4> kComboBox1Items{"1e15", "1e16", "2e15", "2e16"};
// The same four values as in the other lists, but with the 2e15 pair in front, so that the start
// text kComboBox3 is the first entry.
inline constexpr std::array<std::string_view, 4> kComboBox3Items{"2e15", "2e16", "1e15", "1e16"};
inline constexpr std::array<std::string_view, 4> kComboBox2Items{"1e15", "1e16", "2e15", "2e16"};
inline constexpr std::array<std::string_view, 4> kComboBox4Items{"1e15", "1e16", "2e15", "2e16"};
// The TForm1 constructor selects index 0 of ComboBox5, so the order decides the step the window
// starts with, here 0.1 K. An entry of 0 must not be added: PlotRows throws EZeroDivide for it.
inline constexpr std::array<std::string_view, 3> kComboBox5Items{"0.1", "1", "10"};

// The usage help, line by line.
inline constexpr std::array<std::string_view, 45> kUsageHelpLines{
    "このプログラムの使い方",
    "1、｢設定1｣の条件を選択してください。",
    "2、以上で通常設定は完了です",
    "　　もし、自分で「設定１」のアクセプタ、ドナーの値を代入したい場合は値を",
    "　　四角の中に入力してください。",
    "3、｢実行」ボタンをクリックするか、キーボードで「R]を押してください。",
    "4、「結果」に結果が表示されますのでしばらくお待ちください。",
    "",
    "保存のしかた",
    "①、plot32というソフトで結果を使いたい場合は上部の｢ファイル(F)」の項目",
    "　　の「Textで保存」を選んでください。",
    "②、windowsNT系で本ソフトを使って結果を読み込みたい時は、「ファイル（",
    "　　　F)｣の項目の「保存」、「NT系用保存」を選んでください。",
    "③、windows98系で本ソフトを使って結果を読み込みたい時は、「ファイル（",
    "　　　F)」の項目の「保存」、「９８系用保存」を選んでください。",
    "　　",
    "",
    "読み込みのしかた",
    "①、windowsNT系用に保存した結果は「ファイル(F)」の項目の「読み込み」、",
    "　　　「NT系用読み込み」を使用してください。",
    "②、windows98系用に保存した結果は「ファイル(F)」の項目の「読み込み」、",
    "　　　「９８系用読み込み」を使用してください。",
    "　　",
    "警告）　あなたの使用しているOSと違うタイプのOS用に保存した結果を絶対",
    "　　　　に読み込まないでください。エラーが起こり最悪の場合、windows自",
    "　　　　体がとまる可能性があります。",
    "",
    "---ver1.0御使用の方へ--------",
    "ver1.1より保存方法が変更になりましたので以下の変更をお願いします。",
    "1、windows98系の保存結果の場合",
    "結果のファイルをtextファイルとして開き、現在書き込まれている行のしたに",
    "10",
    "700",
    "0.1",
    "1",
    "1",
    "1",
    "と数字を書き込み保存してください。",
    "",
    "2、windowsNT系の保存結果の場合",
    "同様にtextファイルとして開き、現在書き込まれているファイルの下部の8行",
    "切り取り、一番上に貼り付け、その下に98系と同様の数字を書き込み保存し",
    "て下さい。",
    "",
    "なお、ファイルの拡張子は変更しないでください。",
};

// The update history, line by line (the first line ends with a space).
inline constexpr std::array<std::string_view, 8> kUpdateHistoryLines{
    "２００１年9月27日　ver1.1配布 ",
    "２００１年9月16日　中改良（保存方法の変更、プログラムの高",
    "　　　　　　　　　　　　速化）",
    "２００１年8月20日　小改良（OS自動選択に）",
    "２００１年7月31日　windows98系用保存、読み込み部分完成",
    "２００１年7月4日　　windowsNT系用保存、読み込み部分完成",
    "２００１年6月中頃　計算プログラム部分完成",
    "２００１年5月24日　製作開始",
};

}  // namespace fermi::window
