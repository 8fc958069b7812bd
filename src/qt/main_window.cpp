// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's main window.
#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "qt/accessibility.h"
#include "qt/menu_scale.h"
#include "speech/spoken_texts.h"
#include "wordstore/word_folders.h"

namespace raadsloep::qt {
namespace {

constexpr double kSmallestScale = 0.5;
constexpr int kLongestUntoldMilliseconds = 500;

// Changing only what differs keeps a fin tick from repainting anything but the fin.
void SetShown(QWidget* widget, bool shown) {
    if (widget != nullptr && widget->isVisibleTo(widget->parentWidget()) != shown) {
        widget->setVisible(shown);
    }
}

void SetEnabled(QWidget* widget, bool enabled) {
    if (widget != nullptr && widget->isEnabled() != enabled) {
        widget->setEnabled(enabled);
    }
}

void SetCaption(QLabel* label, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (label != nullptr && label->text() != text) {
        label->setText(text);
    }
}

// The largest scale at which the whole layout fits in `room`, but never below the smallest.
// Above the layout stands a menu bar `menu` pixels high at 1:1, which grows with it.
double ScaleToFit(QSize room, int menu = 0) {
    const WindowSpec& spec = MainWindowSpec();
    const double across = room.width() * double(kTwipsPerPixel) / spec.clientWidth;
    const double down = room.height() * double(kTwipsPerPixel) /
                        (spec.clientHeight + menu * double(kTwipsPerPixel));
    return std::max(kSmallestScale, std::min(across, down));
}

}  // namespace

MainWindow::MainWindow(std::string programFolder)
    : MainWindow(wordstore::WordFolders({}, programFolder)) {}

MainWindow::MainWindow(std::vector<std::string> wordFolders)
    : chooser_(std::move(wordFolders), [this] { return host_.Random(); }),
      game_(host_, [this](std::int16_t group,
                          std::int16_t level) { return chooser_.PickWord(group, level); }),
      stage_(new QWidget(this)),
      canvas_(new QWidget(stage_)) {
    setObjectName(MainWindowSpec().name);
    setWindowTitle(QStringLiteral("Raadsloep"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Rgb(MainWindowSpec().background));
    stage_->setPalette(p);
    stage_->setAutoFillBackground(true);
    canvas_->setObjectName(QStringLiteral("canvas"));
    setCentralWidget(stage_);
    // Laid out at 1:1 until the window has its size.
    scaler_ = Scaler(1.0);
    canvas_->setGeometry(0, 0, scaler_.Px(MainWindowSpec().clientWidth),
                         scaler_.Px(MainWindowSpec().clientHeight));
    controls_ = std::make_unique<ControlSet>(MainWindowSpec(), book_, canvas_, scaler_);
    ui_ = GameControls::Find(*controls_);
    announcer_ = new Announcer(this);
    host_.SetDialogParent(this);
    host_.SetBoxScale([this] { return BoxScale(); });

    BuildMenu();
    menuAtOneToOne_ = menuBar()->sizeHint().height();
    BindControls();
    SetTabOrder();
    // The control the focus left takes the texts it kept meanwhile, once the focus has moved on.
    connect(qApp, &QApplication::focusChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { RenderSpeech(); }); });

