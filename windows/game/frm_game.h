// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "core/random_source.h"
#include "midend/game_director.h"
#include "midend/game_view.h"
#include "settings/language_switch.h"
#include "settings/store.h"
#include "ui/game_window_layout.h"
#include "ui/ticker.h"
#include "ui/windows_aside.h"
#include "windows/analysis/frm_analysis.h"
#include "windows/game/background_picture.h"
#include "windows/game/boss_key.h"
#include "windows/game/drawn_area.h"
#include "windows/game/field_geometry.h"
#include "windows/game/field_preview.h"
#include "windows/game/field_scale.h"
#include "windows/game/kept_game_keeper.h"
#include "windows/game/keyboard.h"
#include "windows/game/run_statistics.h"
#include "windows/game/status_line.h"
#include "windows/game/tool_bar.h"
#include "windows/game/tool_windows.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

class QFrame;
class QTimer;

namespace tessalume {

class FieldRenderer;
class Game;
class HintLookout;
class StatsState;
class TFieldBox;
class TPaintBox;
class TfrmCountDown;
class TfrmHints;
class TfrmStats;
class TFieldSurround;
class TSpeedButton;
class StoreNotices;
class TStatusBar;
struct GameSession;

// What the game window takes from outside: the source of chance of every new board and the clock
// of the animations. The game draws from the clock and ticks with its animation timer; tests put
// their own in place.
struct GameSources {
    std::function<std::unique_ptr<RandomSource>()> NewRandom;
    std::unique_ptr<Ticker> AnimationTicks;
    // The ramp's drop timer and the seconds of the count-down of an auto-drop game.
    std::unique_ptr<Ticker> DropTicks;
    std::unique_ptr<Ticker> SecondTicks;
    // The board the first game is drawn from (tessalume --board N); none: a kept game goes on,
    // or the clock picks a number.
    std::optional<BoardNumber> FirstBoard;
    // The searches of the analysis and of the hint: the analysis's time, and the threads of both.
    AnalysisBudget Analysis;
};

// The program's main window: the tool bar, the ramp of an auto-drop game, the field and the
// status bar. It shows what the mid end (GameDirector) tells it and hands the player's input to
// it. Creating it sets up the first game; every new game runs the set-up again.
class TfrmGame : public QWidget, private GameView, private PreviewSurface, private KeyCommands {
    Q_OBJECT
public:
    static constexpr int ToolBarHeight = GameWindowLayout::ToolBarHeight;
    // The bevel of the panel around ramp and field.
    static constexpr int BevelWidth = 1;
    // The window's client area is this much larger than the field in each direction: the bevel
    // on both sides and one pixel more.
    static constexpr int ClientMargin = 3;
    static constexpr const char* Caption = "Tessalume!";

    explicit TfrmGame(std::filesystem::path storeFile = TSysComp::DefaultStorePath(),
                      QWidget* parent = nullptr, GameSources sources = {});
    ~TfrmGame() override;

    // Prepares a complete game from the settings in the store; failures are reported here.
    void FormCreate();
    void FormActivate();
    // Ends the running game and frees everything it created.
    void Reset();
    void bttStartClick() override;
    // The configuration dialog has stored these settings.
    void ConfigurationSaved(const GameSettings& saved);
    // Ends the program after message 312; by default the application's event loop ends.
    void SetTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }
    void bttUndoClick() override;
    // Ctrl+Y, Ctrl+Shift+Z.
    void RedoPressed() override;
    // Ctrl+C: the board number to the clipboard. Ctrl+G: asks for a number and plays its board;
    // a number that is none is told and changes nothing.
    void CopyBoardNumber() override;
    void AskBoardNumber() override;
    // A new game on the board of the number (also a double click on a best-list entry).
    void PlayBoard(BoardNumber number);
    // "Brett Nr. N" of the running game; empty without a numbered game.
    QString BoardNumberText() const;
    void bttInfoClick() override;
    void bttCfgClick() override;
    void bttAboutClick() override;
    void bttHelpClick() override;
    void ProcStrings();

