// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window and the splash window, in twips, as the windows are created:
// one row a control, container by container.
#include "qt/control_table.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace raadsloep::qt {
namespace {

using enum ControlKind;
using enum ShapeForm;

constexpr std::int32_t kNone = kNoColour;   // transparent, or the default black text
constexpr std::int32_t kSea = 0xC0C000;     // the windows' olive background
constexpr std::int32_t kBlue = 0x0000FF;    // captions and headings
constexpr std::int32_t kPeach = 0xFFC080;   // the score boxes
constexpr std::int32_t kYellow = 0xFFFF80;  // the letter list and the cells
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kGrey = 0x808080;
constexpr std::int32_t kRed = 0xFF0000;
constexpr std::int32_t kBrightYellow = 0xFFFF00;

// Metric-compatible with Arial: the titles take the room they were drawn for.
constexpr const char* kArial = "Liberation Sans";

// How a control's text is set: its size (0: the default font), family (empty: the game's own
// text font), weight and place.
struct TextStyle {
    double points = 0;
    const char* family = "";
    bool emphasised = false;
    TextAlign align = TextAlign::kLeft;
};

constexpr TextStyle kPlain{};
constexpr TextStyle kPlainCentred{.align = TextAlign::kCentre};
constexpr TextStyle kSmall{.points = 9.75};
constexpr TextStyle kSmallCentred{.points = 9.75, .align = TextAlign::kCentre};
constexpr TextStyle kSmallBold{.points = 9.75, .emphasised = true};
constexpr TextStyle kLarge{.points = 12};
constexpr TextStyle kLargeCentred{.points = 12, .align = TextAlign::kCentre};
constexpr TextStyle kMakerTitle{.points = 18, .family = kArial, .emphasised = true};
constexpr TextStyle kGameTitle{.points = 30, .family = kArial, .emphasised = true};

enum Flag : unsigned {
    kHidden = 1,  // not shown when the window opens
    kBorder = 2,  // a label's or a picture's single-line border
    kSilent = 4,  // said by another control (ControlSpec::silent)
};

// One control inside its container. The text is the picture of a picture box or an image, and
// the caption of every other control; a line runs from (left, top) to (width, height).
struct Row {
    const char* name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char* text = "";
    std::int32_t background = kNone;
    std::int32_t foreground = kNone;
    TextStyle style = kPlain;
    unsigned flags = 0;
    ShapeForm form = kRectangle;
};

QString Text(const char* text) {
    return *text == '\0' ? QString() : QString::fromUtf8(text);
}

ControlSpec Spec(const Row& row, const char* container) {
    const bool pictured = row.kind == kImage || row.kind == kPictureBox;
    return {.name = Text(row.name),
            .kind = row.kind,
            .container = Text(container),
            .left = row.left,
            .top = row.top,
            .width = row.width,
            .height = row.height,
            .caption = pictured ? QString() : Text(row.text),
            .picture = pictured ? Text(row.text) : QString(),
            .shown = (row.flags & kHidden) == 0,
            .background = row.background,
            .foreground = row.foreground,
            .points = row.style.points,
            .family = Text(row.style.family),
            .emphasised = row.style.emphasised,
            .align = row.style.align,
            .border = (row.flags & kBorder) != 0,
            .form = row.form,
            .silent = (row.flags & kSilent) != 0};
}

void Add(std::vector<ControlSpec>& controls, const char* container, std::span<const Row> rows) {
    for (const Row& row : rows) {
        controls.push_back(Spec(row, container));
    }
}

// --- the main window ---

constexpr Row kWindowRows[] = {
    {"Picture2", kPictureBox, 360, 120, 1575, 3615, "cliff"},
    {"frascore", kFrame, 2040, 120, 2535, 3615, "", kSea, kBlue},
    {"picgalg", kPictureBox, 4680, 120, 4095, 3615, "beach"},
    {"Frame1", kFrame, 360, 3840, 8415, 1335, "Klik een letter aan", kSea, kBlue, kSmallBold},
    {"fraknoppen", kFrame, 360, 5280, 5055, 975, "", kSea},
    {"Frame2", kFrame, 5520, 5280, 3255, 975, "In welke groep zit je ?", kSea, kBlue, kSmallBold},
};

// The cliff, after its level buttons.
constexpr Row kCliffRows[] = {
    {"Label4", kLabel, 120, 0, 1455, 255, "Kies een nivo", kNone, kBlue, kSmall},
    {"imdicht", kImage, 240, 2280, 1020, 1095, "chest_closed"},
    {"imopen", kImage, 240, 2280, 1020, 1080, "chest_open"},
};

constexpr Row kScoreRows[] = {
    {"Picture1", kPictureBox, 120, 240, 2295, 1935, "sea"},
    {"lblnivo", kLabel, 120, 2280, 2295, 735, "groep 3", kPeach, kBlack, kLargeCentred, kBorder},
    {"lblpakket", kLabel, 960, 2640, 735, 255, "nivo 1", kNone, kBlack},
    {"lblscore", kLabel, 120, 3000, 735, 255, "0", kPeach, kNone, kSmallCentred},
    {"Label2", kLabel, 840, 3000, 1575, 255, "goed  in", kPeach, kNone, kPlain, kSilent},
    {"lblpogingen", kLabel, 120, 3240, 735, 255, "0", kPeach, kNone, kSmallCentred, kSilent},
    {"Label3", kLabel, 840, 3240, 1575, 255, "beurten", kPeach, kNone, kPlain, kSilent},
    {"Line3", kLine, 2400, 3480, 2400, 3000},
    {"Line4", kLine, 120, 3480, 120, 3000},
    {"Line5", kLine, 2400, 3480, 120, 3480},
};

constexpr Row kSeaRows[] = {
    {"imshark", kImage, 840, 240, 1215, 1080, "shark_leaping", kNone, kNone, kPlain, kHidden},
    {"imvin", kImage, 1560, 1080, 555, 315, "fin_left", kNone, kNone, kPlain, kHidden},
    {"imhaai", kImage, 120, 1080, 555, 315, "fin_right"},
    {"imbliksem_0", kImage, 360, 120, 480, 480, "cloud", kNone, kNone, kPlain, kHidden},
    {"imzon", kImage, 360, 120, 480, 480, "sun"},
    {"imbliksem_1", kImage, 240, 480, 480, 480, "lightning", kNone, kNone, kPlain, kHidden},
};

// The beach, before the gallows' parts.
constexpr Row kBeachRows[] = {
    {"impiraat", kImage, 480, 2640, 795, 780, "pirate"},
    {"impirgemeen", kImage, 360, 2400, 1935, 975, "pirate_angry", kNone, kNone, kPlain, kHidden},
    {"Shape1", kShape, 360, 3360, 3495, 135, "", kGrey},
    {"imwolk", kImage, 240, 120, 480, 480, "cloud"},
    {"imregen", kImage, 240, 120, 480, 480, "rain", kNone, kNone, kPlain, kHidden},
};

// The gallows' parts: post, beam, rope, head and body.
constexpr Row kGallowsRows[] = {
    {"Shpgalg", kShape, 3600, 120, 135, 3255, "", kGrey, kNone, kPlain, kHidden},
    {"Shpgalg", kShape, 2520, 120, 1095, 135, "", kGrey, kNone, kPlain, kHidden},
    {"Shpgalg", kShape, 2880, 240, 15, 495, "", kRed, kNone, kPlain, kHidden},
    {"Shpgalg", kShape, 2760, 720, 255, 255, "", kRed, kNone, kPlain, kHidden, kCircle},
    {"Shpgalg", kShape, 2640, 960, 495, 855, "", kBrightYellow, kNone, kPlain, kHidden, kOval},
};

// The letter frame, before its cells.
constexpr Row kLetterRows[] = {
    {"lstletters", kListBox, 240, 360, 7935, 330, "", kYellow, kNone, kLarge},
    {"Label1", kLabel, 240, 840, 1815, 375, "Raad het woord:", kSea, kBlue, kSmall},
};

constexpr Row kButtonRows[] = {
    {"cmdstop", kButton, 240, 240, 1215, 615, "Stoppen"},
    {"cmdnll", kButton, 1560, 240, 1815, 615, "Nieuwe leerling"},
    {"cmdwoordraden", kButton, 3480, 240, 1335, 615, "Woord raden"},
    {"CmdNieuwwoord", kButton, 3600, 240, 1095, 615, "Nieuw woord", kNone, kNone, kPlain, kHidden},
};

// What a screen reader says of a control beside its caption: a name, a description.
struct SpokenRow {
    const char* name;
    const char* spokenName;
    const char* spokenDescription;
};

constexpr SpokenRow kSpokenRows[] = {
    {"Picture2", "De rots met de schatkist", ""},
    {"Picture1", "De zee", ""},
    {"lstletters", "Letters om te kiezen", ""},
    {"cmdstop", "", "Het spel stoppen; eerst komt een vraag"},
    {"cmdnll", "", "Een andere leerling gaat spelen; je naam wordt gevraagd"},
    // Fixed: a change of the focused button's description would reach a screen reader as the
    // object rather than its text; the guesses are told as they come.
    {"cmdwoordraden", "", "Typ het hele woord"},
};

// A name in the table that no control has is a slip of the pen: the window would lose the text
// without a word.
void AddSpoken(std::vector<ControlSpec>& controls) {
    for (const SpokenRow& spoken : kSpokenRows) {
        const auto control = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
            return c.name == QLatin1String(spoken.name);
        });
        if (control == controls.end()) {
            throw std::logic_error(std::string("no control ") + spoken.name);
        }
        control->spokenName = Text(spoken.spokenName);
        control->spokenDescription = Text(spoken.spokenDescription);
    }
}

