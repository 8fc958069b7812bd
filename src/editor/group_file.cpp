// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a group's word file into the editor and writing it, and the files around it.
#include "editor/group_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "wordlist/file_writer.h"
#include "wordlist/problem_text.h"
#include "wordlist/word_file.h"
#include "wordstore/line_reader.h"
#include "wordstore/word_file.h"

namespace raadsloep::editor {
namespace {

using wordlist::DescribeFileTrouble;
using Kind = wordlist::FileTroubleKind;

// The sentence with what the system said went wrong just now.
std::string SaidWithReason(Kind kind, const std::string& path) {
    // Taken first, because building the message may itself change errno. For the same reason this
    // must be called straight after the system call that failed.
    const int error = errno;
    return DescribeFileTrouble({.kind = kind, .path = path, .systemError = error});
}

// The copy stands in the same folder as the file, so a rename between the two does not have to
// cross file systems.
std::string CopyOf(const std::string& path) {
    return path + ".bak";
}

}  // namespace

// A size that cannot be read is no error here: ReadWordFile then tries the file and reports what
// is wrong.
GroupFile ReadGroupFile(const std::string& path, std::string_view key) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The limit is 1048576 bytes, and a file of exactly that size is still read.
    if (!error && size > kMostWordFileBytes) {
        // Read no further: garbage of many megabytes would only cost time and memory.
        return {{},
                {DescribeFileTrouble({.kind = Kind::kTooBigForWordFile,
                                      .path = path,
                                      .bytes = size,
                                      .most = kMostWordFileBytes})},
                true};
    }
    wordlist::ReadWordFileResult read = wordlist::ReadWordFile(path, key);
    // The levels are kept even when a problem is fatal, so a caller must look at `fatal` and not
    // judge by the words alone.
    GroupFile file{std::move(read.levels), {}, wordlist::HasFatal(read.problems)};
    for (const auto& problem : read.problems) {
        file.problems.push_back(wordlist::FormatProblemInLevels(problem));
    }
    return file;
}

std::string WriteGroupFile(const std::string& path, const wordlist::Levels& levels,
                           std::string_view key, bool replaceAnyFile) {
    const auto problem = wordlist::WriteWordFile(
        path, levels, key, {.replaceAnyFile = replaceAnyFile, .makeFolder = true});
    return problem ? wordlist::FormatProblem(path, *problem) : std::string();
}

std::string ExportList(const std::string& path, const wordlist::Levels& levels,
                       bool replaceAnyFile) {
    const auto problem =
        wordlist::WriteFileReplacing(path, wordlist::FormatList(levels), wordstore::wordFileKey,
                                     {.replaceAnyFile = replaceAnyFile});
    return problem ? wordlist::FormatProblem(path, *problem) : std::string();
}

