// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a word file so that it is never left half written.
#include "wordlist/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "wordlist/word_file.h"

namespace raadsloep::wordlist {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int get() const { return fd_; }
    bool Close() {
        const bool closed = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

  private:
    int fd_;
};

// A signal handler reaches nothing but plain data outside any object: the one temporary file
// being written (the tool writes one file at a time).
char temporaryPath[PATH_MAX];
volatile std::sig_atomic_t haveTemporary = 0;

constexpr std::array kCleanUpSignals{SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

extern "C" void RemoveTemporaryAndStop(int signal) {
    if (haveTemporary != 0) {
        ::unlink(temporaryPath);
    }
    // The disposition is back to the default (SA_RESETHAND): once this handler returns, the
    // signal ends the program as it would have without it.
    ::raise(signal);
}

// While it lives, the signals that end a program first remove the temporary file. A signal
// the program ignores (nohup) stays ignored.
class CleanUpOnSignals {
  public:
    CleanUpOnSignals() {
        struct sigaction action = {};
        action.sa_handler = RemoveTemporaryAndStop;
        action.sa_flags = SA_RESETHAND;
        ::sigemptyset(&action.sa_mask);
        for (std::size_t k = 0; k < kCleanUpSignals.size(); ++k) {
            ::sigaction(kCleanUpSignals[k], nullptr, &previous_[k]);
            if (previous_[k].sa_handler != SIG_IGN) {
                ::sigaction(kCleanUpSignals[k], &action, nullptr);
            }
        }
    }
    CleanUpOnSignals(const CleanUpOnSignals&) = delete;
    CleanUpOnSignals& operator=(const CleanUpOnSignals&) = delete;
    ~CleanUpOnSignals() {
        for (std::size_t k = 0; k < kCleanUpSignals.size(); ++k) {
            ::sigaction(kCleanUpSignals[k], &previous_[k], nullptr);
        }
    }

  private:
    std::array<struct sigaction, kCleanUpSignals.size()> previous_{};
};

// Blocks the clean-up signals while the temporary file is made and made known to the handler,
// so none comes in between.
class BlockedSignals {
  public:
    BlockedSignals() {
        sigset_t blocked;
        ::sigemptyset(&blocked);
        for (const int signal : kCleanUpSignals) {
            ::sigaddset(&blocked, signal);
        }
        ::pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
    }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;
    ~BlockedSignals() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

  private:
    sigset_t previous_;
};

// A new file with a short name in `folder` (a long target name leaves no room for a suffix),
// removed again unless the rename took it.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& folder)
        : path_((folder / ".raadsloep-XXXXXX").string()) {
        const BlockedSignals blocked;
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        created_ = fd_ >= 0;
        if (created_ && path_.size() < sizeof temporaryPath) {
            std::memcpy(temporaryPath, path_.c_str(), path_.size() + 1);
            haveTemporary = 1;
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!kept_ && created_) {
            ::unlink(path_.c_str());
        }
        haveTemporary = 0;
    }
    bool Created() const { return created_; }
    int get() const { return fd_; }
    bool Close() {
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }
    const std::string& path() const { return path_; }
    void Kept() {
        kept_ = true;
        haveTemporary = 0;
    }

  private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool kept_ = false;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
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

std::filesystem::path FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

// In a folder everyone may write, anyone may have put a link that points the write at another
// user's file: it is followed only when it is the writer's own or the folder owner's, as the
// kernel's protected_symlinks does for sticky folders (here for every folder others may write).
bool MayFollow(const std::string& link, const struct stat& status) {
    struct stat folder {};
    return ::stat(FolderOf(link).c_str(), &folder) != 0 || (folder.st_mode & S_IWOTH) == 0 ||
           status.st_uid == ::geteuid() || status.st_uid == folder.st_uid;
}

struct Followed {
    std::string path;      // the name that is no link (which may not exist yet)
    bool refused = false;  // a link not to follow (MayFollow) was found; path: where it leads
    int systemError = 0;   // a link could not be read
};

// Follows symbolic links from `path` to the name that is no link.
Followed FollowLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return {.path = path};
        }
        std::vector<char> link(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size() - 1);
        if (length < 0) {
            return {.path = path, .systemError = errno};
        }
        const std::filesystem::path pointsTo(std::string(link.data(), std::size_t(length)));
        const bool mayFollow = MayFollow(path, status);
        path = pointsTo.is_absolute()
                   ? pointsTo.string()
                   : (std::filesystem::path(path).parent_path() / pointsTo).string();
        if (!mayFollow) {
            return {.path = path, .refused = true};
        }
    }
    return {.path = path, .systemError = ELOOP};
}

