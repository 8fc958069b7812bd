// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of raadsloep-woorden: schrijf, lees and --help.
#include "woorden/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "raadsloep/shared_word_folder.h"
#include "wordlist/file_writer.h"
#include "wordlist/level_fill.h"
#include "wordlist/problem_text.h"
#include "wordlist/shared_access.h"
#include "wordlist/word_file.h"
#include "wordlist/word_list.h"

namespace raadsloep::woorden {
namespace {

using wordlist::Problem;
using wordlist::Problems;

constexpr std::string_view kCommands = R"(Gebruik:
  raadsloep-woorden schrijf [--vervang] LIJST.txt BESTAND.kwl
      Maakt van een woordenlijst een woordbestand voor Raadsloep.
      Een bestaand BESTAND.kwl wordt alleen vervangen als het een
      woordbestand is of leeg en niet alleen-lezen; --vervang vervangt
      ook een ander gewoon bestand. Een map, apparaat, pijp of socket
      wordt nooit vervangen. Is BESTAND.kwl een koppeling, dan krijgt het
      bestand waar die naar wijst de nieuwe woorden (niet die van een
      ander in een map waarin iedereen mag schrijven). Een map
      raadsloep/db die er nog niet is (die van de school, of de eigen)
      wordt gemaakt; een andere niet.
  raadsloep-woorden lees BESTAND.kwl
      Toont de woorden van een woordbestand als woordenlijst,
      en zegt wat er mis is met een beschadigd bestand.
  raadsloep-woorden --help
      Toont deze uitleg.
)";

// The rules of a list and where the game looks, with the numbers the rules use.
std::string Details() {
    const auto n = [](int number) { return std::to_string(number); };
    const std::string firstLevel = "[nivo 1]";
    return "\n"
           "Een woordenlijst is een tekstbestand (UTF-8) met een woord per regel.\n"
           "Boven de woorden van elk nivo staat een regel " +
           firstLevel + " tot en met [nivo " + n(wordstore::kLevelCount) +
           "]\n"
           "(of [Nivo 1], [niveau 1]), in die volgorde. Alles na # is commentaar;\n"
           "lege regels tellen niet mee.\n"
           "Een woord heeft 1 tot " +
           n(wordstore::kMaxWordLength) +
           " kleine letters a tot en met z (ij is gewoon i en j).\n"
           "Een woord dat vaker in de lijst staat, kiest het spel vaker; dat wordt gemeld,\n"
           "maar het mag. Elk nivo heeft minstens 1 en hoogstens " +
           n(wordlist::kMaxLevelSize) +
           " woorden; de nivo's\n"
           "mogen verschillen in grootte: het spel kiest elk woord van een nivo even vaak.\n"
           "\n"
           "Het spel zoekt het bestand N.kwl van groep N (" +
           n(wordstore::kFirstGroup) + " tot en met " + n(wordstore::kLastGroup) +
           ") in deze mappen,\n"
           "en neemt het eerste dat er is:\n"
           "  1. de eigen woorden: $XDG_DATA_HOME/raadsloep/db (~/.local/share/raadsloep/db);\n"
           "  2. de woorden voor alle leerlingen op deze computer: " +
           std::string(wordstore::kSharedWordFolder) +
           "\n"
           "     (wie in de groep van die map zit, zet er woorden voor iedereen neer);\n"
           "  3. de woorden van de school: raadsloep/db in elke map van $XDG_DATA_DIRS\n"
           "     (zonder die: /usr/local/share/raadsloep/db, dan /usr/share/raadsloep/db);\n"
           "  4. de meegeleverde woorden: de map db naast het programma.\n"
           "\n"
           "Afsluitcodes: " +
           n(kExitDone) + " klaar, " + n(kExitRefused) +
           " invoer geweigerd (er is niets veranderd),\n" + n(kExitWrongUse) +
           " verkeerd gebruik, " + n(kExitReportFailed) +
           " woordbestand geschreven, maar het verslag niet.\n";
}

int WrongUse(std::ostream& err, std::string_view why) {
    err << "raadsloep-woorden: " << why << "\n\n" << kCommands;
    return kExitWrongUse;
}

std::string SystemReason() {
    return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string();
}

void SayOutputFailed(std::ostream& err) {
    err << "raadsloep-woorden: kan de uitvoer niet schrijven" << SystemReason() << '\n';
}

// A damaged word file can have a bad line for every word: the first twenty say enough.
void Report(std::ostream& err, std::string_view fileName, const Problems& problems) {
    constexpr std::size_t kMostShown = wordlist::kMostProblemsListed + 1;  // with the summary
    for (std::size_t k = 0; k < problems.size(); ++k) {
        if (k + 1 == kMostShown && problems.size() > kMostShown) {
            err << wordlist::FormatProblem(fileName,
                                           {.kind = wordlist::ProblemKind::kMoreProblems,
                                            .count = static_cast<int>(problems.size() - k)})
                << '\n';
            return;
        }
        err << wordlist::FormatProblem(fileName, problems[k]) << '\n';
    }
}

// What went to standard output must have arrived: a full disk is no success.
bool Flushed(std::ostream& out) {
    errno = 0;
    return static_cast<bool>(out.flush());
}

int CheckedOutput(int code, std::ostream& out, std::ostream& err) {
    if (!Flushed(out)) {
        SayOutputFailed(err);
        return kExitRefused;
    }
    return code;
}

// "64, 10, 64, 64 en 64"
std::string SizesText(const wordlist::LevelSizes& sizes) {
    std::string text;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        text += (k == 0 ? "" : k + 1 == sizes.size() ? " en " : ", ") + std::to_string(sizes[k]);
    }
    return text;
}

