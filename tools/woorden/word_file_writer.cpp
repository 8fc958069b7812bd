// Writing a word file: the scrambled lines, and a write that never leaves half a file.
#include "woorden/word_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "wordstore/text_codec.h"
#include "wordstore/word_file.h"

namespace raadsloep::woorden {
namespace {

void AppendLine(std::string& file, std::string_view plain, std::string_view key) {
    file += wordstore::QuoteLine(wordstore::EncodeText(plain, key));
    file += "\r\n";
}

// Sole owner of one descriptor: copying is deleted because two owners would close the same number
// twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int get() const { return fd_; }
    // Resets fd_ even when close fails, so the destructor never closes a number the system may
    // have handed out again. With nothing open it returns true.
    bool Close() {
        const bool closed = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

  private:
    int fd_;
};

// Removes the temporary file unless the rename took it.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    void Keep() { path_.clear(); }

  private:
    std::string path_;
};

// Reads errno, so call it straight after the failing call, before another one can overwrite it.
std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// One write may take only part of the bytes: if 4 of 10 are taken, the view shrinks to the last 6
// and the loop goes on.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string EncodeWordFile(const Levels& levels, std::string_view key) {
    // The total covers all levels together and must be known before the first line: five levels of
    // 2 words give "10" and then 10 word lines.
    std::size_t total = 0;
    for (const auto& level : levels) {
        total += level.size();
    }
    std::string file;
    AppendLine(file, std::to_string(total), key);
    for (const auto& level : levels) {
        for (const auto& word : level) {
            AppendLine(file, word, key);
        }
    }
    return file;
}

std::string WriteFileReplacing(const std::string& target, std::string_view bytes) {
    // mkstemp fills in the X's in place, so it needs a writable buffer ending in a null. Keeping
    // the target's folder lets rename work within one file system.
    std::vector<char> name(target.begin(), target.end());
    const std::string_view suffix = ".tmp-XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');

    FileDescriptor file(::mkstemp(name.data()));
    if (file.get() < 0) {
        return SystemError("kan geen tijdelijk bestand maken naast " + target);
    }
    TemporaryFile temporary(name.data());
    // mkstemp makes the file private to its owner, hence the fchmod. The bytes are synced before
    // the rename, and close is checked because it can still report a write error.
    if (::fchmod(file.get(), 0644) != 0 || !WriteAll(file.get(), bytes) ||
        ::fsync(file.get()) != 0 || !file.Close()) {
        return SystemError("kan " + target + " niet schrijven");
    }
    if (::rename(name.data(), target.c_str()) != 0) {
        return SystemError("kan " + target + " niet vervangen");
    }
    // The temporary name is gone after the rename, so there is nothing left to unlink.
    temporary.Keep();
    return {};
}

}  // namespace raadsloep::woorden