// Element `index` of a control array; the row names the array.
ControlSpec Element(const Row& row, const char* container, int index) {
    ControlSpec element = Spec(row, container);
    element.name = ArrayName(row.name, index);
    return element;
}

// A control array, a row an element, from element 0.
void AddArray(std::vector<ControlSpec>& controls, const char* container,
              std::span<const Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        controls.push_back(Element(rows[i], container, static_cast<int>(i)));
    }
}

// Button `index` of a row that chooses a group or a level: "Groep 3", "Nivo 1".
ControlSpec ChoiceButton(const Row& row, const char* container, int index, int number,
                         const QString& what) {
    ControlSpec button = Element(row, container, index);
    button.caption = QString::number(number);
    button.spokenName = QStringLiteral("%1 %2").arg(what).arg(number);
    button.spokenDescription =
        QStringLiteral("Woorden van %1 %2; score en beurten beginnen opnieuw")
            .arg(what.toLower())
            .arg(number);
    return button;
}

// Level 1 at the bottom, level 5 at the top.
void AddLevelButtons(std::vector<ControlSpec>& c) {
    for (int i = 0; i < 5; ++i) {
        const Row row{"knop", kButton, 120, 2280 - 480 * i, 375, 375};
        c.push_back(ChoiceButton(row, "Picture2", i, i + 1, QStringLiteral("Nivo")));
    }
}

