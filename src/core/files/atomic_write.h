// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace fermi {

/// Replaces the file at path with exactly these bytes, or leaves it as it was: the bytes
/// go to a new file beside it, are flushed to the disk and then renamed over it, keeping
/// the old file's permissions (and its owner, where the process may give files away). A
/// symbolic link is followed, so the file it names is replaced or created and the link
/// stays. Before anything is written it refuses a target that exists and is not a regular
/// file the process may write: a folder, a FIFO, a device, a read-only file (also for
/// root), or another user's file in a sticky folder. Throws EFCreateError naming path
/// and the reason when any step fails; no temporary file is left behind.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace fermi
