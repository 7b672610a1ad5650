// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_errors.h"

#include "calc/number_text.h"
#include "files/file_messages.h"

namespace fermi {

std::string FormatFileMessage(std::string_view pattern, std::string_view fileName,
                              long long number) {
    std::string out(pattern);
    if (const std::size_t at = out.find("%s"); at != std::string::npos) {
        out.replace(at, 2, fileName);
    }
    if (const std::size_t at = out.find("%d"); at != std::string::npos) {
        out.replace(at, 2, IntToStr(number));
    }
    return out;
}

FileRefused::FileRefused(std::string_view pattern, std::string fileName, long long number)
    : InputRefused(FormatFileMessage(pattern, fileName, number)),
      fileName_(std::move(fileName)),
      number_(number) {}

FileOpenError::FileOpenError(std::string fileName)
    : InputRefused(FormatMessage(kMsgCannotOpen, fileName)), fileName_(std::move(fileName)) {}

}  // namespace fermi
