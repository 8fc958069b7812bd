// Sequential, line-by-line reading of one text file, closed when the reader goes.
#include "wordstore/line_reader.h"

#include <algorithm>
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

bool LineReader::Fill() {
    if (!file_.is_open()) {
        return false;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    buffer_.resize(kChunk);
    file_.read(buffer_.data(), static_cast<std::streamsize>(kChunk));
    next_ = 0;
    end_ = static_cast<std::size_t>(file_.gcount());
    return end_ > 0;
}

bool LineReader::ReadLine(std::string& line) {
    if (next_ == end_ && !Fill()) {
        return false;
    }
    line.clear();
    while (true) {
        const char* start = buffer_.data() + next_;
        const std::size_t available = end_ - next_;
        const char* stop =
            std::find_if(start, start + available, [](char c) { return c == '\n' || c == '\r'; });
        const auto length = static_cast<std::size_t>(stop - start);
        if (line.size() < kLongestKeptLine) {
            line.append(start, std::min(length, kLongestKeptLine - line.size()));
        }
        next_ += length;
        if (next_ < end_) {
            const char lineEnd = buffer_[next_++];
            // CR LF is one line end, also when the chunk ends between the two.
            if (lineEnd == '\r' && (next_ < end_ || Fill()) && buffer_[next_] == '\n') {
                ++next_;
            }
            return true;
        }
        if (!Fill()) {
            return true;  // the last line, without an end
        }
    }
}

}  // namespace raadsloep::wordstore