    for (QTimer* timer : {&sharkTimer_, &finTimer_}) {
        // Children of the window like every control, so findChild reaches them by name; as
        // members they are gone before the window deletes its children.
        timer->setParent(this);
        timer->setInterval(kFinTickMilliseconds);
        timer->setTimerType(Qt::PreciseTimer);
    }
    sharkTimer_.setObjectName(QStringLiteral("Timer4"));
    finTimer_.setObjectName(QStringLiteral("Timer5"));
    connect(&sharkTimer_, &QTimer::timeout, this, [this] { Handle(game::input::SharkTick{}); });
    connect(&finTimer_, &QTimer::timeout, this, [this] { Handle(game::input::FinTick{}); });
    const std::array<std::pair<Wait, const char*>, 3> waits{{{Wait::kFrown, "frownWait"},
                                                             {Wait::kStartUp, "startUpWait"},
                                                             {Wait::kSplash, "splashWait"}}};
    for (const auto& [wait, name] : waits) {
        QTimer& timer = WaitTimer(wait);
        timer.setParent(this);
        timer.setObjectName(QString::fromLatin1(name));
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this,
                [this, wait] { Handle(game::input::WaitOver{.wait = wait}); });
    }

    // Restored place and size; the game opens maximised, where the whole layout shows.
    SetRestoredFrame();
    Render();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Info"));
    help->setObjectName(QStringLiteral("mnuhelp"));
    QAction* info = help->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("mnuinfo"));
    QAction* rules = help->addAction(QStringLiteral("Spel&regels"));
    rules->setObjectName(QStringLiteral("mnuregels"));
    QAction* keys = help->addAction(QStringLiteral("&Toetsen"));
    keys->setObjectName(QStringLiteral("mnutoetsen"));
    connect(info, &QAction::triggered, this, [this] { Handle(game::input::InfoChosen{}); });
    connect(rules, &QAction::triggered, this, [this] { Handle(game::input::RulesChosen{}); });
    connect(keys, &QAction::triggered, this, [this] { Handle(game::input::KeysChosen{}); });
}

void MainWindow::BindControls() {
    connect(ui_.letterRow, &LetterRowControl::picked, this, &MainWindow::PickLetter);
    connect(ui_.guessWord, &QPushButton::clicked, this,
            [this] { Handle(game::input::GuessWordClicked{}); });
    connect(ui_.newWord, &QPushButton::clicked, this,
            [this] { Handle(game::input::NewWordClicked{}); });
    connect(ui_.newPupil, &QPushButton::clicked, this,
            [this] { Handle(game::input::NewPupilClicked{}); });
    connect(ui_.stop, &QPushButton::clicked, this, [this] { Handle(game::input::StopClicked{}); });
    for (int i = 0; i < pupils::kGroupButtonCount; ++i) {
        connect(ui_.groupButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Handle(game::input::GroupChosen{.index = i}); });
    }
    for (int i = 0; i < pupils::kLevelButtonCount; ++i) {
        connect(ui_.levelButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Handle(game::input::LevelChosen{.index = i}); });
    }
}

void MainWindow::Handle(game::Input input) {
    Take(std::move(input));
}

// One input at a time, each with its state shown and its effects done before the next; a fin's
// tick redraws the scene alone.
void MainWindow::Take(game::Input input) {
    inputs_.push_back(std::move(input));
    if (handling_) {
        return;
    }
    handling_ = true;
    struct Done {
        bool& handling;
        ~Done() { handling = false; }
    } done{handling_};
    while (!inputs_.empty()) {
        const game::Input next = std::move(inputs_.front());
        inputs_.pop_front();
        const Effects effects = game_.Step(next);
        if (std::holds_alternative<game::input::SharkTick>(next) ||
            std::holds_alternative<game::input::FinTick>(next)) {
            RenderScene();
        } else {
            if (std::any_of(effects.begin(), effects.end(), [](const Effect& effect) {
                    return std::holds_alternative<effect::FocusLetterRow>(effect);
                })) {
                FocusLetterRow();
            }
            Render();
        }
        Perform(effects);
    }
}

void MainWindow::Perform(const Effects& effects) {
    for (const Effect& effect : effects) {
        std::visit(
            [this](const auto& done) {
                using Done = std::decay_t<decltype(done)>;
                if constexpr (std::is_same_v<Done, effect::ShowBox>) {
                    ShowBox(done);
                } else if constexpr (std::is_same_v<Done, effect::StartWait>) {
                    WaitTimer(done.wait).start(
                        static_cast<int>(done.seconds * host_.pauseFactor() * 1000.0 + 0.5));
                } else if constexpr (std::is_same_v<Done, effect::ShowSplash>) {
                    ShowSplash();
                } else if constexpr (std::is_same_v<Done, effect::StopSplashTimer>) {
                    StopSplashTimer();
                } else if constexpr (std::is_same_v<Done, effect::CloseSplash>) {
                    CloseSplash();
                } else if constexpr (std::is_same_v<Done, effect::ShowMainWindow>) {
                    ShowMainWindow();
                } else if constexpr (std::is_same_v<Done, effect::Tell>) {
                    Tell(done.sentence);
                } else if constexpr (std::is_same_v<Done, effect::FocusLetterRow>) {
                    // done before the window was brought up to date
                } else if constexpr (std::is_same_v<Done, effect::Quit>) {
                    host_.Quit();
                } else {
                    static_assert(std::is_same_v<Done, void>, "an effect nobody does");
                }
            },
            effect);
    }
}

