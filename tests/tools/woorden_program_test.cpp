// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// raadsloep-woorden run as a program in a folder of its own: what it leaves at the target path,
// its exit code and the first line of its message, for every way a teacher's slip can go wrong.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "raadsloep/word_file_key.h"
#include "support/temp_folder.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"
#include "wordstore/text_codec.h"
#include "wordstore/word_file.h"

namespace raadsloep::woorden {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::ReadBytes;
using ::testing::StartsWith;
using testing::TempFolder;
using testing::WriteBytes;

constexpr uid_t kNobody = 65534;

const std::string kList =
    "[nivo 1]\nvis\nkat\n[nivo 2]\nmaan\nhuis\n[nivo 3]\nkast\nlucht\n"
    "[nivo 4]\nschool\nhaai\n[nivo 5]\ntijger\nzandbak\n";

// The word file the tool writes from kList (and from every other spelling of it below).
std::string WordFileOfList() {
    std::istringstream in(kList);
    return wordlist::EncodeWordFile(wordlist::ReadList(in).levels, wordstore::wordFileKey);
}

// A word file of other words, as an earlier run left it.
const std::string kOldWordFile = wordlist::EncodeWordFile(
    {wordlist::Level{"oud"}, {"woord"}, {"bestand"}, {"zee"}, {"golf"}}, wordstore::wordFileKey);

// One line of a word file: the text scrambled, quoted, CR LF.
std::string ScrambledLine(std::string_view plain) {
    return wordstore::QuoteLine(wordstore::EncodeText(plain, wordstore::wordFileKey)) + "\r\n";
}

bool AddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// What a child of the test gets besides its arguments.
struct Limits {
    rlim_t addressSpace = 0;      // bytes; 0: none
    rlim_t fileSize = 0;          // bytes; 0: none
    bool fileSizeSignal = false;  // false: SIGXFSZ ignored, so a write past the limit just fails
    bool asNobody = false;        // root drops to nobody, so file permissions count
    int signalAtFsync = 0;        // sent when the child first calls fsync, under ptrace
    // Done by the test, under ptrace, while the child waits as it first opens what is at the
    // target to look into it (an open that follows no link), or at its first fsync: another
    // program at work in the folder meanwhile.
    std::function<void(const fs::path& folder)> atCheck = nullptr;
    std::function<void(const fs::path& folder)> atFsync = nullptr;
    std::string endlessList;  // a FIFO in the folder the test feeds with this pattern, forever
    int umask = -1;           // the child's umask; -1: the test's own
};

Limits Memory(std::string endlessList = "") {
    Limits limits;
    limits.addressSpace = 100 << 20;
    limits.endlessList = std::move(endlessList);
    return limits;
}

Limits FileSize(rlim_t bytes, bool signal = false) {
    Limits limits;
    limits.fileSize = bytes;
    limits.fileSizeSignal = signal;
    return limits;
}

Limits SignalAtFsync(int signal) {
    Limits limits;
    limits.signalAtFsync = signal;
    return limits;
}

Limits AsNobody() {
    Limits limits;
    limits.asNobody = true;
    return limits;
}

bool Traced(const Limits& limits) {
    return limits.signalAtFsync != 0 || limits.atCheck || limits.atFsync;
}

struct Outcome {
    int code = -1;  // the exit code, or 128 + the signal that ended the child
    std::string out;
    std::string err;
    bool traceRefused = false;

