// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace fermi {

// What the hidden text panes write when their line lists are saved to a file. The lines
// are UTF-8 texts without line ends; the files are in the 8-bit code page (Shift-JIS).

/// The plain-text pane's file: every line, the last one included, ended by CR LF; no
/// lines give an empty file.
std::string PlainTextFile(const std::vector<std::string>& lines);

/// The rich-text pane's file: a Rich Text Format document with one paragraph per line,
/// in order; no lines give a document without text.
std::string RichTextFile(const std::vector<std::string>& lines);

}  // namespace fermi