    // The message line: the text of textId in the current language; 0 clears it.
    void SetMessage(int textId) override;
    // The message line shows the text of textId now.
    bool MessageShows(int textId) const override;
    bool Closing() const { return closing_; }
    // The beginner's tooltips of field and ramp.
    void SetFieldTooltips(bool on) override;
    // Asks whether to take back a move of a finished game (texts 104 and 158). True for Yes.
    bool ConfirmUndoAfterEnd() override;

    // Pauses or resumes a running auto-drop game (the count-down window's click, the keys).
    void Suspend() override { director_.Suspend(); }

    // The statistics window (hidden), made once after the window itself; it lives as long as the
    // game window. The info button shows it; it records the results.
    void CreateStatsWindow();
    TfrmStats* StatsWindow() const { return statistics_.Window(); }
    TfrmCountDown* CountDownWindow() const { return tools_.CountDown(); }
    // The hints window, made at its first need and kept; closing it only hides it.
    TfrmHints& HintsWindow() { return tools_.Hints(); }
    TfrmHints* ExistingHintsWindow() const { return tools_.ExistingHints(); }
    // The key H: the hints window with its instruction.
    void ShowHintsWindow() override;
    // The key T: the move the search recommends, outlined, with its result on the message line.
    void HintPressed() override { director_.HintPressed(); }
    // The key B: the analysis of the game of the moment, made at its first need and kept.
    void ShowAnalysisWindow() override;
    TfrmAnalysis* ExistingAnalysisWindow() const { return tools_.ExistingAnalysis(); }
    // A hint is being looked for.
    bool HintSearching() const;
    void ShowCurrentStats();

    // The key L: the desktop launcher.
    void AskForLauncher() override { emit LauncherWanted(this, true); }
    // The program's icon in all its sizes, which the window takes back after the boss key; made
    // at its first need (its large sizes cost more than the first frame may).
    void SetProgramIcon(std::function<QIcon()> icon) { disguise_.SetProgramIcon(std::move(icon)); }
    // Escape, and Ctrl+Q.
    void BossKey() override;
    void Quit() override { close(); }
    bool UndoEnabled() const override;
    bool Pausable() const override;

signals:
    // Once a run, when the window's first paint has been flushed to the screen: what the first
    // frame does not need waits for this.
    void FirstPaintShown();
    // What the window and its statistics window ask of the program-wide windows, which the
    // program wires: from is the window whose button or key asked.
    void AboutWanted(QWidget* from);
    void ConfigurationWanted(QWidget* from, bool countModePage);
    void HelpWanted(QWidget* from, int contextNumber);
    // The desktop launcher: asked by the player (the key L), or the program's own write after a
    // change of the store's layout.
    void LauncherWanted(QWidget* from, bool asked);

public:
    // The running game; null before the first successful set-up and after a failed one.
    const Game* CurrentGame() const;
    const GameDirector& Director() const { return director_; }
    const FieldPreview& Preview() const { return preview_; }
    // The group preview and the keyboard cursor follow the game and what is shown of it.
    void RefreshPreview() override { preview_.Refresh(); }
    // The arrow keys move the keyboard cursor; Space and Enter play its cell as a left click
    // there would.
    void MoveFieldCursor(int columns, int rows) override { preview_.MoveCursor(columns, rows); }
    void PlayCursorCell() override;
    // The off-screen pictures of the running game; null when there is none.
    FieldRenderer* CurrentRenderer();
    // The running game's picture is still being decoded; the field shows its fill colour.
    bool PictureOnItsWay() const;
    // Where the running game's cells lie on the field as it is drawn (at the drawn stones' size,
    // in the canvas's pixels); null when there is none.
    const FieldGeometry* CurrentField() const;
    // The stones as the settings size them and as the field draws them: the window may be
    // larger or smaller than the field of the settings needs, and the field follows it.
    FieldScale Scale() const;
    // The client size at which the field is drawn at the settings' stone size.
    QSize ConfiguredClientSize() const;
    // Back to that size (a double click beside the field, the key 0), out of a maximised state.
    void ReturnToConfiguredSize() override;
    const GameSettings* CurrentSettings() const;
    StatsState& Stats() { return statistics_.State(); }
    TSysComp& SysComp() { return sysComp_; }
    bool BusyCursor() const { return busyCursor_; }
    // The help topic of the help button: the manual in the current language.
    int HelpContext() const { return helpContext_; }
    // A game is being set up: the field takes no clicks and paints nothing.
    bool SettingUpGame() const { return settingUpGame_; }
    // The store's layout marker was not the current one when this game's settings were read.
    bool VersionChanged() const { return versionChanged_; }
    // The boss key has been pressed in this run: every restore drops the disguise.
    bool BossKeyActive() const { return disguise_.Active(); }

