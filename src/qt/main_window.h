// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window Form1: built from the control table, scaled to fit, drawing the state of the
// turn engine and the scene and turning clicks, keys and ticks into calls of their handlers.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "qt/announcer.h"
#include "qt/control_set.h"
#include "qt/picture_book.h"
#include "qt/qt_host.h"
#include "qt/splash_window.h"
#include "scene/scene.h"
#include "turn/turn_engine.h"
#include "window/pupils.h"
#include "window/splash.h"
#include "window/startup.h"
#include "window/window_shell.h"
#include "window/window_state.h"
#include "wordstore/word_choice.h"

namespace raadsloep::qt {

class MainWindow : public QMainWindow, private window::WindowShell {
    Q_OBJECT

  public:
    // Timer4 and Timer5: one step of the fin every tick, one crossing of the sea in about 1.4 s.
    static constexpr int kFinTickMilliseconds = 55;

    // `programFolder` holds db/ with the word files; no other folder is read.
    explicit MainWindow(std::string programFolder);
    // Each group's file comes from the first of `wordFolders` that holds it.
    explicit MainWindow(std::vector<std::string> wordFolders);
    ~MainWindow() override;

    // The load handler: splash, name prompt and first word; then the window shows itself.
    void Start();

    QtHost& host() { return host_; }
    turn::TurnEngine& engine() { return engine_; }
    const scene::Scene& scene() const { return scene_; }
    window::WindowState& choices() { return windowState_; }  // name, group and level shown
    window::Pupils& pupils() { return pupils_; }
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

    // Runs a handler of the logic and shows what it did.
    template <typename Handler>
    void Handle(Handler&& handler) {
        handler();
        Render();
    }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // What the start-up and splash logic ask of the windows.
    void ShowSplash() override;
    void StopSplashTimer() override;
    void CloseSplash() override;
    void ShowMainWindow() override;

    void BuildMenu();
    void BindControls();
    // A group or level button: the focus goes to the letter row, then the choice is told.
    template <typename Handler>
    void Choose(Handler&& handler);
    void SetTabOrder();
    void FitToWindow();
    void ScaleMenus(double scale);
    void SetRestoredFrame();
    void RenderTurn();
    void RenderWindowState();
    void RenderScene();
    void RenderSpeech();
    std::string NewWordNews();
    void Tell(const std::string& sentence);
    void PickLetter(char letter);
    void TellUntold();
    void SyncTimers();
    void Tick(void (scene::Scene::*step)());

    PictureBook book_;
    QtHost host_;
    scene::Scene scene_;
    wordstore::WordChooser chooser_;
    turn::TurnEngine engine_;
    window::WindowState windowState_;
    window::Pupils pupils_;
    window::Splash splash_;
    window::Startup startup_;
    QPointer<SplashWindow> splashWindow_;

    QWidget* stage_;   // the client area below the menu
    QWidget* canvas_;  // the layout, scaled and centred on the stage
    std::unique_ptr<ControlSet> controls_;
    Announcer* announcer_;
    std::uint64_t toldGuess_ = 0;    // the number of the last guess told
    std::uint64_t toldWord_ = 0;     // the engine's count of words laid out, when last told
    std::uint64_t toldNames_ = 0;    // the names given, when last told
    std::uint64_t toldRefusal_ = 0;  // the number of the last box about a word told after it
    std::string untold_;             // waits for the window to be active again
    Scaler scaler_{0};
    int menuAtOneToOne_ = 0;   // the menu bar's height at 1:1
    double menuWanted_ = 1.0;  // the scale the room asked for when the menus were last scaled
    double menuScale_ = 1.0;   // the menus' scale, which the layout takes too
    QTimer timer4_;
    QTimer timer5_;
    bool ticking_ = false;
    bool frameRestored_ = false;  // the first restore has placed the frame with its real margins
};

}  // namespace raadsloep::qt