// Why the regular file at `path` may not be replaced unasked, or kNone when it is empty or
// reads as a word file, judged by its first 64 KB; `error` is errno where reading failed.
// Opened so that it can never be a device or a pipe put there since: another file there since
// is a change.
std::optional<ProblemKind> CheckReplaceable(const std::string& path, const struct stat& expected,
                                            std::string_view key, int& error) {
    if (expected.st_size == 0) {
        return std::nullopt;
    }
    FileDescriptor file(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        error = errno;
        // Gone, or a link in its place (O_NOFOLLOW): something else came there.
        return errno == ENOENT || errno == ELOOP ? ProblemKind::kTargetChanged
                                                 : ProblemKind::kTargetUnreadable;
    }
    if (!S_ISREG(status.st_mode) || status.st_ino != expected.st_ino ||
        status.st_dev != expected.st_dev) {
        return ProblemKind::kTargetChanged;
    }
    switch (JudgeStart(file.get(), key, true)) {
        case StartOfFile::kWordFile:
            return std::nullopt;
        case StartOfFile::kOther:
            return ProblemKind::kTargetNotWordFile;
        case StartOfFile::kUnreadable:
            error = errno;
            return ProblemKind::kTargetUnreadable;
    }
    return ProblemKind::kTargetUnreadable;
}