// A box still up when the window goes (a box has no parent before the window shows, and a child
// box is deleted after the window's members) answers nobody.
void MainWindow::ShowBox(const effect::ShowBox& shown) {
    const std::weak_ptr<bool> alive = alive_;
    host_.ShowBox(shown.box, [this, alive, number = shown.number](const BoxAnswer& answer) {
        if (!alive.expired()) {
            Handle(game::input::BoxAnswered{.box = number, .answer = answer});
        }
    });
}

QTimer& MainWindow::WaitTimer(Wait wait) {
    return waits_[static_cast<std::size_t>(wait)];
}

// The letter row takes its new texts, then the focus, then the window is brought up to date:
// the focus moves before the chosen button is greyed, as Qt would hand it to a neighbour, where
// a second press of the space bar would choose again.
// The space bar there picks nothing until the pupil moves in the row: a double press on the button
// would otherwise pick the letter under the focus at once.
void MainWindow::FocusLetterRow() {
    RenderSpeech();
    ui_.letterRow->setFocus(Qt::OtherFocusReason);
    ui_.letterRow->HoldSpaceUntilMoved();
}

void MainWindow::Start() {
    Handle(game::input::Loaded{});
}

// A splash that cannot be made counts as closed: the start goes on without it.
void MainWindow::ShowSplash() {
    try {
        splashWindow_ = new SplashWindow(
            book_, [this] { Handle(game::input::SplashTick{}); },
            [this] { Handle(game::input::SplashClosed{}); }, this);
        splashWindow_->ScaleTick(host_.pauseFactor());
        splashWindow_->show();
    } catch (...) {
        Handle(game::input::SplashClosed{});
    }
}

void MainWindow::StopSplashTimer() {
    if (splashWindow_ != nullptr) {
        splashWindow_->StopTimer();
    }
}

void MainWindow::CloseSplash() {
    if (splashWindow_ != nullptr) {
        splashWindow_->close();  // deletes itself once its handlers are done
    }
}

