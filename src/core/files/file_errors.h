// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/errors.h"

namespace fermi {

/// A result file that a loader refuses: damaged, or asking for more than we compute.
/// what() is the whole message; it names the file and, where one is to blame, the line.
class FileRefused : public InputRefused {
  public:
    FileRefused(std::string_view pattern, std::string fileName, long long number = 0);
    const std::string& FileName() const { return fileName_; }
    /// The line (or row count) the message names; 0 when it names none.
    long long Number() const { return number_; }

  private:
    std::string fileName_;
    long long number_;
};

/// A file chosen for a load that cannot be opened (kMsgCannotOpen).
class FileOpenError : public InputRefused {
  public:
    explicit FileOpenError(std::string fileName);
    const std::string& FileName() const { return fileName_; }

  private:
    std::string fileName_;
};

/// Replaces "%s" with the file name and "%d" with the number.
std::string FormatFileMessage(std::string_view pattern, std::string_view fileName,
                              long long number);

}  // namespace fermi