// A file the writer may not write by its mode was made read-only on purpose (or came so from a
// medium); renaming over it needs only the folder's permission, so it would go without a word.
// Root, who may write any file, counts as its owner.
bool IsReadOnly(const std::string& path, const struct stat& status) {
    if (::geteuid() == 0) {
        return (status.st_mode & S_IWUSR) == 0;
    }
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Temporary files of writes that a kill stopped (SIGKILL cannot be caught) are removed by the
// next write into their folder, once nobody can still be writing them: our own name pattern,
// our own regular files, untouched for an hour.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    constexpr std::string_view kPrefix = ".raadsloep-";
    constexpr std::size_t kSuffix = 6;
    constexpr time_t kStaleAfter = 60 * 60;
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        return;
    }
    const int listed = ::dup(dir.get());
    if (listed < 0) {
        return;
    }
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(kPrefix) || name.size() != kPrefix.size() + kSuffix ||
            !std::all_of(name.begin() + kPrefix.size(), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
            continue;
        }
        struct stat status {};
        if (::fstatat(dir.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
            now - status.st_mtime > kStaleAfter) {
            ::unlinkat(dir.get(), entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

bool SameFile(const struct stat& status, const std::string& other) {
    struct stat otherStatus {};
    return !other.empty() && ::stat(other.c_str(), &otherStatus) == 0 &&
           otherStatus.st_dev == status.st_dev && otherStatus.st_ino == status.st_ino;
}

// A folder its group shares: the group may write in it, and what is made in it gets the
// folder's group (set-group-ID), as for the words a computer's teachers save for every pupil.
bool IsSharedFolder(const std::filesystem::path& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           (status.st_mode & S_ISGID) != 0 && (status.st_mode & S_IWGRP) != 0;
}

// Makes the folder and the missing ones above it. Each gets rwxr-xr-x whatever the umask, so
// that every pupil's game reads the words in it; in a shared folder it is shared as well.
std::error_code MakeFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat status {};
        if (::stat(at.c_str(), &status) == 0) {
            break;
        }
        if (errno != ENOENT) {
            return {errno, std::generic_category()};
        }
        missing.push_back(at);
        if (at == at.parent_path()) {
            break;
        }
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        const std::filesystem::path parent = at->has_parent_path() ? at->parent_path() : ".";
        const mode_t mode = IsSharedFolder(parent) ? kSharedFolderMode : 0755;
        if (::mkdir(at->c_str(), 0700) != 0) {
            if (errno == EEXIST) {
                continue;  // made by someone else meanwhile: theirs, as they made it
            }
            return {errno, std::generic_category()};
        }
        const FileDescriptor made(
            ::open(at->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (made.get() < 0 || ::fchmod(made.get(), mode) != 0) {
            return {errno, std::generic_category()};
        }
    }
    return {};
}

// The new file gets the mode and owner of the file it replaces (a group's file made by root
// stays readable for the game), or rw-r--r-- when there was none; in a shared folder always
// rw-rw-r--, so that every pupil reads it and the group's next teacher may save over it.
bool TakeOver(int fd, const std::optional<struct stat>& replaced, bool shared) {
    if (replaced && ::fchown(fd, replaced->st_uid, replaced->st_gid) != 0 && ::geteuid() == 0) {
        return false;  // only root can always give a file away; others keep their own
    }
    const mode_t mode = shared ? 0664 : replaced ? (replaced->st_mode & 07777) : 0644;
    return ::fchmod(fd, mode) == 0;
}

// A write problem at the target; `real` is where a symbolic link led, named when it differs.
Problem WriteProblem(ProblemKind kind, const std::string& target, const std::string& real,
                     int systemError = 0) {
    return {
        .kind = kind, .text = real == target ? std::string() : real, .systemError = systemError};
}

}  // namespace

std::optional<Problem> WriteWordFile(const std::string& target, const Levels& levels,
                                     std::string_view key, const WriteOptions& options) {
    return WriteFileReplacing(target, EncodeWordFile(levels, key), key, options);
}

std::optional<Problem> WriteFileReplacing(const std::string& target, std::string_view bytes,
                                          std::string_view key, const WriteOptions& options) {
    if (target.empty()) {
        return Problem{.kind = ProblemKind::kNoFileName};
    }
    const Followed followed = FollowLinks(target);
    if (followed.systemError != 0) {
        return WriteProblem(ProblemKind::kCannotFollowLink, target, target, followed.systemError);
    }
    if (followed.refused) {
        return WriteProblem(ProblemKind::kLinkOfAnother, target, followed.path);
    }
    const std::string& real = followed.path;
    const std::filesystem::path folder = FolderOf(real);
    if (options.makeFolder) {
        if (const std::error_code error = MakeFolders(folder)) {
            return Problem{.kind = ProblemKind::kCannotMakeFolder,
                           .text = folder.string(),
                           .systemError = error.value()};
        }
    } else if (struct stat status{}; ::stat(folder.c_str(), &status) != 0 && errno == ENOENT) {
        return Problem{.kind = ProblemKind::kFolderMissing, .text = folder.string()};
    }
    std::optional<struct stat> replaced;
    if (struct stat status{}; ::lstat(real.c_str(), &status) == 0) {
        replaced = status;
    } else if (errno != ENOENT) {
        return WriteProblem(ProblemKind::kCannotInspect, target, real, errno);
    }
    if (replaced) {
        if (!S_ISREG(replaced->st_mode)) {
            Problem problem = WriteProblem(ProblemKind::kTargetNotRegular, target, real);
            problem.count = static_cast<int>(replaced->st_mode);
            return problem;
        }
        if (SameFile(*replaced, options.keepIntact)) {
            return WriteProblem(ProblemKind::kTargetIsList, target, real);
        }
        int error = 0;
        if (const auto refusal = CheckReplaceable(real, *replaced, key, error);
            refusal && (!options.replaceAnyFile || *refusal == ProblemKind::kTargetChanged)) {
            return WriteProblem(*refusal, target, real, error);
        }
        if (!options.replaceAnyFile && IsReadOnly(real, *replaced)) {
            return WriteProblem(ProblemKind::kTargetReadOnly, target, real);
        }
    }

    RemoveStaleTemporaries(folder);
    const CleanUpOnSignals cleanUp;
    TemporaryFile temporary(folder);
    if (!temporary.Created()) {
        return WriteProblem(ProblemKind::kCannotMakeTemporary, target, real, errno);
    }
    if (!TakeOver(temporary.get(), replaced, IsSharedFolder(folder))) {
        return WriteProblem(ProblemKind::kCannotKeepMode, target, real, errno);
    }
    if (!WriteAll(temporary.get(), bytes) || ::fsync(temporary.get()) != 0 || !temporary.Close()) {
        return WriteProblem(ProblemKind::kCannotWrite, target, real, errno);
    }
    // What is there now must still be what was checked, or nothing.
    if (struct stat now{};
        ::lstat(real.c_str(), &now) == 0
            ? !replaced || now.st_ino != replaced->st_ino || now.st_dev != replaced->st_dev
            : replaced.has_value()) {
        return WriteProblem(ProblemKind::kTargetChanged, target, real);
    }
    if (::rename(temporary.path().c_str(), real.c_str()) != 0) {
        return WriteProblem(ProblemKind::kCannotReplace, target, real, errno);
    }
    temporary.Kept();
    // The new name lasts through a power cut too; a folder that cannot be synced changes nothing.
    if (FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        dir.get() >= 0) {
        ::fsync(dir.get());
    }
    return std::nullopt;
}

}  // namespace raadsloep::wordlist