    std::string FirstLine() const { return err.substr(0, err.find('\n')); }
};

[[noreturn]] void ExecTool(const fs::path& program, const fs::path& folder,
                           const std::vector<std::string>& arguments, const Limits& limits,
                           int errPipe) {
    ::dup2(errPipe, STDERR_FILENO);
    const int out = ::open((folder / ".uit").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGXFSZ, limits.fileSizeSignal ? SIG_DFL : SIG_IGN);
    if (limits.umask >= 0) {
        ::umask(static_cast<mode_t>(limits.umask));
    }
    if (::chdir(folder.c_str()) != 0) {
        ::_exit(126);
    }
    // Not a measurement: a tool that hangs on a case fails it instead of stopping the suite.
    const rlimit cpu{30, 30};
    ::setrlimit(RLIMIT_CPU, &cpu);
    if (limits.addressSpace > 0) {
        const rlimit limit{limits.addressSpace, limits.addressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    if (limits.fileSize > 0) {
        const rlimit limit{limits.fileSize, limits.fileSize};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (limits.asNobody && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(126);
    }
    if (Traced(limits) && ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
        ::_exit(125);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Runs the traced child to its end. As it enters its first open that follows no link (where it
// looks into what is at the target) the test does `atCheck`; as it enters its first fsync (after
// the temporary file is written, before it is renamed) `atFsync`, and sends the signal.
int TraceToEnd(pid_t child, const Limits& limits, const fs::path& folder) {
    int status = 0;
    ::waitpid(child, &status, 0);  // stopped at the exec
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool checked = !limits.atCheck;
    bool synced = limits.signalAtFsync == 0 && !limits.atFsync;
    int deliver = 0;
    while (true) {
        ::ptrace(checked && synced ? PTRACE_CONT : PTRACE_SYSCALL, child, nullptr, deliver);
        deliver = 0;
        if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
            return status;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            deliver = WSTOPSIG(status);  // a real signal: the child gets it
            continue;
        }
        __ptrace_syscall_info info{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY) {
            continue;
        }
        const auto flags = static_cast<int>(info.entry.args[2]);
        if (!checked && info.entry.nr == SYS_openat && (flags & O_NOFOLLOW) != 0 &&
            (flags & O_DIRECTORY) == 0) {
            limits.atCheck(folder);
            checked = true;
        } else if (!synced && info.entry.nr == SYS_fsync) {
            if (limits.atFsync) {
                limits.atFsync(folder);
            }
            if (limits.signalAtFsync != 0) {
                ::kill(child, limits.signalAtFsync);
            }
            synced = true;
        }
    }
}

// Feeds `pattern` into the FIFO at `path` until the reader goes away; says when it has stopped.
void FeedForever(const std::string& path, const std::string& pattern, std::atomic<bool>& done) {
    const int fifo = ::open(path.c_str(), O_WRONLY);
    if (fifo < 0) {
        done = true;
        return;
    }
    std::string block;
    while (block.size() < 64 * 1024) {
        block += pattern;
    }
    while (::write(fifo, block.data(), block.size()) > 0) {
    }
    ::close(fifo);
    done = true;
}

Outcome RunTool(const fs::path& folder, const std::vector<std::string>& arguments,
                const Limits& limits = {}) {
    // The build folder may lie where nobody cannot reach (a clone in root's home, mode 700): a
    // child that drops to nobody runs a copy of the tool in a folder of its own that it can.
    fs::path program = RAADSLOEP_WOORDEN_PROGRAM;
    std::optional<TempFolder> programCopy;
    if (limits.asNobody && ::geteuid() == 0) {
        programCopy.emplace();
        fs::permissions(programCopy->path(), fs::perms::owner_all | fs::perms::group_read |
                                                 fs::perms::group_exec | fs::perms::others_read |
                                                 fs::perms::others_exec);
        const fs::path copy = programCopy->path() / program.filename();
        fs::copy_file(program, copy);
        program = copy;
    }
    int errPipe[2];
    if (::pipe(errPipe) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(errPipe[0]);
        ExecTool(program, folder, arguments, limits, errPipe[1]);
    }
    ::close(errPipe[1]);
    std::thread feeder;
    std::atomic<bool> feederDone = false;
    const std::string fifo = (folder / "eindeloos.txt").string();
    if (!limits.endlessList.empty()) {
        feeder = std::thread(FeedForever, fifo, limits.endlessList, std::ref(feederDone));
    }
    Outcome outcome;
    // A tracer must be the thread that started the child: the messages are read beside it.
    std::thread reader([&outcome, from = errPipe[0]] {
        char buffer[4096];
        for (ssize_t got; (got = ::read(from, buffer, sizeof buffer)) > 0;) {
            outcome.err.append(buffer, static_cast<std::size_t>(got));
        }
    });
    int status = 0;
    if (Traced(limits)) {
        status = TraceToEnd(child, limits, folder);
    } else {
        ::waitpid(child, &status, 0);
    }
    reader.join();
    ::close(errPipe[0]);
    if (feeder.joinable()) {
        // The child may have ended without opening the FIFO, or before the feeder got to it.
        // Opening and closing it as a reader wakes a feeder waiting in open; with no reader left
        // its next write fails. Kept open while joining, the reader would block that write.
        while (!feederDone) {
            const int unblock = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            ::close(unblock);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        feeder.join();
    }
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.traceRefused = WIFEXITED(status) && WEXITSTATUS(status) == 125;
    outcome.out = ReadBytes((folder / ".uit").string());
    return outcome;
}

// The type and the bytes at a path, links shown with what they point to.
std::string StateOf(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return "nothing";
    }
    if (S_ISLNK(status.st_mode)) {
        return "link to " + fs::read_symlink(path).string() + ": " +
               StateOf(path.parent_path() / fs::read_symlink(path));
    }
    if (S_ISREG(status.st_mode)) {
        return "file " + ReadBytes(path.string());
    }
    if (S_ISDIR(status.st_mode)) {
        return "folder";
    }
    if (S_ISFIFO(status.st_mode)) {
        return "fifo";
    }
    if (S_ISCHR(status.st_mode)) {
        return "character device";
    }
    return S_ISSOCK(status.st_mode) ? "socket" : "other";
}

// Made in the case's folder before the run: the list is there already.
using Prepare = std::function<void(const fs::path& folder)>;

struct Case {
    const char* name;
    Prepare prepare;
    std::vector<std::string> arguments;
    std::string target;                // checked before and after
    std::optional<std::string> after;  // what the target must be after; unset: as before
    int code;
    std::string firstLine;  // the start of the message
    Limits limits = {};
    std::optional<std::string> out = std::nullopt;  // what standard output must be
    int mostMessageLines = 25;
};

void Write(const fs::path& path, std::string_view bytes) {
    WriteBytes(path.string(), bytes);
}

Prepare Old(const std::string& name, const std::string& bytes = kOldWordFile) {
    return [=](const fs::path& folder) { Write(folder / name, bytes); };
}

Prepare Fifo(const std::string& name) {
    return [=](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / name).c_str(), 0644), 0); };
}

// Another program puts other words in the file's place, as an editor saves: a new file renamed
// over it.
void ReplacedMeanwhile(const fs::path& folder) {
    Write(folder / "3.kwl.nieuw", "andere woorden");
    fs::rename(folder / "3.kwl.nieuw", folder / "3.kwl");
}

Limits Meanwhile(bool atCheck) {
    Limits limits;
    (atCheck ? limits.atCheck : limits.atFsync) = ReplacedMeanwhile;
    return limits;
}

// A link at open/3.kwl to `pointsTo`, in a folder of `mode` that others may write; as root the
// link can be given to another user, as an attacker would have made it.
Prepare LinkInAnOpenFolder(fs::perms mode, const std::string& pointsTo, bool another) {
    return [=](const fs::path& folder) {
        if (another && ::geteuid() != 0) {
            GTEST_SKIP() << "only root can give a link to another user (lchown)";
        }
        fs::create_directory(folder / "open");
        fs::permissions(folder / "open", mode);
        fs::create_symlink(pointsTo, folder / "open/3.kwl");
        if (another) {
            ASSERT_EQ(::lchown((folder / "open/3.kwl").c_str(), kNobody, kNobody), 0);
        }
    };
}

Prepare Both(Prepare first, Prepare second) {
    return [=](const fs::path& folder) {
        first(folder);
        second(folder);
    };
}

std::string Utf16(std::string_view text, bool little, bool mark) {
    std::string bytes = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char c : text) {
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

std::string Lines(const std::string& line, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += line;
    }
    return text;
}

const std::string kWordFile = WordFileOfList();
const std::string kFileWithWords = "file " + kWordFile;
const std::string kCannotWrite = "kan de uitvoer niet schrijven";

const std::vector<Case> kCases = {
    // 1: the list itself as the target, under any name
    {"SameFile",
     {},
     {"schrijf", "lijst.txt", "lijst.txt"},
     "lijst.txt",
     {},
     1,
     "lijst.txt: is hetzelfde bestand als de woordenlijst; het blijft zoals het is"},
    {"SameFileOtherPath",
     [](const fs::path& folder) { fs::create_directory(folder / "map"); },
     {"schrijf", "lijst.txt", "map/../lijst.txt"},
     "lijst.txt",
     {},
     1,
     "map/../lijst.txt: is hetzelfde bestand"},
    {"SameFileHardLink",
     [](const fs::path& folder) { fs::create_hard_link(folder / "lijst.txt", folder / "3.kwl"); },
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: is hetzelfde bestand"},
    // 2: only a word file or an empty file is replaced; never anything but a regular file
    {"Fifo",
     Fifo("3.kwl"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: is een pijp (FIFO), geen woordbestand"},
    {"FifoEvenWithVervang",
     Fifo("3.kwl"),
     {"schrijf", "--vervang", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: is een pijp (FIFO)"},
    {"CharacterDevice",
     [](const fs::path& folder) {
         if (::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
             GTEST_SKIP() << "making a device node needs root (CAP_MKNOD): "
                          << std::strerror(errno);
         }
     },
     {"schrijf", "lijst.txt", "null"},
     "null",
     {},
     1,
     "null: is een apparaat, geen woordbestand"},
    {"Socket",
     [](const fs::path& folder) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = (folder / "3.kwl").string();
         ASSERT_LT(path.size(), sizeof address.sun_path);
         std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
     },
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: is een socket"},
    {"Folder",
     [](const fs::path& folder) { fs::create_directory(folder / "db"); },
     {"schrijf", "lijst.txt", "db"},
     "db",
     {},
     1,
     "db: is een map, geen woordbestand"},
    {"Program",
     Old("raadsloep", std::string("\x7F"
                                  "ELF\x02\x01\x01\0\0\0",
                                  10) +
                          "code"),
     {"schrijf", "lijst.txt", "raadsloep"},
     "raadsloep",
     {},
     1,
     "raadsloep: is geen woordbestand en niet leeg; het blijft zoals het is (geef --vervang"},
    {"TextFile",
     Old("notities.txt", "boodschappen: melk\n"),
     {"schrijf", "lijst.txt", "notities.txt"},
     "notities.txt",
     {},
     1,
     "notities.txt: is geen woordbestand"},
    // A file is a word file only when it reads as one, not when its lines are quoted.
    {"Csv",
     Old("3.kwl", "\"naam\";\"groep\"\r\n\"Jan\";\"5\"\r\n"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: is geen woordbestand en niet leeg"},
    {"QuotedFirstLine",
     Old("dagboek.txt", "\"Lief dagboek\"\nVandaag was het warm.\n"),
     {"schrijf", "lijst.txt", "dagboek.txt"},
     "dagboek.txt",
     {},
     1,
     "dagboek.txt: is geen woordbestand en niet leeg"},
    {"QuotedControlBytes",
     Old("3.kwl", ScrambledLine("5") + ScrambledLine("\x01\x02\x1b")),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: is geen woordbestand en niet leeg"},
    {"AnyFileWithVervang",
     Old("notities.txt", "boodschappen: melk\n"),
     {"schrijf", "--vervang", "lijst.txt", "notities.txt"},
     "notities.txt",
     kFileWithWords,
     0,
     "",
     {},
     "notities.txt: 10 woorden, 2 per nivo\n"},
    {"EmptyFile",
     Old("3.kwl", ""),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     kFileWithWords,
     0,
     ""},
    {"WordFile", Old("3.kwl"), {"schrijf", "lijst.txt", "3.kwl"}, "3.kwl", kFileWithWords, 0, ""},
    {"NewFile", {}, {"schrijf", "lijst.txt", "3.kwl"}, "3.kwl", kFileWithWords, 0, ""},
    // 3: a link is written through, in the folder of the file it points to
    {"Link",
     Both(Old("map/echt.kwl"),
          [](const fs::path& folder) { fs::create_symlink("map/echt.kwl", folder / "3.kwl"); }),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     "link to map/echt.kwl: " + kFileWithWords,
     0,
     ""},
    {"LinkToNothingYet",
     [](const fs::path& folder) { fs::create_symlink("nieuw.kwl", folder / "3.kwl"); },
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     "link to nieuw.kwl: " + kFileWithWords,
     0,
     ""},
    {"LinkToAFifo",
     Both(Fifo("pijp"),
          [](const fs::path& folder) { fs::create_symlink("pijp", folder / "3.kwl"); }),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl (pijp): is een pijp (FIFO)"},
    // A link another user put in a folder everyone may write is not followed, not even with
    // --vervang: it could point the write at anyone's file. One's own is.
    {"OthersLinkInAStickyFolder",
     Both(Old("doel.kwl"),
          LinkInAnOpenFolder(fs::perms::all | fs::perms::sticky_bit, "../doel.kwl", true)),
     {"schrijf", "lijst.txt", "open/3.kwl"},
     "open/3.kwl",
     {},
     1,
     "open/3.kwl (open/../doel.kwl): is een koppeling van een andere gebruiker in een map waarin "
     "iedereen mag schrijven; die wordt niet gevolgd en er is niets veranderd (geef het bestand "
     "zelf op)"},
    {"OthersLinkToNothingInAnOpenFolder",
     LinkInAnOpenFolder(fs::perms::all, "../nieuw.kwl", true),
     {"schrijf", "--vervang", "lijst.txt", "open/3.kwl"},
     "open/3.kwl",
     {},
     1,
     "open/3.kwl (open/../nieuw.kwl): is een koppeling van een andere gebruiker"},
    {"OwnLinkInAStickyFolder",
     Both(Old("doel.kwl"),
          LinkInAnOpenFolder(fs::perms::all | fs::perms::sticky_bit, "../doel.kwl", false)),
     {"schrijf", "lijst.txt", "open/3.kwl"},
     "open/3.kwl",
     "link to ../doel.kwl: " + kFileWithWords,
     0,
     ""},
    // A read-only file is kept unless replacing it is asked.
    {"ReadOnlyWordFile",
     Both(Old("3.kwl"),
          [](const fs::path& folder) {
              fs::permissions(folder / "3.kwl", fs::perms::owner_read | fs::perms::group_read |
                                                    fs::perms::others_read);
          }),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: is alleen-lezen; het blijft zoals het is (geef --vervang om het toch te vervangen)"},
    {"ReadOnlyWordFileWithVervang",
     Both(Old("3.kwl"),
          [](const fs::path& folder) {
              fs::permissions(folder / "3.kwl", fs::perms::owner_read | fs::perms::group_read |
                                                    fs::perms::others_read);
          }),
     {"schrijf", "--vervang", "lijst.txt", "3.kwl"},
     "3.kwl",
     kFileWithWords,
     0,
     ""},
    // What cannot be read, or changes meanwhile, is said as such, and kept.
    {"UnreadableTarget",
     [](const fs::path& folder) {
         Write(folder / "map/3.kwl", kOldWordFile);
         fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
         fs::permissions(folder / "map/3.kwl", fs::perms::owner_write);
         if (::geteuid() == 0) {
             ASSERT_EQ(::chown((folder / "map").c_str(), kNobody, kNobody), 0);
             ASSERT_EQ(::chown((folder / "map/3.kwl").c_str(), kNobody, kNobody), 0);
         }
     },
     {"schrijf", "lijst.txt", "map/3.kwl"},
     "map/3.kwl",
     {},
     1,
     "map/3.kwl: kan niet gelezen worden, dus niet nagegaan of het een woordbestand is; het "
     "blijft zoals het is (",
     AsNobody()},
    {"ChangedWhileLookedInto",
     Old("3.kwl"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     "file andere woorden",
     1,
     "3.kwl: is veranderd tijdens het schrijven; het blijft zoals het is (probeer het opnieuw)",
     Meanwhile(true)},
    {"ChangedWhileWritten",
     Old("3.kwl"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     "file andere woorden",
     1,
     "3.kwl: is veranderd tijdens het schrijven; het blijft zoals het is (probeer het opnieuw)",
     Meanwhile(false)},
    // 4: output that does not arrive is a failure
    {"LeesToAFullDisk",
     Old("3.kwl", kWordFile),
     {"lees", "3.kwl"},
     "3.kwl",
     {},
     1,
     "raadsloep-woorden: " + kCannotWrite,
     FileSize(40)},
    {"HelpToAFullDisk",
     {},
     {"--help"},
     "lijst.txt",
     {},
     1,
     "raadsloep-woorden: " + kCannotWrite,
     FileSize(100)},
    {"SchrijfToAFullDisk",
     Old("3.kwl"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: kan het woordbestand niet schrijven; er is niets veranderd (",
     FileSize(50)},
    // The file is written; only the report is lost: that is no refusal.
    {"ReportToAFullDisk",
     Old("klein.txt",
         "[nivo 1]\nvis\n[nivo 2]\nmaan\n[nivo 3]\nkast\n[nivo 4]\nhaai\n[nivo 5]\nzee\n"),
     {"schrijf", "klein.txt", std::string(200, 'k') + ".kwl"},
     std::string(200, 'k') + ".kwl",
     "file " +
         wordlist::EncodeWordFile({wordlist::Level{"vis"}, {"maan"}, {"kast"}, {"haai"}, {"zee"}},
                                  wordstore::wordFileKey),
     3,
     "raadsloep-woorden: " + std::string(200, 'k') + ".kwl is geschreven, maar het verslag",
     FileSize(100)},
    // 5: memory stays bounded whatever the list is
    {"HugeLines",
     [](const fs::path& folder) {
         std::ofstream list(folder / "lijst.txt", std::ios::binary | std::ios::trunc);
         list << "[nivo 1]\n";
         const std::string line(10000, 'x');
         for (int k = 0; k < 6000; ++k) {
             list << line;  // first a line of 60 MB
         }
         for (int k = 0; k < 6000; ++k) {
             list << '\n' << line;  // then 6000 lines of 10 kB
         }
     },
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "lijst.txt:2: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\" heeft meer dan 4096 letters",
     Memory()},
    {"EndlessZeros",
     {},
     {"schrijf", "eindeloos.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "eindeloos.txt: dit is geen tekstbestand",
     Memory(std::string(1, '\0'))},
    {"EndlessRandomBytes",
     {},
     {"schrijf", "eindeloos.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "eindeloos.txt: dit is geen tekstbestand",
     Memory([] {
         std::mt19937 random(12);
         std::string bytes(4096, '\0');
         for (char& c : bytes) {
             c = static_cast<char>(random());
         }
         return bytes;
     }())},
    {"EndlessWords",
     {},
     {"schrijf", "eindeloos.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "eindeloos.txt:65532: de lijst heeft meer dan 32765 woorden",
     Memory("[nivo 1]\nvis\n")},
    {"ListIsAFolder",
     [](const fs::path& folder) { fs::create_directory(folder / "lijsten"); },
     {"schrijf", "lijsten", "3.kwl"},
     "3.kwl",
     {},
     1,
     "lijsten: is een map, geen woordenlijst"},
    {"EmptyName",
     {},
     {"schrijf", "lijst.txt", ""},
     "lijst.txt",
     {},
     2,
     "raadsloep-woorden: de naam van het woordbestand is leeg"},
    {"ShortOption",
     {},
     {"schrijf", "-x", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     2,
     "raadsloep-woorden: onbekende optie \"-x\""},
    // 6: headers as teachers write them; one wrong header is one message
    {"HeadersAnyCase",
     Old("anders.txt",
         "[Nivo 1]\nvis\nkat\n[ NIVEAU 2 ]\nmaan\nhuis\n[nivo3]\nkast\nlucht\n"
         "[niveau 4]\nschool\nhaai\n[Nivo  5]\ntijger\nzandbak\n"),
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     kFileWithWords,
     0,
     ""},
    {"OneBadHeader",
     Old("anders.txt",
         "[nivo 1]\nvis\nkat\n[nivo 2]\nmaan\nhuis\n[nivo 3]\nkast\nlucht\n"
         "[nivo vier]\nschool\nhaai\n[nivo 5]\ntijger\nzandbak\n"),
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "anders.txt:10: onbekende regel \"[nivo vier]\"",
     {},
     std::nullopt,
     2},
    {"ThousandMistakes",
     Old("anders.txt", "[nivo 1]\n" + Lines("Hoofdletter\n", 1000)),
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "anders.txt:2: \"Hoofdletter\" mag alleen de kleine letters",
     {},
     std::nullopt,
     22},
    // 7: other encodings and line ends
    {"Utf16WithMark",
     Old("anders.txt", Utf16(kList, true, true)),
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     kFileWithWords,
     0,
     ""},
    {"Utf16BigEndianWithoutMark",
     Old("anders.txt", Utf16(kList, false, false)),
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     kFileWithWords,
     0,
     ""},
    {"InvisibleCharacter",
     Old("anders.txt", "[nivo 1]\nzee\u00a0\n" + kList),
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "anders.txt:2: \"zee\\u00a0\" bevat een onzichtbaar teken; typ het woord opnieuw"},
    {"Windows1252",
     Old("anders.txt", "[nivo 1]\ncaf\xE9\n" + kList),
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     {},
     1,
     "anders.txt:2: deze regel is geen UTF-8",
     {},
     std::nullopt,
     2},
    {"CarriageReturns",
     [](const fs::path& folder) {
         std::string list = kList;
         std::replace(list.begin(), list.end(), '\n', '\r');
         Write(folder / "anders.txt", list);
     },
     {"schrijf", "anders.txt", "3.kwl"},
     "3.kwl",
     kFileWithWords,
     0,
     ""},
    // 8: a write that is stopped leaves the old file and no temporary file
    {"StoppedByTheFileSizeLimit",
     Old("3.kwl"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     128 + SIGXFSZ,
     "",
     FileSize(50, true)},
    {"Interrupted",
     Old("3.kwl"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     128 + SIGINT,
     "",
     SignalAtFsync(SIGINT)},
    {"Terminated",
     Old("3.kwl"),
     {"schrijf", "lijst.txt", "3.kwl"},
     "3.kwl",
     {},
     128 + SIGTERM,
     "",
     SignalAtFsync(SIGTERM)},
    // 9: the longest name a folder allows
    {"LongName",
     {},
     {"schrijf", "lijst.txt", std::string(251, 'g') + ".kwl"},
     std::string(251, 'g') + ".kwl",
     kFileWithWords,
     0,
     ""},
    // 10: nothing on standard output for a file without words
    {"LeesMissingFile",
     {},
     {"lees", "nee.kwl"},
     "nee.kwl",
     {},
     1,
     "nee.kwl: het bestand bestaat niet",
     {},
     ""},
    {"LeesEmptyFile",
     Old("3.kwl", ""),
     {"lees", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl: het bestand is leeg",
     {},
     ""},
    // The game reads no line this long, and the tool says so instead of reading past it.
    {"LeesALineTooLong",
     Old("3.kwl", '"' + std::string(300, 'x') + "\"\r\n"),
     {"lees", "3.kwl"},
     "3.kwl",
     {},
     1,
     "3.kwl:1: deze regel is langer dan 256 tekens; het spel neemt het bestand dan als beschadigd",
     {},
     ""},
    // A missing folder is named, and not made: it is more likely a typing error.
    {"MissingFolder",
     {},
     {"schrijf", "lijst.txt", "shaer/db/5.kwl"},
     "shaer/db/5.kwl",
     {},
     1,
     "shaer/db/5.kwl: de map \"shaer/db\" bestaat niet; maak die eerst of verbeter de naam"},
    // Root may write anywhere: as nobody a folder without write permission counts. The file is
    // writable for nobody too, so that the folder is what stops the write.
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
         Write(folder / "alleen-lezen/3.kwl", kOldWordFile);
         fs::permissions(folder / "alleen-lezen/3.kwl",
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read |
                             fs::perms::others_write);
         fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read |
                                     fs::perms::others_exec | fs::perms::group_read |
                                     fs::perms::group_exec);
         fs::permissions(folder / "alleen-lezen", fs::perms::owner_read | fs::perms::owner_exec |
                                                      fs::perms::others_read |
                                                      fs::perms::others_exec);
     },
     {"schrijf", "lijst.txt", "alleen-lezen/3.kwl"},
     "alleen-lezen/3.kwl",
     {},
     1,
     "alleen-lezen/3.kwl: kan geen tijdelijk bestand maken in de map van het woordbestand; er "
     "is niets veranderd (",
     AsNobody()},
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class WoordenProgramTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        ::signal(SIGPIPE, SIG_IGN);  // the feeder of an endless list sees its reader go
        Write(folder_ / "lijst.txt", kList);
        if (!GetParam().limits.endlessList.empty()) {
            ASSERT_EQ(::mkfifo((folder_ / "eindeloos.txt").c_str(), 0644), 0);
        }
    }

    std::set<fs::path> Entries() const {
        std::set<fs::path> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
            entries.insert(entry.path().lexically_normal());
        }
        return entries;
    }

    TempFolder folder_;
};

TEST_P(WoordenProgramTest, LeavesTheTargetAsItShould) {
    const Case& test = GetParam();
    if (test.prepare) {
        test.prepare(folder_.path());
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
    }
    const fs::path target = folder_.path() / test.target;
    const std::string before = StateOf(target);
    std::set<fs::path> expected = Entries();
    expected.insert({folder_.path() / ".uit", target.lexically_normal()});

    Limits limits = test.limits;
    if (AddressSanitizer()) {
        // Its shadow memory takes terabytes of address space: here the case still shows that
        // reading stops, and the ordinary build checks the bound.
        limits.addressSpace = 0;
    }
    const Outcome outcome = RunTool(folder_.path(), test.arguments, limits);
    if (outcome.traceRefused) {
        GTEST_SKIP() << "this machine does not let a test trace its child (ptrace), which "
                        "stops the write at a known point";
    }
    EXPECT_EQ(outcome.code, test.code) << outcome.err;
    EXPECT_THAT(outcome.FirstLine(), StartsWith(test.firstLine));
    EXPECT_EQ(StateOf(target), test.after.value_or(before)) << "before: " << before;
    EXPECT_LE(std::count(outcome.err.begin(), outcome.err.end(), '\n'), test.mostMessageLines)
        << outcome.err;
    if (test.out) {
        EXPECT_EQ(outcome.out, *test.out);
    }
    // Nothing new but the target (or the file its link points to): no temporary file is left.
    if (fs::is_symlink(target)) {
        expected.insert(fs::weakly_canonical(target));
    }
    EXPECT_THAT(Entries(), ::testing::IsSubsetOf(expected));
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
        if (entry.is_directory() && !entry.is_symlink()) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WoordenProgramTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The file that is replaced keeps who may read it, and whose it is.
TEST(WoordenProgram, KeepsTheModeAndTheOwner) {
    TempFolder folder;
    Write(folder.path() / "lijst.txt", kList);
    Write(folder.path() / "3.kwl", kOldWordFile);
    ::chmod((folder.path() / "3.kwl").c_str(), 0640);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((folder.path() / "3.kwl").c_str(), kNobody, kNobody), 0);
    }
    const Outcome outcome = RunTool(folder.path(), {"schrijf", "lijst.txt", "3.kwl"});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    struct stat status {};
    ASSERT_EQ(::stat((folder.path() / "3.kwl").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    if (!root) {
        GTEST_SKIP() << "the owner is only given away when run as root";
    }
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
}

// SIGKILL cannot be caught: the old file stays whole and the temporary file stays too, until a
// later write into the folder finds it an hour old.
TEST(WoordenProgram, AKilledWriteLeavesItsTemporaryFileForTheNextWrite) {
    TempFolder folder;
    Write(folder.path() / "lijst.txt", kList);
    Write(folder.path() / "3.kwl", kOldWordFile);
    const Outcome killed =
        RunTool(folder.path(), {"schrijf", "lijst.txt", "3.kwl"}, SignalAtFsync(SIGKILL));
    if (killed.traceRefused) {
        GTEST_SKIP() << "this machine does not let a test trace its child (ptrace)";
    }
    ASSERT_EQ(killed.code, 128 + SIGKILL);
    EXPECT_EQ(ReadBytes((folder.path() / "3.kwl").string()), kOldWordFile);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with(".raadsloep-")) {
            left.push_back(entry.path());
        }
    }
    ASSERT_EQ(left.size(), 1U);

    // Still fresh: another write could be busy with it.
    ASSERT_EQ(RunTool(folder.path(), {"schrijf", "lijst.txt", "3.kwl"}).code, 0);
    EXPECT_TRUE(fs::exists(left[0]));
    fs::last_write_time(left[0], fs::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_EQ(RunTool(folder.path(), {"schrijf", "lijst.txt", "3.kwl"}).code, 0);
    EXPECT_FALSE(fs::exists(left[0]));
    EXPECT_EQ(ReadBytes((folder.path() / "3.kwl").string()), kWordFile);
}

// A plain list is written within the limit the memory cases set: what they check is how the
// tool reads, not a start-up too big for the limit.
// An administrator's school list goes into a raadsloep/db folder the tool makes when it is
// missing; a missing folder of another name stays a refusal, since it is likely a typing error.
TEST(WoordenProgram, MakesAMissingWordFolderAndNoOther) {
    const TempFolder folder;
    Write(folder.path() / "lijst.txt", kList);
    const Outcome school =
        RunTool(folder.path(), {"schrijf", "lijst.txt", "share/raadsloep/db/5.kwl"});
    EXPECT_EQ(school.code, 0) << school.err;
    EXPECT_EQ(ReadBytes((folder.path() / "share/raadsloep/db/5.kwl").string()), kWordFile);

    const Outcome typo = RunTool(folder.path(), {"schrijf", "lijst.txt", "shaer/db/5.kwl"});
    EXPECT_EQ(typo.code, 1);
    EXPECT_FALSE(fs::exists(folder.path() / "shaer"));
}

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// What the tool makes is for every pupil's game to read, whatever the umask: folders rwxr-xr-x,
// files rw-r--r--. In a folder shared as the package shares the words for every pupil
// (set-group-ID, group-writable), files are rw-rw-r-- and folders stay shared, so that the next
// teacher of the group may save over them; a file there that was rw-r--r-- becomes so too.
TEST(WoordenProgram, MakesFoldersAndFilesForEveryPupilWhateverTheUmask) {
    const TempFolder folder;
    Write(folder.path() / "lijst.txt", kList);
    Limits strict;
    strict.umask = 027;
    ASSERT_EQ(
        RunTool(folder.path(), {"schrijf", "lijst.txt", "share/raadsloep/db/5.kwl"}, strict).code,
        0);
    for (const char* made : {"share", "share/raadsloep", "share/raadsloep/db"}) {
        EXPECT_EQ(ModeOf(folder.path() / made), 0755U) << made;
    }
    EXPECT_EQ(ModeOf(folder.path() / "share/raadsloep/db/5.kwl"), 0644U);

    const fs::path shared = folder.path() / "klas";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 02775), 0);
    Write(shared / "4.kwl", kOldWordFile);
    ASSERT_EQ(::chmod((shared / "4.kwl").c_str(), 0644), 0);
    strict.umask = 077;
    for (const char* target : {"klas/5.kwl", "klas/4.kwl", "klas/raadsloep/db/3.kwl"}) {
        const Outcome outcome = RunTool(folder.path(), {"schrijf", "lijst.txt", target}, strict);
        ASSERT_EQ(outcome.code, 0) << target << ": " << outcome.err;
        EXPECT_EQ(ModeOf(folder.path() / target), 0664U) << target;
        EXPECT_EQ(ReadBytes((folder.path() / target).string()), kWordFile) << target;
    }
    EXPECT_EQ(ModeOf(shared / "raadsloep/db"), 02775U);
}

TEST(WoordenProgram, RunsWithinTheMemoryLimit) {
    if (AddressSanitizer()) {
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space";
    }
    TempFolder folder;
    Write(folder.path() / "lijst.txt", kList);
    const Outcome outcome = RunTool(folder.path(), {"schrijf", "lijst.txt", "3.kwl"}, Memory());
    EXPECT_EQ(outcome.code, 0) << outcome.err;
}

}  // namespace
}  // namespace raadsloep::woorden