void MainWindow::ShowMainWindow() {
    // Rendered only now, long after the splash is up: it is not needed before.
    setWindowIcon(PictureBook::ProgramIcon());
    Render();
    showMaximized();
    ui_.guessWord->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetTabOrder() {
    std::vector<QWidget*> order{ui_.newWord, ui_.guessWord, ui_.stop, ui_.letterRow,
                                ui_.beach,   ui_.sea,       ui_.cliff};
    order.insert(order.end(), ui_.groupButtons.rbegin(), ui_.groupButtons.rend());
    order.push_back(ui_.newPupil);
    order.insert(order.end(), ui_.levelButtons.rbegin(), ui_.levelButtons.rend());
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// The largest scale at which the menu bar and the whole layout below it fit, the layout centred
// on the window's background. The bar's height at a scale is known once it has it: when it
// comes out taller than its 1:1 height grown, the scale is taken again for the room left.
void MainWindow::FitToWindow() {
    const WindowSpec& spec = MainWindowSpec();
    const double wanted = ScaleToFit(size(), menuAtOneToOne_);
    if (wanted != menuWanted_) {
        menuWanted_ = wanted;
        ScaleMenus(wanted);
        const double left = ScaleToFit(size() - QSize(0, menuBar()->sizeHint().height()));
        if (left < wanted) {
            ScaleMenus(left);
        }
    }
    const double fit = menuScale_;
    if (layout() != nullptr) {
        layout()->activate();  // the stage below the bar as it is now
    }
    if (fit != scaler_.scale()) {
        scaler_ = Scaler(fit);
        canvas_->resize(scaler_.Px(spec.clientWidth), scaler_.Px(spec.clientHeight));
        controls_->ApplyScale(scaler_);
        RenderScene();  // the fins stand where the scene has them, not where they started
    }
    canvas_->move(std::max(0, (stage_->width() - canvas_->width()) / 2),
                  std::max(0, (stage_->height() - canvas_->height()) / 2));
}

void MainWindow::ScaleMenus(double scale) {
    menuScale_ = scale;
    ScaleMenuBar(*menuBar(), scale);
}

// The boxes share the layout's scale. Before the window is up (the name prompt at start-up) that
// is the scale it will have, maximised on its screen.
double MainWindow::BoxScale() const {
    if (isVisible()) {
        return scaler_.scale();
    }
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QApplication::primaryScreen();
    if (screen == nullptr) {
        return scaler_.scale();
    }
    return ScaleToFit(screen->availableGeometry().size(), menuAtOneToOne_);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitToWindow();
}

// A letter typed anywhere in the window picks it, as a click on it would. Return or Enter
// presses the focused button, as the space bar does (a button outside a dialog leaves it).
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button != nullptr && button->isEnabled() && button->isVisible()) {
            button->click();
            return;
        }
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QString text = event->text().toLower();
    if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) && text.size() == 1 &&
        text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z')) {
        Handle(game::input::LetterTyped{.letter = static_cast<char>(text[0].unicode())});
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The restored place and size are the outer frame's, title bar and borders included. The
// window manager's margins are known once the window is up, so the first restore from
// maximised places the frame again.
void MainWindow::SetRestoredFrame() {
    const QRect frame(18, 42, 614, 434);
    const QMargins margins =
        windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    move(frame.topLeft());  // a window's position is its frame's
    resize(frame.size().shrunkBy(margins));
}

// A click, or the space bar: while the pirate frowns the row takes none, and only a screen reader
// hears why.
void MainWindow::PickLetter(char letter) {
    Handle(game::input::LetterPicked{.letter = letter});
}

// At once while the window is active. Just after a box it waits until the window is active again
// and a screen reader has heard where the focus is back, so that this does not cut it off; but
// not longer than a moment, as no window may come back. What still waits is told first.
void MainWindow::Tell(const std::string& sentence) {
    if (sentence.empty()) {
        return;
    }
    untold_ += (untold_.empty() ? "" : " ") + sentence;  // none lost, in the order told
    if (isActiveWindow()) {
        TellUntold();
        return;
    }
    QTimer::singleShot(kLongestUntoldMilliseconds, this, &MainWindow::TellUntold);
}

