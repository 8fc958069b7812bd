// Sequential, line-by-line reading of one text file, closed when the reader goes.
#include "wordstore/line_reader.h"

#include <filesystem>
#include <system_error>

namespace raadsloep::wordstore {

OpenResult LineReader::Open(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return OpenResult::kMissing;
    }
    // A directory opens, but every read of it fails: call it unreadable at once.
    if (error || std::filesystem::is_directory(status)) {
        return OpenResult::kUnreadable;
    }
    file_.open(path, std::ios::binary);
    return file_.is_open() ? OpenResult::kOpened : OpenResult::kUnreadable;
}

bool LineReader::ReadLine(std::string& line) {
    if (!file_.is_open()) {
        return false;
    }
    std::streambuf& buffer = *file_.rdbuf();
    using Traits = std::streambuf::traits_type;
    if (Traits::eq_int_type(buffer.sgetc(), Traits::eof())) {
        return false;
    }
    line.clear();
    for (auto next = buffer.sbumpc(); !Traits::eq_int_type(next, Traits::eof());
         next = buffer.sbumpc()) {
        const char c = Traits::to_char_type(next);
        if (c == '\n') {
            break;
        }
        if (c == '\r') {
            if (Traits::eq_int_type(buffer.sgetc(), Traits::to_int_type('\n'))) {
                buffer.sbumpc();
            }
            break;
        }
        line += c;
    }
    return true;
}

}  // namespace raadsloep::wordstore
