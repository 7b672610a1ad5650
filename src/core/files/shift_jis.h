// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace fermi {

/// A UTF-8 text in the program's 8-bit code page (Shift-JIS as Windows code page 932).
/// A character the code page cannot hold, or a byte that is no UTF-8, becomes '?'.
std::string ToShiftJis(std::string_view utf8);

/// A Shift-JIS text back in UTF-8; a byte that starts no character becomes '?'.
std::string FromShiftJis(std::string_view sjis);

}  // namespace fermi