void AddGroupButtons(std::vector<ControlSpec>& c) {
    for (int i = 0; i < 6; ++i) {
        const Row row{"cmd", kButton, 240 + 480 * i, 360, 375, 375};
        c.push_back(ChoiceButton(row, "Frame2", i, i + 3, QStringLiteral("Groep")));
    }
}

// The gallows and the pirate hanging from it, shown a part at a wrong letter: the shapes, then
// the limbs.
void AddGallows(std::vector<ControlSpec>& c) {
    AddArray(c, "picgalg", kGallowsRows);
    struct Limb {
        int x1, y1, x2, y2;
    };
    constexpr Limb kLimbs[] = {
        {2280, 1320, 2640, 1080},  // left arm
        {3120, 1080, 3360, 1320},  // right arm
        {3000, 1800, 3120, 2280},  // right leg
        {2400, 2280, 2760, 1800},  // left leg
    };
    for (int i = 0; i < 4; ++i) {
        const Limb& l = kLimbs[i];
        const Row row{"Line1", kLine, l.x1, l.y1, l.x2, l.y2, "", kNone, kNone, kPlain, kHidden};
        ControlSpec limb = Element(row, "picgalg", i);
        limb.lineWidth = 4;
        c.push_back(std::move(limb));
    }
}

// Long words spill into cells 11 to 15, which keep their text at the left.
void AddCells(std::vector<ControlSpec>& c) {
    for (int i = 0; i < 16; ++i) {
        const TextStyle style = i <= 10 ? kSmallCentred : kSmall;
        const int left = 2160 + 360 * i;
        const Row row{"letter", kLabel, left, 840, 375, 375, "", kYellow, kNone, style, kSilent};
        c.push_back(Element(row, "Frame1", i));
    }
}

