// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Sequential, line-by-line reading of one text file, closed when the reader goes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace raadsloep::wordstore {

enum class OpenResult { kOpened, kMissing, kUnreadable };

// An open file descriptor, closed when it goes.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool valid() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

  private:
    int descriptor_ = -1;
};

// Opens a regular file for reading. Anything else (a folder, a FIFO, a device) is refused as
// unreadable without waiting on it, so that no special file in its place can stall the game.
OpenResult OpenRegularFile(const std::string& path, FileHandle& file);

enum class LineRead {
    kLine,     // a line was read
    kEnd,      // the end of the file, or nothing was opened
    kTooLong,  // the line runs on past kLongestLine bytes: the file is damaged
};

class LineReader {
  public:
    OpenResult Open(const std::string& path);

    // The longest line a word file may hold. A word line needs 18 bytes; this leaves room for a
    // header with blanks and for a word too long to play, which is then reported as such.
    // A longer line is not read past: a file of gigabytes without a line end would take many
    // seconds, so no more than a legal file's lines (the header and five full levels of at
    // most this length) is ever read.
    static constexpr std::size_t kLongestLine = 256;

    // Reads the next line into `line` without its end (CR LF, a bare LF or a bare CR).
    // At the end of the file, or when nothing was opened, gives kEnd and leaves `line` alone.
    // A line longer than kLongestLine gives kTooLong, and so does every read after it.
    LineRead ReadLine(std::string& line);

  private:
    bool Fill();  // false at the end of the file

    FileHandle file_;
    std::vector<char> buffer_;
    std::size_t next_ = 0;  // the first unread byte in buffer_
    std::size_t end_ = 0;   // one past the last byte read into buffer_
    bool tooLong_ = false;
};

}  // namespace raadsloep::wordstore