std::string WriteReport(const std::string& filePath, const wordlist::Levels& levels) {
    const wordlist::LevelSizes sizes = wordlist::SizesOf(levels);
    const wordlist::BlockFill fill = wordlist::ChooseBlockFill(sizes);
    const int lines = fill.blockSize * wordstore::kLevelCount;
    std::string report = wordlist::Printable(filePath) + ": ";
    if (std::all_of(sizes.begin(), sizes.end(), [&](int size) { return size == sizes[0]; })) {
        return report + std::to_string(lines) + " woorden, " + std::to_string(sizes[0]) +
               " per nivo\n";
    }
    return report + "nivo 1 tot en met " + std::to_string(wordstore::kLevelCount) + " hebben " +
           SizesText(sizes) + " woorden; " + std::to_string(lines) + " regels, " +
           std::to_string(fill.blockSize) + " per nivo, elk woord herhaald tot zijn nivo vol is\n";
}

// Whether the file's folder is a word folder the game reads: one named raadsloep/db.
bool IsWordFolder(const std::string& filePath) {
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    return folder.filename() == "db" && folder.parent_path().filename() == "raadsloep";
}

// A teacher who may not write into the folder for every pupil learns what gets it right: the
// system's "Permission denied" alone does not say that a group is needed, nor which.
void AdviseOnSharedFolder(std::ostream& err, const std::string& filePath) {
    namespace fs = std::filesystem;
    const std::string shared(wordstore::kSharedWordFolder);
    std::error_code error;
    const fs::path folder =
        fs::weakly_canonical(fs::absolute(filePath, error).parent_path(), error);
    if (error || folder != fs::weakly_canonical(shared, error) || error) {
        return;
    }
    const std::string login = wordlist::LoginName();
    const std::string advice =
        wordlist::SharedAccessAdvice(wordlist::CheckSharedAccess(shared, login), shared, login);
    if (!advice.empty()) {
        err << advice << '\n';
    }
}

