// Sequential, line-by-line reading of one text file, closed when the reader goes.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace raadsloep::wordstore {

enum class OpenResult { kOpened, kMissing, kUnreadable };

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

    std::ifstream file_;
    std::vector<char> buffer_;
    std::size_t next_ = 0;  // the first unread byte in buffer_
    std::size_t end_ = 0;   // one past the last byte read into buffer_
};

}  // namespace raadsloep::wordstore
