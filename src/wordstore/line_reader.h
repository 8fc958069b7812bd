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

class LineReader {
  public:
    OpenResult Open(const std::string& path);

    // A line keeps at most this many bytes; the rest is read past. No word line comes near it,
    // and a damaged file with one endless line costs no more memory than a short one.
    static constexpr std::size_t kLongestKeptLine = 4096;

    // Reads the next line into `line` without its end (CR LF, a bare LF or a bare CR).
    // At the end of the file, or when nothing was opened, returns false and leaves `line` alone.
    bool ReadLine(std::string& line);

  private:
    bool Fill();  // false at the end of the file

    FileHandle file_;
    std::vector<char> buffer_;
    std::size_t next_ = 0;  // the first unread byte in buffer_
    std::size_t end_ = 0;   // one past the last byte read into buffer_
};

}  // namespace raadsloep::wordstore