    // The window's parts, for the pieces of the window and its tests.
    QWidget* ToolBarPanel() const { return panelTop; }
    TSpeedButton* NewButton() const { return panelTop->NewButton(); }
    TSpeedButton* UndoButton() const { return panelTop->UndoButton(); }
    TSpeedButton* InfoButton() const { return panelTop->InfoButton(); }
    TSpeedButton* CfgButton() const { return panelTop->CfgButton(); }
    TSpeedButton* AboutButton() const { return panelTop->AboutButton(); }
    TSpeedButton* HelpButton() const { return panelTop->HelpButton(); }
    TPaintBox* RampBox() const { return imgRamp; }
    TFieldBox* FieldBox() const { return imgMain; }
    TStatusBar* StatusBar() const { return statusMain; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The keys of the whole window, before the part that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // GameView: what the mid end shows.
    void Draw(const Step& drawing, const Board& board) override;
    void PresentFrame() override;
    void ShowField(bool shown) override;
    void RefreshRamp() override;
    void RepaintStatusNow() override;
    void ShowCounts() override;
    void SetBusyCursor(bool busy) override;
    void SetUndoEnabled(bool enabled) override;
    void ShowCountDownWindow() override;
    void ShowSeconds(int seconds) override;
    void PlaySound(const char* name) override;
    void Beep() override;
    void Notify(std::string_view text) override;
    void FailAndQuit(int textId) override;
    bool HintsShown() const override;
    void ShowHints(int cell) override;
    void DescribeHint(int cell) override;
    // The best move of the statistics follows a new maximum.
    void ReportMovePoints(int points) override;
    // Records the game that has just ended in the statistics and the best list.
    void RegisterGameResult(bool bestListPlace) override;
    void FindHint(const Board& board) override;
    void SetUpNewGame() override;
    void FollowSavedConfiguration(const GameSettings& saved, const SaveEffects& effects) override;
    void EndForRestart() override;
    bool ShowLook(const GameSettings& before, const GameSettings& now) override;
    void GameProgressed() override { keeper_.Keep(false); }
    // PreviewSurface: the field as the preview reads and marks it.
    const FieldGeometry* InputField() const override;
    void ShowOverlay(FieldOverlay overlay) override;
    void ShowPreviewText(const QString& text) override;
    void KeepAtSessionEnd();
    // The field's tooltip and the statistics window show the number of the board in play.
    void ShowBoardNumber();

    void FocusWindowChanged(QWindow* now);
    // Minimised, by the boss key or by its button: a running auto-drop game pauses. Restored
    // after a boss key in this run: the disguise goes, and a paused game goes on; without one a
    // paused game stays paused.
    void PauseWhileMinimized();
    void ResumeAfterBossKey();
    // The help topic and the hints in the language of LanguageOffset.
    void FollowLanguage();
    // The search of the hint may use analysisThreads threads.
    void CreateParts(int analysisThreads);
    void BuildGame();
    void ReportStartFailure();
    // The status bar's panels follow the count mode of the running game.
    void statusMainResize();
    void DrawPanel(QPainter& painter, int panel, const QRect& rect);
    // The tool bar's and the status bar's pictures.
    void LoadGlyphs();
    // A new game's field: the window goes to its configured size unless the player has given it
    // another one, and the parts are laid out.
    void PlaceParts(const FieldGeometry& field, bool ramp);
    // Tool bar, status bar, and between them the ramp and the field centred in the space, with
    // the stones as large as it holds; the background picture fills the rest. full: the field's
    // canvas is made anew even when its size stays.
    void LayOutField(bool full);
    // The game's picture decoded anew when it is held reduced below what drawing it over target
    // needs; true when it was.
    bool DecodePictureFor(QSize target, bool fitWindow);
    // The size and place the window had when the program last ended.
    void RestoreWindowPos();
    // A picture decoded on the worker is ready: the running game shows it if it is its own.
    void PictureArrived();
    // The sound module is loaded ahead once the first paint is out, while sounds are on.
    void PreloadSounds(const GameSettings& settings);
    void imgMainPaint();
    void imgRampPaint(QPainter& painter);
    void imgMainMouseUp(Qt::MouseButton button, int x, int y);

    QTimer* TimerAni = nullptr;
    QTimer* TimerDrop = nullptr;
    QTimer* TimerCD = nullptr;
    std::function<std::unique_ptr<RandomSource>()> newRandom_;
    // The board the next game is drawn from, when the player asked for one.
    std::optional<BoardNumber> askedBoard_;
    // Only the first game of a run may go on with a kept one.
    bool keptGameChecked_ = false;
    std::unique_ptr<Ticker> ticker_;
    std::unique_ptr<Ticker> dropTicker_;
    std::unique_ptr<Ticker> secondTicker_;
    GameDirector director_;
    FieldPreview preview_{director_, *this};
    TSysComp sysComp_;
    // Keeps the folder's picture list for as long as the program runs.
    BackgroundPictures backgroundPictures_;
    RunStatistics statistics_;
    KeptGameKeeper keeper_;
    // The count-down, hints and analysis windows.
    ToolWindows tools_;
    std::unique_ptr<GameSession> game_;
    // The program's other windows while this one is minimised.
    WindowsAside windowsAside_;
    std::function<void()> terminate_ = [] { QCoreApplication::quit(); };
    // What the steps of the frame being drawn have drawn so far.
    DrawnArea frameDrawn_;
    // The field of the settings, and whether the ramp is above it.
    FieldGeometry configuredField_;
    bool configuredRamp_ = false;
    // The background beside a field smaller than its space; hidden when the field fills it.
    TFieldSurround* surround_ = nullptr;
    int helpContext_ = 0;
    bool settingUpGame_ = false;
    bool versionChanged_ = false;
    BossKeyDisguise disguise_;
    bool busyCursor_ = false;
    bool closing_ = false;
    bool aboutFirstStartMarked_ = false;
    // The help topic and the launcher of a changed store have been given in this run.
    bool versionNoticeGiven_ = false;
    QPointer<QWindow> lastFocusWindow_;
    bool activatedOnce_ = false;
    bool painted_ = false;
    // The beginner's tooltips of field and ramp: on with a fresh game, off after its first click.
    bool fieldTooltips_ = true;

    TGameToolBar* panelTop = nullptr;
    QFrame* panelBack = nullptr;
    TPaintBox* imgRamp = nullptr;
    TFieldBox* imgMain = nullptr;
    TStatusBar* statusMain = nullptr;
    // What the status bar says; made with it.
    std::unique_ptr<StatusLine> status_;
    std::unique_ptr<StoreNotices> notices_;
    std::unique_ptr<HintLookout> hint_;
    // Last, so that it leaves the language refresh before anything it touches goes.
    TextRefresh textRefresh_{TextRefreshOrder::GameWindow, [this] { FollowLanguage(); }};
};

} // namespace tessalume
