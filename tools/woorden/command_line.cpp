// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of raadsloep-woorden: schrijf, lees and --help.
#include "woorden/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "woorden/word_file_inspector.h"
#include "woorden/word_file_writer.h"
#include "woorden/word_list.h"

namespace raadsloep::woorden {
namespace {

constexpr std::string_view kUsage = R"(Gebruik:
  raadsloep-woorden schrijf [--vervang] LIJST.txt BESTAND.kwl
      Maakt van een woordenlijst een woordbestand voor Raadsloep.
      Een bestaand BESTAND.kwl wordt alleen vervangen als het een
      woordbestand is of leeg; --vervang vervangt ook een ander gewoon
      bestand. Een map, apparaat, pijp of socket wordt nooit vervangen.
      Is BESTAND.kwl een koppeling, dan krijgt het bestand waar die naar
      wijst de nieuwe woorden.
  raadsloep-woorden lees BESTAND.kwl
      Toont de woorden van een woordbestand als woordenlijst,
      en zegt wat er mis is met een beschadigd bestand.
  raadsloep-woorden --help
      Toont deze uitleg.

Een woordenlijst is een tekstbestand (UTF-8) met een woord per regel.
Boven de woorden van elk nivo staat een regel [nivo 1] tot en met [nivo 5]
(of [Nivo 1], [niveau 1]), in die volgorde. Alles na # is commentaar;
lege regels tellen niet mee.
Een woord heeft 1 tot 16 kleine letters a tot en met z (ij is gewoon i en j),
elk woord staat maar een keer in de lijst, en alle vijf nivo's zijn even groot.
Het spel leest de bestanden db/3.kwl tot en met db/8.kwl naast het programma:
een per groep.

Afsluitcodes: 0 klaar, 1 invoer geweigerd, 2 verkeerd gebruik.
)";

int WrongUse(std::ostream& err, std::string_view why) {
    err << "raadsloep-woorden: " << why << "\n\n" << kUsage;
    return kExitWrongUse;
}

void SayOutputFailed(std::ostream& err) {
    err << "raadsloep-woorden: kan de uitvoer niet schrijven"
        << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
}

// A damaged word file can have a bad line for every word: the first twenty say enough.
void Report(std::ostream& err, std::string_view fileName, const Problems& problems) {
    constexpr std::size_t kMostShown = 21;  // a list's own summary line included
    for (std::size_t k = 0; k < problems.size(); ++k) {
        if (k + 1 == kMostShown && problems.size() > kMostShown) {
            err << fileName << ": \u2026 en nog " << problems.size() - k << " fouten\n";
            return;
        }
        err << FormatProblem(fileName, problems[k]) << '\n';
    }
}

// What went to standard output must have arrived: a full disk is no success.
int CheckedOutput(int code, std::ostream& out, std::ostream& err) {
    errno = 0;
    if (!out.flush()) {
        SayOutputFailed(err);
        return kExitRefused;
    }
    return code;
}

int Write(const std::string& listPath, const std::string& filePath, bool replaceAnyFile,
          std::string_view key, std::ostream& out, std::ostream& err) {
    std::ifstream list(listPath, std::ios::binary);
    if (!list) {
        err << listPath << ": kan de woordenlijst niet openen\n";
        return kExitRefused;
    }
    const ParsedList parsed = ParseWordList(list);
    if (list.bad()) {
        err << listPath << ": kan de woordenlijst niet helemaal lezen\n";
        return kExitRefused;
    }
    if (!parsed.problems.empty()) {
        Report(err, listPath, parsed.problems);
        err << filePath << ": niets geschreven\n";
        return kExitRefused;
    }
    const WriteOptions options{.replaceAnyFile = replaceAnyFile,
                               .keepIntact = listPath,
                               .howToReplaceAnyway = "geef --vervang om het toch te vervangen"};
    if (const std::string error =
            WriteFileReplacing(filePath, EncodeWordFile(parsed.levels, key), options);
        !error.empty()) {
        err << error << '\n' << filePath << ": niets geschreven\n";
        return kExitRefused;
    }
    out << filePath << ": " << parsed.levels[0].size() * parsed.levels.size() << " woorden, "
        << parsed.levels[0].size() << " per nivo\n";
    return CheckedOutput(kExitDone, out, err);
}

int Read(const std::string& filePath, std::string_view key, std::ostream& out, std::ostream& err) {
    const InspectedFile inspected = InspectWordFile(filePath, key);
    // A file without words gives no list: only the message, on standard error.
    if (std::any_of(inspected.levels.begin(), inspected.levels.end(),
                    [](const Level& level) { return !level.empty(); })) {
        out << FormatWordList(inspected.levels);
    }
    Report(err, filePath, inspected.problems);
    return CheckedOutput(HasFatal(inspected.problems) ? kExitRefused : kExitDone, out, err);
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments, std::string_view key, std::ostream& out,
               std::ostream& err) {
    if (arguments.empty()) {
        return WrongUse(err, "geef een opdracht: schrijf, lees of --help");
    }
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return CheckedOutput(kExitDone, out, err);
    }
    if (command == "schrijf") {
        std::vector<std::string> files;
        bool replaceAnyFile = false;
        bool options = true;
        for (std::size_t k = 1; k < arguments.size(); ++k) {
            if (options && arguments[k] == "--vervang") {
                replaceAnyFile = true;
            } else if (options && arguments[k] == "--") {
                options = false;
            } else if (options && arguments[k].starts_with("--")) {
                return WrongUse(err, "onbekende optie \"" + arguments[k] + "\"");
            } else {
                files.push_back(arguments[k]);
            }
        }
        if (files.size() != 2) {
            return WrongUse(err, "schrijf wil een woordenlijst en een woordbestand");
        }
        return Write(files[0], files[1], replaceAnyFile, key, out, err);
    }
    if (command == "lees") {
        if (arguments.size() != 2) {
            return WrongUse(err, "lees wil een woordbestand");
        }
        return Read(arguments[1], key, out, err);
    }
    return WrongUse(err, "onbekende opdracht \"" + command + "\"");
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
