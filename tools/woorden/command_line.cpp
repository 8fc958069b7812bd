// The commands of raadsloep-woorden: schrijf, lees and --help.
#include "woorden/command_line.h"

#include <fstream>

#include "woorden/word_file_inspector.h"
#include "woorden/word_file_writer.h"
#include "woorden/word_list.h"

namespace raadsloep::woorden {
namespace {

constexpr std::string_view kUsage = R"(Gebruik:
  raadsloep-woorden schrijf LIJST.txt BESTAND.kwl
      Maakt van een woordenlijst een woordbestand voor Raadsloep.
  raadsloep-woorden lees BESTAND.kwl
      Toont de woorden van een woordbestand als woordenlijst,
      en zegt wat er mis is met een beschadigd bestand.
  raadsloep-woorden --help
      Toont deze uitleg.

Een woordenlijst is een tekstbestand (UTF-8) met een woord per regel.
Boven de woorden van elk nivo staat een regel [nivo 1] tot en met [nivo 5],
in die volgorde. Alles na # is commentaar; lege regels tellen niet mee.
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

void Report(std::ostream& err, std::string_view fileName, const Problems& problems) {
    for (const auto& problem : problems) {
        err << FormatProblem(fileName, problem) << '\n';
    }
}

int Write(const std::string& listPath, const std::string& filePath, std::string_view key,
          std::ostream& out, std::ostream& err) {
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
    if (const std::string error = WriteFileReplacing(filePath, EncodeWordFile(parsed.levels, key));
        !error.empty()) {
        err << error << '\n' << filePath << ": niets geschreven\n";
        return kExitRefused;
    }
    out << filePath << ": " << parsed.levels[0].size() * parsed.levels.size() << " woorden, "
        << parsed.levels[0].size() << " per nivo\n";
    return kExitDone;
}

int Read(const std::string& filePath, std::string_view key, std::ostream& out, std::ostream& err) {
    const InspectedFile inspected = InspectWordFile(filePath, key);
    out << FormatWordList(inspected.levels);
    Report(err, filePath, inspected.problems);
    return HasFatal(inspected.problems) ? kExitRefused : kExitDone;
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
        return kExitDone;
    }
    if (command == "schrijf") {
        if (arguments.size() != 3) {
            return WrongUse(err, "schrijf wil een woordenlijst en een woordbestand");
        }
        return Write(arguments[1], arguments[2], key, out, err);
    }
    if (command == "lees") {
        if (arguments.size() != 2) {
            return WrongUse(err, "lees wil een woordbestand");
        }
        return Read(arguments[1], key, out, err);
    }
    return WrongUse(err, "onbekende opdracht \"" + command + "\"");
}

}  // namespace raadsloep::woorden
