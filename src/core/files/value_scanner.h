// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string_view>

namespace fermi {

// Reads a result file the way the loaders read it: numbers delimited by white space (line
// ends included, so blank lines are passed over), text after a number left for
// DiscardLine, and the rest of a line discarded up to a byte limit. Keeps the number of
// the line it stands on, for messages.
class ValueScanner {
  public:
    enum class Result { Ok, End, NotANumber, LineTooLong };

    explicit ValueScanner(std::streambuf& in) : in_(in) {}

    /// Skips white space and reads a decimal number: optional sign, digits with at most one
    /// point, optional exponent. End when the file ends first; NotANumber when the text
    /// there starts with no number, or the number is beyond what a double and its
    /// 15-digit text can hold.
    Result ReadDouble(double& value);

    /// Skips white space and reads a decimal integer with optional sign that fits 32 bits.
    Result ReadInt(std::int32_t& value);

    /// Discards the rest of the current line through its LF, or to the end of the file.
    /// LineTooLong when text other than white space lies beyond the first `limit` bytes.
    Result DiscardLine(std::size_t limit);

    /// The number, from 1, of the line the scanner stands on.
    long long Line() const { return line_; }

  private:
    // Skips white space; false at the end of the file.
    bool SkipSpace();

    std::streambuf& in_;
    long long line_ = 1;
    // Bytes taken after the last number that belong to the rest of its line ("e" of "1e").
    std::size_t taken_ = 0;
};

// A read-only stream buffer over bytes in memory, for reading a file held as a string.
class MemoryBuffer : public std::streambuf {
  public:
    explicit MemoryBuffer(std::string_view bytes) {
        char* p = const_cast<char*>(bytes.data());
        setg(p, p, p + bytes.size());
    }
};

}  // namespace fermi
