// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace fermi {

/// Replaces the file at path with exactly these bytes, or leaves it as it was: the bytes
/// go to a new file beside it, are flushed to the disk and then renamed over it. Throws
/// EFCreateError naming path when any step fails; no temporary file is left behind.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace fermi
