#pragma once

#include <string>
#include <string_view>

namespace fermi {

// The program's own message texts, titles and fixed texts, in UTF-8.
inline constexpr std::string_view kMsgNotANumber = "'%s' は浮動小数点数ではありません";
inline constexpr std::string_view kMsgCannotCreate = "ファイル %s を作成できません";
inline constexpr std::string_view kMsgZeroDivide = "0 による浮動小数点数除算";
inline constexpr std::string_view kMsgOutOfRange = "プロパティ %s の範囲を超えています";
inline constexpr std::string_view kMsgM1 = "windows以外では読み込めません";
inline constexpr std::string_view kMsgM2 = "絶対温度は正の数字です";
inline constexpr std::string_view kMsgM3 = "終了温度は1000(K)までの間で設定してください";
inline constexpr std::string_view kMsgM4 = "開始温度と終了温度の入力を逆にして下さい";
inline constexpr std::string_view kMsgM5 = "△ＥＤ１は０以上の値です";
inline constexpr std::string_view kMsgM6 = "△ＥＡ１は０以上の値です";
inline constexpr std::string_view kMsgM7 = "△ＥＤ２は０以上の値です";
inline constexpr std::string_view kMsgM8 = "△ＥＡ２は０以上の値です";
inline constexpr std::string_view kMsgM9 = "プログラム上にエラーが発生しました";
inline constexpr std::string_view kMsgM10 = "計算終了しました";
// A concentration whose value in m^-3 would be infinite: the sweep would show "INF".
inline constexpr std::string_view kMsgNd1TooLarge = "ＮＤ１が大きすぎて計算できません";
inline constexpr std::string_view kMsgNd2TooLarge = "ＮＤ２が大きすぎて計算できません";
inline constexpr std::string_view kMsgNa1TooLarge = "ＮＡ１が大きすぎて計算できません";
inline constexpr std::string_view kMsgNa2TooLarge = "ＮＡ２が大きすぎて計算できません";
inline constexpr std::string_view kTitleError = "エラー";
inline constexpr std::string_view kTitleWarning = "警告";
inline constexpr std::string_view kTitleCaution = "注意";
inline constexpr std::string_view kTitleInfo = "情報";
inline constexpr std::string_view kHeaderLine =
    "%温度（K)　フェルミ準位（eV）　電子密度（ｍ-3）　正孔密度（ｍ-3）";
inline constexpr std::string_view kVerdictElectron = "電子";
inline constexpr std::string_view kVerdictN = "n型";
inline constexpr std::string_view kVerdictHole = "正孔";
inline constexpr std::string_view kVerdictP = "p型";
inline constexpr std::string_view kVerdictUnknown = "？？？？";
inline constexpr std::string_view kNotSet = "設定なし";
inline constexpr std::string_view kGridHeader0 = "温度（K）";
inline constexpr std::string_view kGridHeader1 = "フェルミ準位（eV）";
inline constexpr std::string_view kGridHeader2 = "電子密度（m-3）";
inline constexpr std::string_view kGridHeader3 = "正孔密度（m-3）";

enum class MessageIcon { None, Error, Warning, Information };

// A modal message box: text, title and icon, with one OK button.
struct Message {
    std::string_view text;
    std::string_view title;
    MessageIcon icon;
};

inline constexpr Message kM1{kMsgM1, kTitleError, MessageIcon::Error};
inline constexpr Message kM2{kMsgM2, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kM3{kMsgM3, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kM4{kMsgM4, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kM5{kMsgM5, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kM6{kMsgM6, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kM7{kMsgM7, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kM8{kMsgM8, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kM9{kMsgM9, kTitleWarning, MessageIcon::Error};
inline constexpr Message kM10{kMsgM10, kTitleInfo, MessageIcon::Information};
inline constexpr Message kNd1TooLarge{kMsgNd1TooLarge, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kNd2TooLarge{kMsgNd2TooLarge, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kNa1TooLarge{kMsgNa1TooLarge, kTitleCaution, MessageIcon::Warning};
inline constexpr Message kNa2TooLarge{kMsgNa2TooLarge, kTitleCaution, MessageIcon::Warning};

/// Replaces the first "%s" of a message with text.
std::string FormatMessage(std::string_view pattern, std::string_view text);

}  // namespace fermi
