// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

namespace fermi {

// Reads a result file the way the loaders read it: numbers delimited by white space (line
// ends included, so blank lines are passed over, unless a number must stand on the line
// already begun), text after a number left for DiscardLine, and the rest of a line
// discarded up to a byte limit. Keeps the number of the line it stands on, for messages.
class ValueScanner {
  public:
    enum class Result {
        Ok,
        End,               // the file ends first
        NotANumber,        // the text there starts with no number, or one beyond a double
        LineTooLong,       // text beyond the limit of DiscardLine
        LineEnd,           // ReadDoubleOnLine: the line ends before a number
        CommaAfterNumber,  // a "," right after the number: a decimal comma, which we never write
    };

    explicit ValueScanner(std::streambuf& in) : in_(in) {}

    /// Skips white space and reads a decimal number: optional sign, digits with at most one
    /// point, optional exponent. End when the file ends first; NotANumber when the text
    /// there starts with no number, or the number is beyond what a double and its
    /// 15-digit text can hold; CommaAfterNumber when a "," follows it at once; LineTooLong,
    /// read no further, when the number is longer than 499 bytes.
    Result ReadDouble(double& value);

    /// As ReadDouble, but the number must stand on the current line: LineEnd at an LF.
    Result ReadDoubleOnLine(double& value);

    /// Skips white space and reads a decimal integer with optional sign that fits 32 bits;
    /// CommaAfterNumber when a "," follows it at once; LineTooLong, read no further, when
    /// it has more than 499 digits.
    Result ReadInt(std::int32_t& value);

    /// Discards the rest of the current line through its LF; End when the file ends before
    /// an LF. LineTooLong when text other than white space lies beyond the first `limit`
    /// bytes. With `text`, the first `limit` bytes of the line (without the LF) go there.
    Result DiscardLine(std::size_t limit, std::string* text = nullptr);

    /// The number, from 1, of the line the scanner stands on.
    long long Line() const { return line_; }

    /// Whether nothing of the current line has been taken yet (the file ended at a line
    /// end, or holds nothing).
    bool AtLineStart() const { return atLineStart_; }

  private:
    // Skips white space, or only that of the current line; false at the end of the file
    // or, within the line, at its LF.
    bool SkipSpace(bool withinLine);
    // Reads the number that starts at the current character.
    Result ReadNumber(double& value);
    // Takes the current character and returns the next one.
    int Next();

    std::streambuf& in_;
    long long line_ = 1;
    bool atLineStart_ = true;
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
