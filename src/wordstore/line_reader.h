// Sequential, line-by-line reading of one text file, closed when the reader goes.
#pragma once

#include <fstream>
#include <string>

namespace raadsloep::wordstore {

enum class OpenResult { kOpened, kMissing, kUnreadable };

class LineReader {
  public:
    OpenResult Open(const std::string& path);

    // Reads the next line into `line` without its end (CR LF, a bare LF or a bare CR).
    // At the end of the file, or when nothing was opened, returns false and leaves `line` alone.
    bool ReadLine(std::string& line);

  private:
    std::ifstream file_;
};

}  // namespace raadsloep::wordstore
