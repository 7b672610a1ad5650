// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/value_checks.h"

#include <cmath>

#include "calc/run_inputs.h"
#include "conditions/conditions.h"
#include "files/file_errors.h"
#include "files/file_messages.h"

namespace fermi {

void RefuseScan(const ValueScanner& scan, ValueScanner::Result r, const std::string& fileName) {
    std::string_view pattern = kMsgFileUnreadable;
    switch (r) {
        case ValueScanner::Result::End:
            pattern = scan.AtLineStart() ? kMsgFileMissingLine : kMsgFileCutLine;
            break;
        case ValueScanner::Result::LineTooLong:
            pattern = kMsgFileLineTooLong;
            break;
        case ValueScanner::Result::LineEnd:
            pattern = kMsgFileRowTooShort;
            break;
        case ValueScanner::Result::CommaAfterNumber:
            pattern = kMsgFileCommaAfterNumber;
            break;
        case ValueScanner::Result::Ok:
        case ValueScanner::Result::NotANumber:
            break;
    }
    throw FileRefused(pattern, fileName, scan.Line());
}

void CheckCondition(const ValueScanner& scan, std::int32_t kind, const std::string& fileName) {
    if (!FindCondition(kind)) throw FileRefused(kMsgFileConditionOutOfRange, fileName, scan.Line());
}

void CheckSpecies(const ValueScanner& scan, bool donor, std::int32_t code,
                  const std::string& fileName) {
    if (IsSpeciesCode(donor, code)) return;
    throw FileRefused(donor ? kMsgFileDonorOutOfRange : kMsgFileAcceptorOutOfRange, fileName,
                      scan.Line());
}

void CheckConcentration(const ValueScanner& scan, double concentration,
                        const std::string& fileName) {
    if (std::isfinite(InCubicMetres(concentration))) return;
    throw FileRefused(kMsgFileConcentrationTooLarge, fileName, scan.Line());
}

}  // namespace fermi
