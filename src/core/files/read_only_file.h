// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace fermi {

// A file chosen for a load, read through a stream buffer. Only a regular file is taken: it
// is opened without waiting, so that a FIFO or a device chosen by mistake cannot stall
// the program, and refused once its kind is known.
class ReadOnlyFile : public std::streambuf {
  public:
    /// Opens the file at path; FileOpenError when it cannot be opened, is a folder
    /// (kMsgCannotOpen), or is anything else but a regular file (kMsgNotRegularFile).
    explicit ReadOnlyFile(const std::string& path);
    ~ReadOnlyFile() override;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  protected:
    /// Refills the buffer; a read error throws FileOpenError, never passes for an end.
    int_type underflow() override;

  private:
    std::string path_;
    int fd_ = -1;
    std::array<char, 1 << 16> buffer_{};
};

}  // namespace fermi
