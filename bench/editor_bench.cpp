// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher's actions cost in Raadsloep woordenlijsten, on the real window offscreen:
// a keystroke in the new-word field, adding, deleting and moving a word, a paste of 100,000
// lines and an edit after it, and opening the largest word file. The figures to read are the
// CPU times; bench/editor_keys.sh measures the window under X, where its layout and drawing
// count too. The goals are in the README.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/editor_window.h"
#include "editor/group_file.h"

namespace {

using raadsloep::editor::EditorWindow;

// A folder of the benchmark's own, gone when it ends.
class Folder {
  public:
    Folder() {
        std::string name = (std::filesystem::temp_directory_path() / "raadsloep-bench-XXXXXX");
        if (::mkdtemp(name.data()) != nullptr) {
            path_ = name;
        }
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Words of four to eight letters, all different.
std::string MadeUpWord(int n) {
    std::string word;
    for (int v = n; word.size() < 4 || v > 0; v /= 26) {
        word += static_cast<char>('a' + v % 26);
    }
    return word;
}

raadsloep::wordlist::Levels Largest() {
    raadsloep::wordlist::Levels levels;
    int n = 0;
    for (auto& level : levels) {
        for (int row = 0; row < raadsloep::wordlist::kMaxLevelSize; ++row) {
            level.push_back(MadeUpWord(n++));
        }
    }
    return levels;
}

// The editor on group 5, its user's own file holding `levels` (or the shipped words), with
// the dictionary's work done: what a teacher meets a moment after opening it.
struct Editor {
    explicit Editor(const raadsloep::wordlist::Levels* levels) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(folder / "config"));
        QSettings(QSettings::IniFormat, QSettings::UserScope, "raadsloep", "woordenlijsten")
            .setValue("groep", 5);
        if (levels != nullptr) {
            raadsloep::editor::WriteGroupFile(folder / "home/db/5.kwl", *levels);
        }
        window = std::make_unique<EditorWindow>(
            std::vector<std::string>{folder / "home/db", folder / "school/db",
                                     std::string(RAADSLOEP_BUILD_DIR) + "/db"},
            raadsloep::editor::DutchSpeller());
        window->resize(1280, 800);
        window->show();
        Settle();
    }
    void Settle() {
        while (window->model().LookUpPending()) {
            QApplication::processEvents();
        }
        QApplication::processEvents();
    }
    QLineEdit* Entry() const { return window->findChild<QLineEdit*>("nieuw2"); }
    QListView* List(int level) const {
        return window->findChild<QListView*>(QStringLiteral("nivo%1").arg(level));
    }

    Folder folder;
    std::unique_ptr<EditorWindow> window;
};

// One letter typed and taken back, as a teacher corrects a word: two keystrokes an iteration.
void Keystroke(benchmark::State& state) {
    const auto largest = Largest();
    Editor editor(state.range(0) != 0 ? &largest : nullptr);
    QLineEdit* entry = editor.Entry();
    entry->setFocus();
    QTest::keyClicks(entry, "zeilboo");
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(entry, Qt::Key_T);
        QApplication::processEvents();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(Keystroke)->ArgName("grootste")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Adding a word and deleting it again, then moving a word down and back up: four edits.
void AddDeleteMove(benchmark::State& state) {
    auto largest = Largest();
    largest[1].pop_back();  // room for the word added
    Editor editor(&largest);
    auto& document = editor.window->document();
    for (auto _ : state) {
        document.Add(2, "zeilboot");
        QApplication::processEvents();
        document.Remove(2, {document.words().Count(2) - 1});
        QApplication::processEvents();
        document.Move(3, 10, 3, 11);
        QApplication::processEvents();
        document.Move(3, 11, 3, 10);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(AddDeleteMove)->Unit(benchmark::kMillisecond);

// 100,000 made-up words, one a line, on the clipboard: a long document copied whole.
void CopyLongList() {
    QString text;
    for (int n = 0; n < 100000; ++n) {
        text += QString::fromStdString(MadeUpWord(n + 500000)) + '\n';
    }
    QApplication::clipboard()->setText(text);
}

// A list of 100,000 lines pasted into level 2, then undone.
void Paste100000Lines(benchmark::State& state) {
    Editor editor(nullptr);
    CopyLongList();
    QListView* list = editor.List(2);
    list->setFocus();
    for (auto _ : state) {
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        state.PauseTiming();
        editor.window->document().undoStack().undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(Paste100000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

// An edit with the 100,000 pasted words still in the list, the dictionary's work done.
void EditAfterThePaste(benchmark::State& state) {
    Editor editor(nullptr);
    CopyLongList();
    editor.List(2)->setFocus();
    QTest::keyClick(editor.List(2), Qt::Key_V, Qt::ControlModifier);
    editor.Settle();
    auto& document = editor.window->document();
    for (auto _ : state) {
        document.Add(3, "zeilboot");
        QApplication::processEvents();
        document.Remove(3, {document.words().Count(3) - 1});
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(EditAfterThePaste)->Unit(benchmark::kMillisecond);

// The dictionary's share of a step, run between other events while a long list is new.
void DictionaryStep(benchmark::State& state) {
    Editor editor(nullptr);
    auto& document = editor.window->document();
    for (auto _ : state) {
        state.PauseTiming();
        auto levels = Largest();
        for (auto& level : levels) {
            for (auto& word : level) {
                word += "x";  // words the dictionary has not been asked about
            }
        }
        document.Load(levels);
        state.ResumeTiming();
        QApplication::processEvents();  // one step of the dictionary
    }
}
BENCHMARK(DictionaryStep)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening the editor on the largest file the game can read.
void OpenLargestFile(benchmark::State& state) {
    const auto largest = Largest();
    for (auto _ : state) {
        state.PauseTiming();
        Folder folder;
        raadsloep::editor::WriteGroupFile(folder / "home/db/5.kwl", largest);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(folder / "config"));
        QSettings(QSettings::IniFormat, QSettings::UserScope, "raadsloep", "woordenlijsten")
            .setValue("groep", 5);
        state.ResumeTiming();
        EditorWindow window(
            {folder / "home/db", folder / "school/db", std::string(RAADSLOEP_BUILD_DIR) + "/db"},
            raadsloep::editor::DutchSpeller());
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.model().Total());
    }
}
BENCHMARK(OpenLargestFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
