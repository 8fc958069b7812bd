// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window and the splash window, in twips, as the windows are created.
#include "qt/control_table.h"

namespace raadsloep::qt {
namespace {

// Builds the control tables of two windows as plain data and hands each out through an accessor
// that fills its table on the first call. For the main window the outer containers are pushed
// first, then one helper per panel appends the controls that name those containers, so a parent
// stands before its children in the list. Strings tie the rows together: a row's container, its
// picture and the stacking lists all refer to other things by name, so a renamed control has to be
// renamed in each of those places. Positions are twips relative to the container, 15 to a pixel at
// 1:1.
constexpr std::int32_t kSea = 0xC0C000;     // the windows' olive background
constexpr std::int32_t kBlue = 0x0000FF;    // captions and headings
constexpr std::int32_t kPeach = 0xFFC080;   // the score boxes
constexpr std::int32_t kYellow = 0xFFFF80;  // the letter list and the cells
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kGrey = 0x808080;
// Sizes in points. A point is 20 twips, so 9.75 points are 195 twips or 13 pixels at 1:1, and 12
// points are 16 pixels. A row that sets no size gets the default of ControlFont.
constexpr double kSmall = 9.75;
constexpr double kLarge = 12;

using Kind = ControlKind;

// Appends the level buttons, their heading and the two chest images, all inside Picture2. The
// buttons are not in the stacking lists, which order only lightweight controls, although knop_0
// overlaps the left part of both images.
void AddCliffPanel(std::vector<ControlSpec>& c) {
    // Level 1 at the bottom, level 5 at the top.
    for (int i = 0; i < 5; ++i) {
        // The array index counts from 0 and the level from 1: knop_0 is level 1 at top 2280,
        // knop_4 is level 5 at 2280 - 4 * 480 = 360. Each button is 375 high, which leaves 105
        // twips between neighbours. The spoken name adds the word that the bare number on the
        // button lacks.
        c.push_back({.name = ArrayName("knop", i),
                     .kind = Kind::kButton,
                     .container = "Picture2",
                     .left = 120,
                     .top = 2280 - 480 * i,
                     .width = 375,
                     .height = 375,
                     .caption = QString::number(i + 1),
                     .spokenName = QStringLiteral("Nivo %1").arg(i + 1),
                     .spokenDescription = QStringLiteral("Woorden van nivo %1; score en beurten "
                                                         "beginnen opnieuw")
                                              .arg(i + 1)});
    }
    // No background is set, so LabelControl does not fill its area and the cliff picture shows
    // behind the text.
    c.push_back({.name = "Label4",
                 .kind = Kind::kLabel,
                 .container = "Picture2",
                 .left = 120,
                 .top = 0,
                 .width = 1455,
                 .height = 255,
                 .caption = "Kies een nivo",
                 .foreground = kBlue,
                 .points = kSmall});
    // Shares its left, top and width with imopen, and both start out shown, so the stacking list
    // decides which lies in front: imdicht comes first there. At 1095 against 1080 twips it is one
    // pixel higher at 1:1, so its box covers the other one completely.
    c.push_back({.name = "imdicht",
                 .kind = Kind::kImage,
                 .container = "Picture2",
                 .left = 240,
                 .top = 2280,
                 .width = 1020,
                 .height = 1095,
                 .picture = "imdicht"});
    c.push_back({.name = "imopen",
                 .kind = Kind::kImage,
                 .container = "Picture2",
                 .left = 240,
                 .top = 2280,
                 .width = 1020,
                 .height = 1080,
                 .picture = "imopen"});
}

// Appends the sea picture and, below it, the score block. The block is put together from labels
// that overlap by 15 twips, one pixel at 1:1, so that no gap shows between them; moving one label
// means moving its neighbours too.
void AddScoreFrame(std::vector<ControlSpec>& c) {
    // A container inside a container: the images of AddSea name Picture1 as their parent, so their
    // positions count from this box and not from frascore.
    c.push_back({.name = "Picture1",
                 .kind = Kind::kPictureBox,
                 .container = "frascore",
                 .left = 120,
                 .top = 240,
                 .width = 2295,
                 .height = 1935,
                 .picture = "Picture1",
                 .spokenName = "De zee"});
    // Spans 2280 to 3015, while the score row starts at 3000. Labels align their text to the top,
    // which leaves the lower part of this box free for lblpakket.
    c.push_back({.name = "lblnivo",
                 .kind = Kind::kLabel,
                 .container = "frascore",
                 .left = 120,
                 .top = 2280,
                 .width = 2295,
                 .height = 735,
                 .caption = "groep 3",
                 .background = kPeach,
                 .foreground = kBlack,
                 .points = kLarge,
                 .align = TextAlign::kCentre,
                 .border = true});
    // Lies within the box of lblnivo, from 2640 to 2895. It has no background, so the peach shows
    // through, and it must stay ahead of lblnivo in the stacking list or that filled label would
    // hide it.
    c.push_back({.name = "lblpakket",
                 .kind = Kind::kLabel,
                 .container = "frascore",
                 .left = 960,
                 .top = 2640,
                 .width = 735,
                 .height = 255,
                 .caption = "nivo 1",
                 .foreground = kBlack});
    c.push_back({.name = "lblscore",
                 .kind = Kind::kLabel,
                 .container = "frascore",
                 .left = 120,
                 .top = 3000,
                 .width = 735,
                 .height = 255,
                 .caption = "0",
                 .background = kPeach,
                 .points = kSmall,
                 .align = TextAlign::kCentre});
    // Starts at 840 while lblscore ends at 120 + 735 = 855, so the two peach fields join without a
    // seam. It is silent because the counters are spoken as one score line rather than piece by
    // piece.
    c.push_back({.name = "Label2",
                 .kind = Kind::kLabel,
                 .container = "frascore",
                 .left = 840,
                 .top = 3000,
                 .width = 1575,
                 .height = 255,
                 .caption = "goed  in",
                 .background = kPeach,
                 .silent = true});
    c.push_back({.name = "lblpogingen",
                 .kind = Kind::kLabel,
                 .container = "frascore",
                 .left = 120,
                 .top = 3240,
                 .width = 735,
                 .height = 255,
                 .caption = "0",
                 .background = kPeach,
                 .points = kSmall,
                 .align = TextAlign::kCentre,
                 .silent = true});
    c.push_back({.name = "Label3",
                 .kind = Kind::kLabel,
                 .container = "frascore",
                 .left = 840,
                 .top = 3240,
                 .width = 1575,
                 .height = 255,
                 .caption = "beurten",
                 .background = kPeach,
                 .silent = true});
    // For a line, width and height hold the end point and not a size: this one runs from (2400,
    // 3480) up to (2400, 3000), the right side of the score block. Line4 is the left side and
    // Line5 the bottom; the lower border of lblnivo closes the top. No foreground is set, so
    // LineControl draws them in black.
    c.push_back({.name = "Line3",
                 .kind = Kind::kLine,
                 .container = "frascore",
                 .left = 2400,
                 .top = 3480,
                 .width = 2400,
                 .height = 3000});
    c.push_back({.name = "Line4",
                 .kind = Kind::kLine,
                 .container = "frascore",
                 .left = 120,
                 .top = 3480,
                 .width = 120,
                 .height = 3000});
    c.push_back({.name = "Line5",
                 .kind = Kind::kLine,
                 .container = "frascore",
                 .left = 2400,
                 .top = 3480,
                 .width = 120,
                 .height = 3480});
}

// Appends the images that lie over the sea picture. Those that start hidden already have their
// place here, so they only need to be shown. Several boxes overlap, which makes their order in the
// stacking list matter.
void AddSea(std::vector<ControlSpec>& c) {
    c.push_back({.name = "imshark",
                 .kind = Kind::kImage,
                 .container = "Picture1",
                 .left = 840,
                 .top = 240,
                 .width = 1215,
                 .height = 1080,
                 .picture = "imshark",
                 .shown = false});
    // The same size as imhaai, 555 by 315, but further right. It also overlaps the lower right
    // part of imshark, which comes earlier in the stacking list and so lies in front of it.
    c.push_back({.name = "imvin",
                 .kind = Kind::kImage,
                 .container = "Picture1",
                 .left = 1560,
                 .top = 1080,
                 .width = 555,
                 .height = 315,
                 .picture = "imvin",
                 .shown = false});
    c.push_back({.name = "imhaai",
                 .kind = Kind::kImage,
                 .container = "Picture1",
                 .left = 120,
                 .top = 1080,
                 .width = 555,
                 .height = 315,
                 .picture = "imhaai"});
    // The control name and the picture name are separate keys: element 0 of this array draws the
    // picture imwolk, while element 1 draws imbliksem. Its box is the same as that of imzon, and
    // it stands ahead of imzon in the stacking list, so once shown it lies over the sun.
    c.push_back({.name = ArrayName("imbliksem", 0),
                 .kind = Kind::kImage,
                 .container = "Picture1",
                 .left = 360,
                 .top = 120,
                 .width = 480,
                 .height = 480,
                 .picture = "imwolk",
                 .shown = false});
    c.push_back({.name = "imzon",
                 .kind = Kind::kImage,
                 .container = "Picture1",
                 .left = 360,
                 .top = 120,
                 .width = 480,
                 .height = 480,
                 .picture = "imzon"});
    // Covers 240 to 720 by 480 to 960 and so overlaps the lower left corner of the sun and cloud
    // boxes. As the last of its stacking list it lies behind both.
    c.push_back({.name = ArrayName("imbliksem", 1),
                 .kind = Kind::kImage,
                 .container = "Picture1",
                 .left = 240,
                 .top = 480,
                 .width = 480,
                 .height = 480,
                 .picture = "imbliksem",
                 .shown = false});
}

// Appends the pirate, the ground, the weather and the nine parts of the gallows and its figure.
// The nine parts start hidden, each as a control of its own, so they can be shown one by one.
void AddGallows(std::vector<ControlSpec>& c) {
    c.push_back({.name = "impiraat",
                 .kind = Kind::kImage,
                 .container = "picgalg",
                 .left = 480,
                 .top = 2640,
                 .width = 795,
                 .height = 780,
                 .picture = "impiraat"});
    // Starts hidden and overlaps impiraat, which precedes it in the stacking list. With both
    // shown, impiraat would lie over part of this wider image.
    c.push_back({.name = "impirgemeen",
                 .kind = Kind::kImage,
                 .container = "picgalg",
                 .left = 360,
                 .top = 2400,
                 .width = 1935,
                 .height = 975,
                 .picture = "impirgemeen",
                 .shown = false});
    c.push_back({.name = "Shape1",
                 .kind = Kind::kShape,
                 .container = "picgalg",
                 .left = 360,
                 .top = 3360,
                 .width = 3495,
                 .height = 135,
                 .background = kGrey});
    c.push_back({.name = "imwolk",
                 .kind = Kind::kImage,
                 .container = "picgalg",
                 .left = 240,
                 .top = 120,
                 .width = 480,
                 .height = 480,
                 .picture = "imwolk"});
    // Has exactly the box of imwolk and precedes it in the stacking list, so showing it puts it in
    // front of the cloud without moving anything.
    c.push_back({.name = "imregen",
                 .kind = Kind::kImage,
                 .container = "picgalg",
                 .left = 240,
                 .top = 120,
                 .width = 480,
                 .height = 480,
                 .picture = "imregen",
                 .shown = false});

    struct Part {
        int left, top, width, height;
        std::int32_t colour;
        ShapeForm form;
    };
    // The row number becomes the array index, so the order of the rows is part of the names: row
    // 3, the head, is Shpgalg_3. Neighbouring parts overlap by 15 twips to look joined. The beam
    // ends at 2520 + 1095 = 3615 where the post starts at 3600, the rope ends at 735 where the
    // head starts at 720, and the post ends at 3375, just inside the ground at 3360.
    constexpr Part kShapes[] = {
        {3600, 120, 135, 3255, kGrey, ShapeForm::kRectangle},   // post
        {2520, 120, 1095, 135, kGrey, ShapeForm::kRectangle},   // beam
        {2880, 240, 15, 495, 0xFF0000, ShapeForm::kRectangle},  // rope
        {2760, 720, 255, 255, 0xFF0000, ShapeForm::kCircle},    // head
        {2640, 960, 495, 855, 0xFFFF00, ShapeForm::kOval},      // body
    };
    // The count is written out and is not taken from the table. An extra row needs a higher bound
    // here and its name in the picgalg stacking list.
    for (int i = 0; i < 5; ++i) {
        const Part& p = kShapes[i];
        // ShapeControl fills with the background colour and draws the outline in black, so a
        // foreground set here would have no effect. Designated initializers must follow the order
        // of the fields in ControlSpec, which is why shown comes before background.
        c.push_back({.name = ArrayName("Shpgalg", i),
                     .kind = Kind::kShape,
                     .container = "picgalg",
                     .left = p.left,
                     .top = p.top,
                     .width = p.width,
                     .height = p.height,
                     .shown = false,
                     .background = p.colour,
                     .form = p.form});
    }
    struct Limb {
        int x1, y1, x2, y2;
    };
    // Both end points count from the corner of picgalg, not from the body. The left arm ends at x
    // 2640, the body's left edge, and the legs meet it at y 1800, just above its bottom at 960 +
    // 855 = 1815. An end point may lie above or left of the start, as LineControl normalizes the
    // rectangle it takes from them.
    constexpr Limb kLimbs[] = {
        {2280, 1320, 2640, 1080},  // left arm
        {3120, 1080, 3360, 1320},  // right arm
        {3000, 1800, 3120, 2280},  // right leg
        {2400, 2280, 2760, 1800},  // left leg
    };
    for (int i = 0; i < 4; ++i) {
        const Limb& l = kLimbs[i];
        // The second point goes into width and height unchanged, as lines expect. At more than one
        // pixel wide, LineControl smooths the line and rounds its ends.
        c.push_back({.name = ArrayName("Line1", i),
                     .kind = Kind::kLine,
                     .container = "picgalg",
                     .left = l.x1,
                     .top = l.y1,
                     .width = l.x2,
                     .height = l.y2,
                     .shown = false,
                     .lineWidth = 4});
    }
}

// Appends the letter list and, below it, the row of cells for the word. The list gets its entries
// later through ShowEntries, so only its place and look are set here.
void AddLetterFrame(std::vector<ControlSpec>& c) {
    c.push_back({.name = "lstletters",
                 .kind = Kind::kListBox,
                 .container = "Frame1",
                 .left = 240,
                 .top = 360,
                 .width = 7935,
                 .height = 330,
                 .background = kYellow,
                 .points = kLarge,
                 .spokenName = "Letters om te kiezen"});
    // Filled with the same colour as the frame around it, so the label's box does not stand out.
    c.push_back({.name = "Label1",
                 .kind = Kind::kLabel,
                 .container = "Frame1",
                 .left = 240,
                 .top = 840,
                 .width = 1815,
                 .height = 375,
                 .caption = "Raad het woord:",
                 .background = kSea,
                 .foreground = kBlue,
                 .points = kSmall});
    // Long words spill into cells 11 to 15, which keep their text at the left.
    for (int i = 0; i < 16; ++i) {
        // Cells are 375 wide but only 360 apart, so each one overlaps the next by a pixel at 1:1:
        // letter_0 ends at 2535 and letter_1 starts at 2520. The last, letter_15, runs from 7560
        // to 7935, inside the frame's 8415. The number of cells must agree with the loop in
        // LetterCellsFrontFirst.
        c.push_back({.name = ArrayName("letter", i),
                     .kind = Kind::kLabel,
                     .container = "Frame1",
                     .left = 2160 + 360 * i,
                     .top = 840,
                     .width = 375,
                     .height = 375,
                     .background = kYellow,
                     .points = kSmall,
                     .align = i <= 10 ? TextAlign::kCentre : TextAlign::kLeft,
                     .silent = true});
    }
}

// Appends the command buttons in fraknoppen and the six group buttons in Frame2.
void AddButtonFrames(std::vector<ControlSpec>& c) {
    c.push_back({.name = "cmdstop",
                 .kind = Kind::kButton,
                 .container = "fraknoppen",
                 .left = 240,
                 .top = 240,
                 .width = 1215,
                 .height = 615,
                 .caption = "Stoppen",
                 .spokenDescription = "Het spel stoppen; eerst komt een vraag"});
    c.push_back({.name = "cmdnll",
                 .kind = Kind::kButton,
                 .container = "fraknoppen",
                 .left = 1560,
                 .top = 240,
                 .width = 1815,
                 .height = 615,
                 .caption = "Nieuwe leerling",
                 .spokenDescription = "Een andere leerling gaat spelen; je naam wordt gevraagd"});
    c.push_back({.name = "cmdwoordraden",
                 .kind = Kind::kButton,
                 .container = "fraknoppen",
                 .left = 3480,
                 .top = 240,
                 .width = 1335,
                 .height = 615,
                 .caption = "Woord raden",
                 // Fixed: a change of the focused button's description would reach a screen
                 // reader as the object rather than its text; the guesses are told as they come.
                 .spokenDescription = "Typ het hele woord"});
    // Takes the place of cmdwoordraden: its 3600 to 4695 lies within that button's 3480 to 4815.
    // It starts hidden, and no stacking list orders the two, so only one of them should be shown
    // at a time.
    c.push_back({.name = "CmdNieuwwoord",
                 .kind = Kind::kButton,
                 .container = "fraknoppen",
                 .left = 3600,
                 .top = 240,
                 .width = 1095,
                 .height = 615,
                 .caption = "Nieuw woord",
                 .shown = false});
    // The index is the group less three: cmd_0 is group 3 and cmd_5 is group 8. The last button
    // starts at 240 + 5 * 480 = 2640 and ends at 3015, within the frame's width of 3255.
    for (int i = 0; i < 6; ++i) {
        c.push_back({.name = ArrayName("cmd", i),
                     .kind = Kind::kButton,
                     .container = "Frame2",
                     .left = 240 + 480 * i,
                     .top = 360,
                     .width = 375,
                     .height = 375,
                     .caption = QString::number(i + 3),
                     .spokenName = QStringLiteral("Groep %1").arg(i + 3),
                     .spokenDescription = QStringLiteral("Woorden van groep %1; score en beurten "
                                                         "beginnen opnieuw")
                                              .arg(i + 3)});
    }
}

// Builds the whole list, starting with the six containers that stand directly in the window. The
// upper three leave gaps of 105 twips, 7 pixels at 1:1: Picture2 ends at 1935 and frascore starts
// at 2040.
std::vector<ControlSpec> MainWindowControls() {
    std::vector<ControlSpec> c;
    c.push_back({.name = "Picture2",
                 .kind = Kind::kPictureBox,
                 .left = 360,
                 .top = 120,
                 .width = 1575,
                 .height = 3615,
                 .picture = "Picture2",
                 .spokenName = "De rots met de schatkist"});
    // Has no caption, so FrameControl draws the edge only and leaves out the text and the patch
    // behind it.
    c.push_back({.name = "frascore",
                 .kind = Kind::kFrame,
                 .left = 2040,
                 .top = 120,
                 .width = 2535,
                 .height = 3615,
                 .background = kSea,
                 .foreground = kBlue});
    c.push_back({.name = "picgalg",
                 .kind = Kind::kPictureBox,
                 .left = 4680,
                 .top = 120,
                 .width = 4095,
                 .height = 3615,
                 .picture = "picgalg"});
    c.push_back({.name = "Frame1",
                 .kind = Kind::kFrame,
                 .left = 360,
                 .top = 3840,
                 .width = 8415,
                 .height = 1335,
                 .caption = "Klik een letter aan",
                 .background = kSea,
                 .foreground = kBlue,
                 .points = kSmall,
                 .emphasised = true});
    c.push_back({.name = "fraknoppen",
                 .kind = Kind::kFrame,
                 .left = 360,
                 .top = 5280,
                 .width = 5055,
                 .height = 975,
                 .background = kSea});
    c.push_back({.name = "Frame2",
                 .kind = Kind::kFrame,
                 .left = 5520,
                 .top = 5280,
                 .width = 3255,
                 .height = 975,
                 .caption = "In welke groep zit je ?",
                 .background = kSea,
                 .foreground = kBlue,
                 .points = kSmall,
                 .emphasised = true});
    // AddScoreFrame has to run before AddSea, because it adds Picture1, the container of the sea
    // images. The other helpers only need the containers pushed above.
    AddCliffPanel(c);
    AddScoreFrame(c);
    AddSea(c);
    AddGallows(c);
    AddLetterFrame(c);
    AddButtonFrames(c);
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

// Metric-compatible with Arial: the titles take the room they were drawn for.
constexpr const char* kArial = "Liberation Sans";

// Builds the splash window's list. No row names a container, so all positions count from the
// window's client area. Names such as Label1 and Line3 also occur in the main window, which is
// fine because each window has its own table.
std::vector<ControlSpec> SplashControls() {
    std::vector<ControlSpec> c;
    // The border flag works for images too: ImageControl draws a black rectangle just inside its
    // edge. The picture name carries the window's name because pictures are looked up by name
    // alone, without regard to the window.
    c.push_back({.name = "Image1",
                 .kind = Kind::kImage,
                 .left = 720,
                 .top = 480,
                 .width = 2070,
                 .height = 1470,
                 .picture = "frmsplash_Image1",
                 .border = true});
    c.push_back({.name = "Label1",
                 .kind = Kind::kLabel,
                 .left = 4080,
                 .top = 480,
                 .width = 2055,
                 .height = 375,
                 .caption = "Kobalde's",
                 .background = kSea,
                 .foreground = kBlack,
                 .points = 18,
                 .family = kArial,
                 .emphasised = true});
    c.push_back({.name = "Label2",
                 .kind = Kind::kLabel,
                 .left = 3120,
                 .top = 1080,
                 .width = 3855,
                 .height = 735,
                 .caption = "Raadsloep",
                 .background = kSea,
                 .foreground = kBlack,
                 .points = 30,
                 .family = kArial,
                 .emphasised = true});
    c.push_back({.name = "Label3",
                 .kind = Kind::kLabel,
                 .left = 4440,
                 .top = 2040,
                 .width = 1215,
                 .height = 375,
                 .caption = "Versie 1.0",
                 .background = kSea,
                 .foreground = kBlack,
                 .points = kSmall,
                 .emphasised = true});
    // LabelControl wraps at words, so a caption wider than 3375 twips continues on a next line
    // within the height of 855.
    c.push_back({.name = "Label4",
                 .kind = Kind::kLabel,
                 .left = 720,
                 .top = 2400,
                 .width = 3375,
                 .height = 855,
                 .caption = "Raadsloep, een woordspel voor de basisschool",
                 .background = kSea,
                 .foreground = kBlack});
    c.push_back({.name = "Image2",
                 .kind = Kind::kImage,
                 .left = 4200,
                 .top = 3240,
                 .width = 1005,
                 .height = 675,
                 .picture = "frmsplash_Image2"});
    // The sign is written as an escape in a UTF-16 literal, so it does not depend on the encoding
    // of this source file.
    c.push_back({.name = "Label5",
                 .kind = Kind::kLabel,
                 .left = 5520,
                 .top = 3480,
                 .width = 975,
                 .height = 375,
                 .caption = QStringLiteral("\u00A9 2026"),
                 .background = kSea,
                 .foreground = kBlack,
                 .align = TextAlign::kCentre});
    // The first of four lines that form a rectangle from (120, 120) to (7080, 4080): left, bottom,
    // right and top. Each ends exactly on a corner shared with the next, so a change to one corner
    // touches two rows. LineControl takes the colour from the foreground.
    c.push_back({.name = "Line1",
                 .kind = Kind::kLine,
                 .left = 120,
                 .top = 120,
                 .width = 120,
                 .height = 4080,
                 .foreground = kGrey});
    c.push_back({.name = "Line2",
                 .kind = Kind::kLine,
                 .left = 120,
                 .top = 4080,
                 .width = 7080,
                 .height = 4080,
                 .foreground = kGrey});
    c.push_back({.name = "Line3",
                 .kind = Kind::kLine,
                 .left = 7080,
                 .top = 4080,
                 .width = 7080,
                 .height = 120,
                 .foreground = kGrey});
    c.push_back({.name = "Line4",
                 .kind = Kind::kLine,
                 .left = 120,
                 .top = 120,
                 .width = 7080,
                 .height = 120,
                 .foreground = kGrey});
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