// Containers come before what they hold.
std::vector<ControlSpec> MainWindowControls() {
    std::vector<ControlSpec> c;
    Add(c, "", kWindowRows);
    AddLevelButtons(c);
    Add(c, "Picture2", kCliffRows);
    Add(c, "frascore", kScoreRows);
    Add(c, "Picture1", kSeaRows);
    Add(c, "picgalg", kBeachRows);
    AddGallows(c);
    Add(c, "Frame1", kLetterRows);
    AddCells(c);
    Add(c, "fraknoppen", kButtonRows);
    AddGroupButtons(c);
    AddSpoken(c);
    return c;
}

// Lists the cells from letter_15 down to letter_0, so each cell lies in front of its left
// neighbour. The shared pixel column between two cells therefore belongs to the right one.
std::vector<QString> LetterCellsFrontFirst() {
    std::vector<QString> names;
    for (int i = 15; i >= 0; --i) {
        names.push_back(ArrayName("letter", i));
    }
    return names;
}

// --- the splash window ---

constexpr const char* kSubtitle = "Raadsloep, een woordspel voor de basisschool";

constexpr Row kSplashRows[] = {
    {"Image1", kImage, 720, 480, 2070, 1470, "splash_pirate", kNone, kNone, kPlain, kBorder},
    {"Label1", kLabel, 4080, 480, 2055, 375, "Kobalde's", kSea, kBlack, kMakerTitle},
    {"Label2", kLabel, 3120, 1080, 3855, 735, "Raadsloep", kSea, kBlack, kGameTitle},
    {"Label3", kLabel, 4440, 2040, 1215, 375, "Versie 1.0", kSea, kBlack, kSmallBold},
    {"Label4", kLabel, 720, 2400, 3375, 855, kSubtitle, kSea, kBlack},
    {"Image2", kImage, 4200, 3240, 1005, 675, "splash_emblem"},
    {"Label5", kLabel, 5520, 3480, 975, 375, "\u00A9 2026", kSea, kBlack, kPlainCentred},
    {"Line1", kLine, 120, 120, 120, 4080, "", kNone, kGrey},
    {"Line2", kLine, 120, 4080, 7080, 4080, "", kNone, kGrey},
    {"Line3", kLine, 7080, 4080, 7080, 120, "", kNone, kGrey},
    {"Line4", kLine, 120, 120, 7080, 120, "", kNone, kGrey},
};

std::vector<ControlSpec> SplashControls() {
    std::vector<ControlSpec> c;
    Add(c, "", kSplashRows);
    return c;
}

}  // namespace

// Fills in the name and then the number: "letter" and 11 give "letter_11". The stacking lists
// spell out such names by hand, for example "Line1_3", so another format here would no longer
// match them.
QString ArrayName(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. The client size is where the outermost controls stop: 4680 + 4095 = 8775 to
// the right and 5280 + 975 = 6255 down. Moving those controls means changing it too.
const WindowSpec& MainWindowSpec() {
    // The stacking lists do not say which container they belong to; that follows from the controls
    // they name. In order they are Picture2, frascore, Picture1, picgalg and Frame1.
    static const WindowSpec spec{
        .name = "Form1",
        .clientWidth = 8775,
        .clientHeight = 6255,
        .background = kSea,
        .controls = MainWindowControls(),
        .stacking = {{"imdicht", "imopen"},
                     {"lblpakket", "Line5", "Line4", "Line3", "lblnivo", "Label3", "lblpogingen",
                      "Label2", "lblscore"},
                     {"imshark", "imvin", "imhaai", "imbliksem_0", "imzon", "imbliksem_1"},
                     {"impiraat", "impirgemeen", "Shape1", "imregen", "imwolk", "Line1_3",
                      "Line1_2", "Line1_1", "Line1_0", "Shpgalg_4", "Shpgalg_3", "Shpgalg_2",
                      "Shpgalg_1", "Shpgalg_0"},
                     LetterCellsFrontFirst()},
    };
    return spec;
}

// Built once and kept, like the main window's table. The stacking is empty because no labels or
// images overlap here, and the border lines meet only at their corners in one colour, so their
// order makes no difference.
const WindowSpec& SplashWindowSpec() {
    static const WindowSpec spec{
        .name = "frmsplash",
        .clientWidth = 7185,  // the outer size: the border lies inside it
        .clientHeight = 4260,
        .background = kSea,
        .controls = SplashControls(),
        .stacking = {},
    };
    return spec;
}

}  // namespace raadsloep::qt
