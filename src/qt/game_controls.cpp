// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the game's window that the window drives, found by name once.
#include "qt/game_controls.h"

#include <stdexcept>
#include <string>

namespace raadsloep::qt {
namespace {

// Looks up the controls the window drives by name and kind, once, while the window is being built.
// The single controls come first and the control arrays after them, and each lookup goes through
// one check that turns a null result into std::logic_error. A GameControls that Find returns
// therefore holds no null pointer, and MainWindow uses its members without testing them.
template <typename T>
T* Required(const ControlSet& set, const QString& name) {
    T* control = set.Get<T>(name);
    if (control == nullptr) {
        throw std::logic_error("the window has no control " + name.toStdString() +
                               " of the kind it drives");
    }
    return control;
}

// N comes from the array's declaration in GameControls, so that size decides how many names are
// looked up: lightning has two elements, so indices 0 and 1 must both exist.
template <typename T, std::size_t N>
void FindArray(const ControlSet& set, const char* array, std::array<T*, N>& elements) {
    for (std::size_t i = 0; i < N; ++i) {
        elements[i] = Required<T>(set, ArrayName(array, static_cast<int>(i)));
    }
}

}  // namespace

GameControls GameControls::Find(const ControlSet& set) {
    // Designated initialisers must keep the order in which the struct declares its members. The
    // arrays, left out here, start as null pointers.
    GameControls found{
        .letterRow = Required<LetterRowControl>(set, "lstletters"),
        .wordHeading = Required<LabelControl>(set, "Label1"),
        .guessWord = Required<ButtonControl>(set, "cmdwoordraden"),
        .newWord = Required<ButtonControl>(set, "CmdNieuwwoord"),
        .newPupil = Required<ButtonControl>(set, "cmdnll"),
        .stop = Required<ButtonControl>(set, "cmdstop"),
        .scoreFrame = Required<FrameControl>(set, "frascore"),
        .groupCaption = Required<LabelControl>(set, "lblnivo"),
        .levelCaption = Required<LabelControl>(set, "lblpakket"),
        .score = Required<LabelControl>(set, "lblscore"),
        .turns = Required<LabelControl>(set, "lblpogingen"),
        .turnsWord = Required<LabelControl>(set, "Label3"),
        .cliff = Required<PictureBoxControl>(set, "Picture2"),
        .sea = Required<PictureBoxControl>(set, "Picture1"),
        .beach = Required<PictureBoxControl>(set, "picgalg"),
        .pirate = Required<ImageControl>(set, "impiraat"),
        .frowningPirate = Required<ImageControl>(set, "impirgemeen"),
        .cloud = Required<ImageControl>(set, "imwolk"),
        .rain = Required<ImageControl>(set, "imregen"),
        .sun = Required<ImageControl>(set, "imzon"),
        .shutChest = Required<ImageControl>(set, "imdicht"),
        .leapingShark = Required<ImageControl>(set, "imshark"),
        .finSwimmingRight = Required<ImageControl>(set, "imhaai"),
        .finSwimmingLeft = Required<ImageControl>(set, "imvin"),
    };
    // An element keeps the index its name was made from; MainWindow sends that same index on as
    // GroupChosen or LevelChosen.
    FindArray(set, "letter", found.cells);
    FindArray(set, "cmd", found.groupButtons);
    FindArray(set, "knop", found.levelButtons);
    FindArray(set, "Shpgalg", found.gallowsShapes);
    FindArray(set, "Line1", found.gallowsLines);
    FindArray(set, "imbliksem", found.lightning);
    return found;
}

}  // namespace raadsloep::qt