int Write(const std::string& listPath, const std::string& filePath, bool replaceAnyFile,
          std::string_view key, std::ostream& out, std::ostream& err) {
    const wordlist::ParsedList parsed = wordlist::ReadListFile(listPath);
    Report(err, listPath, parsed.problems);
    const std::string nothingWritten = wordlist::Printable(filePath) + ": niets geschreven\n";
    if (wordlist::HasFatal(parsed.problems)) {
        err << nothingWritten;
        return kExitRefused;
    }
    // An administrator puts a school's list in a raadsloep/db folder that may not be there yet;
    // any other missing folder is more likely a typing error than a place to make.
    const wordlist::WriteOptions options{.replaceAnyFile = replaceAnyFile,
                                         .keepIntact = listPath,
                                         .makeFolder = IsWordFolder(filePath)};
    if (const std::optional<Problem> problem =
            wordlist::WriteWordFile(filePath, parsed.levels, key, options)) {
        err << wordlist::FormatProblem(filePath, *problem);
        if (problem->kind == wordlist::ProblemKind::kTargetNotWordFile ||
            problem->kind == wordlist::ProblemKind::kTargetReadOnly) {
            err << " (geef --vervang om het toch te vervangen)";
        }
        err << '\n' << nothingWritten;
        AdviseOnSharedFolder(err, filePath);
        return kExitRefused;
    }
    out << WriteReport(filePath, parsed.levels);
    if (!Flushed(out)) {
        // The file is there: a script must not take the failed report for a refusal.
        err << "raadsloep-woorden: " << wordlist::Printable(filePath)
            << " is geschreven, maar het verslag op de standaarduitvoer kon niet geschreven "
               "worden"
            << SystemReason() << '\n';
        return kExitReportFailed;
    }
    return kExitDone;
}

int Read(const std::string& filePath, std::string_view key, std::ostream& out, std::ostream& err) {
    const wordlist::ReadWordFileResult read = wordlist::ReadWordFile(filePath, key);
    // A file without words gives no list: only the message, on standard error. A damaged word
    // is shown escaped, so that no byte of the file reaches the terminal as a control.
    if (std::any_of(read.levels.begin(), read.levels.end(),
                    [](const wordlist::Level& level) { return !level.empty(); })) {
        wordlist::Levels shown = read.levels;
        for (auto& level : shown) {
            for (auto& word : level) {
                word = wordlist::Printable(word);
            }
        }
        out << wordlist::FormatList(shown);
    }
    Report(err, filePath, read.problems);
    return CheckedOutput(wordlist::HasFatal(read.problems) ? kExitRefused : kExitDone, out, err);
}

// Splits the arguments after the command into names and known options; "--" ends the options.
// Returns the wrong use, or empty.
std::string TakeArguments(const std::vector<std::string>& arguments, bool allowReplace,
                          std::vector<std::string>& names, bool& replaceAnyFile) {
    bool options = true;
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        if (options && allowReplace && argument == "--vervang") {
            replaceAnyFile = true;
        } else if (options && argument == "--") {
            options = false;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            return "onbekende optie \"" + wordlist::Printable(argument) + "\"";
        } else {
            names.push_back(argument);
        }
    }
    return {};
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments, std::string_view key, std::ostream& out,
               std::ostream& err) {
    if (arguments.empty()) {
        return WrongUse(err, "geef een opdracht: schrijf, lees of --help");
    }
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kCommands << Details();
        return CheckedOutput(kExitDone, out, err);
    }
    if (command != "schrijf" && command != "lees") {
        return WrongUse(err, "onbekende opdracht \"" + wordlist::Printable(command) + "\"");
    }
    const bool write = command == "schrijf";
    std::vector<std::string> names;
    bool replaceAnyFile = false;
    if (const std::string wrong = TakeArguments(arguments, write, names, replaceAnyFile);
        !wrong.empty()) {
        return WrongUse(err, wrong);
    }
    if (write) {
        if (names.size() != 2) {
            return WrongUse(err, "schrijf wil een woordenlijst en een woordbestand");
        }
        if (names[0].empty() || names[1].empty()) {
            return WrongUse(err, names[0].empty() ? "de naam van de woordenlijst is leeg"
                                                  : "de naam van het woordbestand is leeg");
        }
        return Write(names[0], names[1], replaceAnyFile, key, out, err);
    }
    if (names.size() != 1) {
        return WrongUse(err, "lees wil een woordbestand");
    }
    if (names[0].empty()) {
        return WrongUse(err, "de naam van het woordbestand is leeg");
    }
    return Read(names[0], key, out, err);
}

int CloseStandardOutput(int code, std::ostream& err) {
    // Whatever is still in the buffer is written now; a full disk or a closed pipe shows here.
    errno = 0;
    const bool failed = std::ferror(stdout) != 0;
    if ((std::fclose(stdout) != 0 || failed) && code == kExitDone) {
        SayOutputFailed(err);  // an earlier failure has been reported with the code it gave
        return kExitRefused;
    }
    return code;
}

}  // namespace raadsloep::woorden