void MainWindow::TellUntold() {
    if (!untold_.empty()) {
        announcer_->Say(std::exchange(untold_, std::string()));
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !untold_.empty()) {
        QTimer::singleShot(0, this, &MainWindow::TellUntold);  // after the focus is told
    }
    if (event->type() != QEvent::WindowStateChange || frameRestored_) {
        return;
    }
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasEnlarged =
        (change->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    if (wasEnlarged && windowState() == Qt::WindowNoState) {
        frameRestored_ = true;
        SetRestoredFrame();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Handle(game::input::MainWindowClosed{});
}

void MainWindow::Render() {
    RenderTurn();
    RenderChoices();
    RenderScene();
    RenderSpeech();
}

// What a screen reader reads out of the controls follows the state; a fin tick changes none of it.
void MainWindow::RenderSpeech() {
    const turn::TurnState& turn = game_.engine().state();
    const scene::SceneState& scene = game_.scene().state();
    SetSpokenName(ui_.wordHeading, "Raad het woord: " + speech::WordText(turn));
    SetSpokenName(ui_.score, speech::ScoreText(turn));
    SetSpokenDescription(ui_.letterRow, speech::LetterRowText(turn, scene));
    SetSpokenName(ui_.beach, speech::GallowsText(scene));
    SetSpokenDescription(ui_.beach, speech::BeachText(scene));
    SetSpokenDescription(ui_.sea, speech::SeaText(scene));
    SetSpokenDescription(ui_.cliff, speech::CliffText(scene));
}

void MainWindow::RenderTurn() {
    const turn::TurnState& state = game_.engine().state();
    for (std::size_t i = 0; i < ui_.cells.size(); ++i) {
        SetCaption(ui_.cells[i], state.cells[i].caption);
        SetShown(ui_.cells[i], state.cells[i].shown);
    }
    ui_.letterRow->ShowLetters(state.lettersLeft);
    SetEnabled(ui_.guessWord, state.canGuessWord);
    SetEnabled(ui_.newWord, state.canAskNewWord);
    SetCaption(ui_.score, state.scoreShown);
    SetCaption(ui_.turns, state.turnCountShown);
    SetCaption(ui_.turnsWord, state.turnsWord);
}

void MainWindow::RenderChoices() {
    const pupils::ChoiceState& shown = game_.choices();
    ui_.scoreFrame->SetCaption(QString::fromStdString(shown.scoreCaption));
    SetSpokenName(ui_.scoreFrame, speech::WithoutDirectionMarks(shown.scoreCaption));
    SetCaption(ui_.groupCaption, shown.groupCaption);
    SetCaption(ui_.levelCaption, shown.levelCaption);
    // The current group and level are greyed, and say so to a screen reader.
    const auto setChoice = [](ButtonControl* button, bool enabled) {
        SetEnabled(button, enabled);
        SetSpokenDescription(button, enabled ? button->spec().spokenDescription
                                             : QString::fromUtf8(speech::kChosenText.data(),
                                                                 speech::kChosenText.size()));
    };
    for (std::size_t i = 0; i < ui_.groupButtons.size(); ++i) {
        setChoice(ui_.groupButtons[i], shown.canChooseGroup[i]);
    }
    for (std::size_t i = 0; i < ui_.levelButtons.size(); ++i) {
        setChoice(ui_.levelButtons[i], shown.canChooseLevel[i]);
    }
}

void MainWindow::RenderScene() {
    const scene::SceneState& s = game_.scene().state();
    for (std::size_t i = 0; i < ui_.gallowsShapes.size(); ++i) {
        SetShown(ui_.gallowsShapes[i], s.gallowsShapes[i]);
    }
    for (std::size_t i = 0; i < ui_.gallowsLines.size(); ++i) {
        SetShown(ui_.gallowsLines[i], s.gallowsLines[i]);
    }
    SetShown(ui_.pirate, s.pirateAtRest);
    SetShown(ui_.frowningPirate, s.pirateFrowns);
    SetShown(ui_.cloud, s.cloud);
    SetShown(ui_.rain, s.rain);
    SetShown(ui_.sun, s.sun);
    SetShown(ui_.lightning[0], s.lightning[0]);
    SetShown(ui_.lightning[1], s.lightning[1]);
    SetShown(ui_.shutChest, s.chestClosed);
    SetShown(ui_.leapingShark, s.leapingShark);
    const auto placeFin = [this](QWidget* image, const scene::FinImage& fin) {
        const QPoint place = scaler_.Point(fin.left, scene::kFinTop);
        if (image->pos() != place) {
            image->move(place);
        }
        SetShown(image, fin.shown);
    };
    placeFin(ui_.finSwimmingRight, s.shark);
    placeFin(ui_.finSwimmingLeft, s.fin);
    SyncTimers();
}

void MainWindow::SyncTimers() {
    const auto follow = [](QTimer& timer, bool enabled) {
        if (enabled && !timer.isActive()) {
            timer.start();
        } else if (!enabled && timer.isActive()) {
            timer.stop();
        }
    };
    follow(sharkTimer_, game_.scene().state().sharkSwims);
    follow(finTimer_, game_.scene().state().finSwims);
}

}  // namespace raadsloep::qt
