// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's main window: built from the control table, scaled to fit, drawing the state of the
// game logic, turning clicks, keys, ticks and the answers of boxes into its inputs, and doing the
// effects it returns: boxes that do not wait, timers for its waits, the splash, quitting.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "qt/announcer.h"
#include "qt/control_set.h"
#include "qt/game_controls.h"
#include "qt/picture_book.h"
#include "qt/qt_host.h"
#include "qt/splash_window.h"
#include "wordstore/word_choice.h"

namespace raadsloep::qt {

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // The shark's and the fin's timers: a step every tick, across the sea in about 1.4 s.
    static constexpr int kFinTickMilliseconds = 55;

    // `programFolder` holds db/ with the word files; no other folder is read.
    explicit MainWindow(std::string programFolder);
    // Each group's file comes from the first of `wordFolders` that holds it.
    explicit MainWindow(std::vector<std::string> wordFolders);
    ~MainWindow() override;

    // The start: splash, name prompt and first word; then the window shows itself. Returns
    // at once: the start goes on as its waits end and its boxes are answered.
    void Start();

    QtHost& host() { return host_; }
    const game::Game& game() const { return game_; }
    turn::TurnEngine& engine() { return game_.engine(); }
    const scene::Scene& scene() const { return game_.scene(); }
    pupils::ChoiceState& choices() { return game_.choices(); }  // name, group and level shown
    const pupils::Pupils& pupils() const { return game_.pupils(); }
    // The splash window while it is up, else nullptr.
    SplashWindow* splashWindow() const { return splashWindow_.data(); }
    const ControlSet& controls() const { return *controls_; }
    const PictureBook& pictures() const { return book_; }
    // What a screen reader was last told of a guess or a choice.
    const Announcer& announcer() const { return *announcer_; }
    double scale() const { return scaler_.scale(); }
    // The scale the message and input boxes take.
    double BoxScale() const;

    // Brings every control up to date with the logic's state.
    void Render();

    // Gives the logic one input, shows the state it leaves and does its effects. An input that
    // comes while effects are done (a box deleted at once, say) waits for them.
    void Handle(game::Input input);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Take(game::Input input);
    void Perform(const Effects& effects);
    void ShowBox(const effect::ShowBox& shown);
    QTimer& WaitTimer(Wait wait);
    void ShowSplash();
    void StopSplashTimer();
    void CloseSplash();
    void ShowMainWindow();

    void BuildMenu();
    void BindControls();
    void FocusLetterRow();
    void SetTabOrder();
    void FitToWindow();
    void ScaleMenus(double scale);
    void SetRestoredFrame();
    void RenderTurn();
    void RenderChoices();
    void RenderScene();
    void RenderSpeech();
    void Tell(const std::string& sentence);
    void PickLetter(char letter);
    void TellUntold();
    void SyncTimers();

    PictureBook book_;
    QtHost host_;
    wordstore::WordChooser chooser_;
    game::Game game_;
    QPointer<SplashWindow> splashWindow_;
    std::deque<game::Input> inputs_;  // taken one after another
    bool handling_ = false;

    QWidget* stage_;   // the client area below the menu
    QWidget* canvas_;  // the layout, scaled and centred on the stage
    std::unique_ptr<ControlSet> controls_;
    GameControls ui_;  // the controls of `controls_` that the window drives
    Announcer* announcer_;
    std::string untold_;  // waits for the window to be active again
    Scaler scaler_{0};
    int menuAtOneToOne_ = 0;   // the menu bar's height at 1:1
    double menuWanted_ = 1.0;  // the scale the room asked for when the menus were last scaled
    double menuScale_ = 1.0;   // the menus' scale, which the layout takes too
    QTimer sharkTimer_;
    QTimer finTimer_;
    std::array<QTimer, 3> waits_;  // the frown, the start's wait and the splash's, by Wait
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // gone with the window
    bool frameRestored_ = false;  // the first restore has placed the frame with its real margins
};

}  // namespace raadsloep::qt
