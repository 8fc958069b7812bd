// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows as data: kind, container, place in twips, caption and settings.
// The window builders read these tables; nothing else decides where a control stands.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace raadsloep::qt {

inline constexpr int kTwipsPerPixel = 15;  // at 1:1

enum class ControlKind { kFrame, kPictureBox, kLabel, kImage, kShape, kLine, kButton, kListBox };
enum class ShapeForm { kRectangle, kOval, kCircle };
enum class TextAlign { kLeft, kCentre };

inline constexpr std::int32_t kNoColour = -1;

struct ControlSpec {
    QString name = {};  // the control's name, also its objectName ("letter_11", "cmd_0")
    ControlKind kind = ControlKind::kLabel;
    QString container = {};  // empty: the window's client area
    // Twips inside the container's client area; a line runs from (left, top) to (width, height).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption = {};
    QString picture = {};  // a picture of the picture book
    bool shown = true;
    std::int32_t background = kNoColour;  // RRGGBB; kNoColour: transparent label, default colour
    std::int32_t foreground = kNoColour;
    double points = 0;    // font size; 0: the default font
    QString family = {};  // the font's family; empty: the game's own text font
    bool emphasised = false;
    TextAlign align = TextAlign::kLeft;
    bool border = false;  // a label's single-line border
    ShapeForm form = ShapeForm::kRectangle;
    int lineWidth = 1;  // pixels at 1:1
    // What a screen reader says: the name (empty: the caption) and a description. A silent
    // control is said by another one (a cell by the word, a counter by the score line).
    QString spokenName = {};
    QString spokenDescription = {};
    bool silent = false;
};

struct WindowSpec {
    QString name;
    int clientWidth;  // twips the controls reach to the right and down
    int clientHeight;
    std::int32_t background;
    std::vector<ControlSpec> controls;
    // Per container, the lightweight controls front first; windowed controls always lie in front.
    std::vector<std::vector<QString>> stacking;
};

const WindowSpec& MainWindowSpec();
const WindowSpec& SplashWindowSpec();

// "letter_3": the name of element `index` of a control array.
QString ArrayName(const char* array, int index);

}  // namespace raadsloep::qt
