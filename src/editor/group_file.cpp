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

std::string SizeText(std::uintmax_t bytes) {
    return std::to_string((bytes + 1023) / 1024) + " kB";
}

}  // namespace

GroupFile ReadGroupFile(const std::string& path, std::string_view key) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMostWordFileBytes) {
        // Read no further: garbage of many megabytes would only cost time and memory.
        return {{},
                {path + ": het bestand is " + SizeText(size) +
                 " groot; een woordbestand is nooit groter dan " + SizeText(kMostWordFileBytes) +
                 ", dus dit is geen woordbestand"},
                true};
    }
    wordlist::ReadWordFileResult read = wordlist::ReadWordFile(path, key);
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

ReadResult ReadRegularFile(const std::string& path, std::uintmax_t most) {
    wordstore::FileHandle file;
    switch (wordstore::OpenRegularFile(path, file)) {
        case wordstore::OpenResult::kMissing:
            return {{}, path + " bestaat niet"};
        case wordstore::OpenResult::kUnreadable:
            return {{},
                    path +
                        " kan niet gelezen worden: het is geen gewoon bestand of u mag "
                        "het niet lezen"};
        case wordstore::OpenResult::kOpened:
            break;
    }
    ReadResult result;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            return {{}, path + " kan niet gelezen worden: " + std::strerror(errno)};
        }
        if (got == 0) {
            return result;
        }
        if (result.bytes.size() + static_cast<std::size_t>(got) > most) {
            return {{}, path + " is groter dan " + SizeText(most) + ": dat is geen woordenlijst"};
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool IsWordFile(const std::string& path, std::string_view key) {
    wordstore::FileHandle file;
    return wordstore::OpenRegularFile(path, file) == wordstore::OpenResult::kOpened &&
           wordlist::StartReadsAsWordFile(file.get(), key);
}

std::string BackUpAndRemove(const std::string& path, bool evenIfDamaged, std::string_view key) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return {};
    }
    if (!evenIfDamaged && !IsWordFile(path, key)) {
        return path + " is geen woordbestand en blijft staan";
    }
    const std::string copy = path + ".bak";
    const auto copyStatus = std::filesystem::symlink_status(copy, error);
    if (std::filesystem::exists(copyStatus) && !std::filesystem::is_regular_file(copyStatus)) {
        return copy + " is geen gewoon bestand; de woorden zijn niet verwijderd";
    }
    if (::rename(path.c_str(), copy.c_str()) != 0) {
        return path + " kan niet verwijderd worden: " + std::strerror(errno);
    }
    return {};
}

bool HasBackup(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path + ".bak", error);
}

std::string RestoreBackup(const std::string& path) {
    const std::string copy = path + ".bak";
    if (!HasBackup(path)) {
        return "er is geen kopie " + copy + " om terug te zetten";
    }
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) {
        return ::rename(copy.c_str(), path.c_str()) == 0
                   ? std::string()
                   : copy + " kan niet teruggezet worden: " + std::strerror(errno);
    }
    if (!std::filesystem::is_regular_file(status)) {
        return path + " is geen gewoon bestand; de kopie is niet teruggezet";
    }
    // In one step where the file system can, so that the game finds a file at every moment.
    if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return copy + " kan niet teruggezet worden: " + std::strerror(errno);
    }
    // A network share may not swap two names: the file goes aside under a third one first.
    const std::string aside = path + ".wissel";
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
        return aside + " staat in de weg; de kopie is niet teruggezet";
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        return copy + " kan niet teruggezet worden: " + std::strerror(errno);
    }
    if (::rename(copy.c_str(), path.c_str()) != 0) {
        const int failed = errno;
        ::rename(aside.c_str(), path.c_str());
        return copy + " kan niet teruggezet worden: " + std::strerror(failed);
    }
    return ::rename(aside.c_str(), copy.c_str()) == 0
               ? std::string()
               : "de woorden die er stonden, staan nu in " + aside + ", niet in " + copy;
}

FileStamp StampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {};
    }
    return {true, static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace raadsloep::editor