// Whatever fails, the bytes read so far are dropped: a caller gets the whole file or an error
// text, not a part.
ReadResult ReadRegularFile(const std::string& path, std::uintmax_t most) {
    wordstore::FileHandle file;
    switch (wordstore::OpenRegularFile(path, file)) {
        case wordstore::OpenResult::kMissing:
            return {{}, DescribeFileTrouble({.kind = Kind::kMissing, .path = path})};
        case wordstore::OpenResult::kUnreadable:
            return {{}, DescribeFileTrouble({.kind = Kind::kNotRegularOrForbidden, .path = path})};
        case wordstore::OpenResult::kOpened:
            break;
    }
    ReadResult result;
    char buffer[65536];
    for (;;) {
        // A read may give fewer bytes than asked for, so only 0 means the end of the file.
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            return {{}, SaidWithReason(Kind::kReadFailed, path)};
        }
        if (got == 0) {
            return result;
        }
        // Counts what was really read and checks before adding it, so a file that grows meanwhile
        // cannot pass the limit. With `most` at 100000, a first read of 65536 leaves room for
        // 34464 more; one byte beyond that is refused.
        if (result.bytes.size() + static_cast<std::size_t>(got) > most) {
            return {
                {},
                DescribeFileTrouble({.kind = Kind::kTooBigForList, .path = path, .most = most})};
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// The handle is used only after a successful opening; a missing or unreadable file is simply no
// word file.
bool IsWordFile(const std::string& path, std::string_view key) {
    wordstore::FileHandle file;
    return wordstore::OpenRegularFile(path, file) == wordstore::OpenResult::kOpened &&
           wordlist::StartReadsAsWordFile(file.get(), key);
}

std::string BackUpAndRemove(const std::string& path, bool evenIfDamaged, std::string_view key) {
    std::error_code error;
    // The link itself is looked at, not what it points to, so a link to nothing still counts as a
    // file that is there.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return {};
    }
    if (!evenIfDamaged && !IsWordFile(path, key)) {
        return DescribeFileTrouble({.kind = Kind::kNotWordFileStays, .path = path});
    }
    const std::string copy = CopyOf(path);
    const auto copyStatus = std::filesystem::symlink_status(copy, error);
    // The rename below would silently replace a link or a FIFO under the copy's name; only an
    // older regular copy may go that way.
    if (std::filesystem::exists(copyStatus) && !std::filesystem::is_regular_file(copyStatus)) {
        return DescribeFileTrouble({.kind = Kind::kCopyNotRegular, .path = copy});
    }
    if (::rename(path.c_str(), copy.c_str()) != 0) {
        return SaidWithReason(Kind::kCannotRemove, path);
    }
    return {};
}

bool HasBackup(const std::string& path) {
    std::error_code error;
    // Without the test for an empty path, this would look for a file named ".bak" in the working
    // folder.
    return !path.empty() && std::filesystem::is_regular_file(CopyOf(path), error);
}

// Takes one of three ways: a plain rename when nothing stands at the path, a swap of the two
// names, or three renames where the swap is not supported.
std::string RestoreBackup(const std::string& path) {
    const std::string copy = CopyOf(path);
    if (!HasBackup(path)) {
        return DescribeFileTrouble({.kind = Kind::kNoCopy, .path = copy});
    }
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    // Here the copy is used up: afterwards there is no .bak until a next backup.
    if (!std::filesystem::exists(status)) {
        return ::rename(copy.c_str(), path.c_str()) == 0
                   ? std::string()
                   : SaidWithReason(Kind::kCannotRestore, copy);
    }
    if (!std::filesystem::is_regular_file(status)) {
        return DescribeFileTrouble({.kind = Kind::kNotRegularKept, .path = path});
    }
    // In one step where the file system can, so that the game finds a file at every moment.
    if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        return {};
    }
    // Only these three errors mean that the swap is not available here; any other is a real
    // failure and ends the step with both files still in place.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return SaidWithReason(Kind::kCannotRestore, copy);
    }
    // A network share may not swap two names: the file goes aside under a third one first.
    const std::string aside = path + ".wissel";
    // A rename would overwrite a file left under this name, which may hold the only copy of
    // someone's words.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
        return DescribeFileTrouble({.kind = Kind::kAsideInTheWay, .path = aside});
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return SaidWithReason(Kind::kCannotRestore, copy);
    }
    // Between the previous rename and this one there is no file at the path. If this one fails,
    // the old file is put back, and errno is kept first because that rename can change it.
    if (::rename(copy.c_str(), path.c_str()) != 0) {
        const int failed = errno;
        ::rename(aside.c_str(), path.c_str());
        return DescribeFileTrouble(
            {.kind = Kind::kCannotRestore, .path = copy, .systemError = failed});
    }
    // By now the restored words are in place. If this last rename fails, the former words are
    // still in the aside file, and the message names both paths.
    return ::rename(aside.c_str(), copy.c_str()) == 0
               ? std::string()
               : DescribeFileTrouble({.kind = Kind::kLeftAside, .path = aside, .other = copy});
}

// A file that cannot be looked at gives the same stamp as one that does not exist.
FileStamp StampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {};
    }
    // Widened to 64 bits before multiplying, so the nanoseconds fit: 2 s and 5 ns become
    // 2000000005. Two writes within one second can then still differ.
    return {true, static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace raadsloep::editor
