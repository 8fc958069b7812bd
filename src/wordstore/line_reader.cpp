// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Sequential, line-by-line reading of one text file, closed when the reader goes.
#include "wordstore/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace raadsloep::wordstore {

FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        FileHandle gone(std::exchange(descriptor_, std::exchange(other.descriptor_, -1)));
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

OpenResult OpenRegularFile(const std::string& path, FileHandle& file) {
    // O_NONBLOCK: opening a FIFO with no writer, or a device, returns at once instead of waiting.
    FileHandle opened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.valid()) {
        return errno == ENOENT || errno == ENOTDIR ? OpenResult::kMissing : OpenResult::kUnreadable;
    }
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return OpenResult::kUnreadable;
    }
    file = std::move(opened);
    return OpenResult::kOpened;
}

OpenResult LineReader::Open(const std::string& path) {
    return OpenRegularFile(path, file_);
}

bool LineReader::Fill() {
    if (!file_.valid()) {
        return false;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    buffer_.resize(kChunk);
    ssize_t got = 0;
    do {
        got = ::read(file_.get(), buffer_.data(), kChunk);
    } while (got < 0 && errno == EINTR);
    next_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
}

LineRead LineReader::ReadLine(std::string& line) {
    if (tooLong_) {
        return LineRead::kTooLong;
    }
    if (next_ == end_ && !Fill()) {
        return LineRead::kEnd;
    }
    line.clear();
    while (true) {
        const char* start = buffer_.data() + next_;
        const std::size_t available = end_ - next_;
        const char* stop =
            std::find_if(start, start + available, [](char c) { return c == '\n' || c == '\r'; });
        const auto length = static_cast<std::size_t>(stop - start);
        if (line.size() + length > kLongestLine) {
            tooLong_ = true;
            line.clear();
            return LineRead::kTooLong;
        }
        line.append(start, length);
        next_ += length;
        if (next_ < end_) {
            const char lineEnd = buffer_[next_++];
            // CR LF is one line end, also when the chunk ends between the two.
            if (lineEnd == '\r' && (next_ < end_ || Fill()) && buffer_[next_] == '\n') {
                ++next_;
            }
            return LineRead::kLine;
        }
        if (!Fill()) {
            return LineRead::kLine;  // the last line, without an end
        }
    }
}

}  // namespace raadsloep::wordstore
