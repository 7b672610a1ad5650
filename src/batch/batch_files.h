// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace fermi::batch {

/// Writes one output file the user named. "-", /dev/stdout and /dev/fd/1 are standard
/// output (out) and /dev/stderr and /dev/fd/2 standard error (err), written in order with
/// what else goes there; an existing FIFO or character device is written into, as a shell
/// redirection does; anything else is a file, replaced whole or not at all
/// (WriteFileAtomically). Throws EFCreateError naming the file and the reason.
void WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                 std::ostream& err);

/// Flushes a stream of the tool; throws std::runtime_error with the system's reason when
/// what was written to it did not get through (a full disk, a closed descriptor).
void FlushOrThrow(std::ostream& stream, std::string_view name);

}  // namespace fermi::batch
