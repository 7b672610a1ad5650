// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/errors.h"

#include "calc/messages.h"

namespace fermi {

EConvertError::EConvertError(std::string text)
    : PlatformError(FormatMessage(kMsgNotANumber, text)), text_(std::move(text)) {}

EZeroDivide::EZeroDivide() : PlatformError(std::string(kMsgZeroDivide)) {}

ERangeError::ERangeError(const std::string& property)
    : PlatformError(FormatMessage(kMsgOutOfRange, property)) {}

EFCreateError::EFCreateError(const std::string& fileName, std::string_view reason, int error)
    : PlatformError(FormatMessage(kMsgCannotCreate, fileName) +
                    (reason.empty() ? std::string() : ": " + std::string(reason))),
      errno_(error) {}

CalculationStopped::CalculationStopped() : CommandFailure(std::string(kMsgCalculationStopped)) {}

}  // namespace fermi
