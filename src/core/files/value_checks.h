// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "files/value_scanner.h"

namespace fermi {

// The refusals both loaders share. Each throws FileRefused naming the file and the line
// the scanner stands on, which is the line of the value just read.

/// The message of a scanner result other than Ok. End is a missing line, or a line cut
/// off when the file ends inside it (the program ends every line it writes).
[[noreturn]] void RefuseScan(const ValueScanner& scan, ValueScanner::Result r,
                             const std::string& fileName);

/// A doping condition outside 1 to 6.
void CheckCondition(const ValueScanner& scan, std::int32_t kind, const std::string& fileName);

/// A donor code outside 0 to 3, or an acceptor code outside 0 to 4.
void CheckSpecies(const ValueScanner& scan, bool donor, std::int32_t code,
                  const std::string& fileName);

/// A concentration in cm^-3 that would not be finite in m^-3.
void CheckConcentration(const ValueScanner& scan, double concentration,
                        const std::string& fileName);

}  // namespace fermi
