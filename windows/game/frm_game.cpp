// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/frm_game.h"

#include "settings/language.h"
#include "settings/load_game_settings.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "sound/play_wave.h"
#include "stats/stats_sections.h"
#include "ui/message_boxes.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "ui/window_pos.h"
#include "windows/game/background_picture.h"
#include "windows/game/device_pixels.h"
#include "windows/game/field_box.h"
#include "windows/game/field_surround.h"
#include "windows/game/frame_pixels.h"
#include "windows/game/game_session.h"
#include "windows/game/hint_lookout.h"
#include "windows/game/keyboard.h"
#include "windows/game/status_bar.h"
#include "windows/game/store_notices.h"
#include "windows/hints/frm_hints.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <stdexcept>
#include <utility>

namespace tessalume {

namespace {

constexpr QPoint WindowPosition(10, 10);
constexpr int DefaultAnimationInterval = 50;

constexpr int VersionTopic = 13;

} // namespace

TfrmGame::TfrmGame(std::filesystem::path storeFile, QWidget* parent, GameSources sources)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      TimerAni(new QTimer(this)), TimerDrop(new QTimer(this)), TimerCD(new QTimer(this)),
      newRandom_(std::move(sources.NewRandom)), askedBoard_(sources.FirstBoard),
      ticker_(sources.AnimationTicks ? std::move(sources.AnimationTicks)
                                     : std::make_unique<TimerTicker>(*TimerAni)),
      dropTicker_(sources.DropTicks ? std::move(sources.DropTicks)
                                    : std::make_unique<TimerTicker>(*TimerDrop)),
      secondTicker_(sources.SecondTicks ? std::move(sources.SecondTicks)
                                        : std::make_unique<TimerTicker>(*TimerCD)),
      director_(*this, *ticker_, *secondTicker_, *dropTicker_), sysComp_(std::move(storeFile)),
      statistics_(sysComp_), keeper_(sysComp_, director_, statistics_.State()),
      tools_(sysComp_, *this, director_, sources.Analysis) {
    if (!newRandom_) {
        newRandom_ = [] { return std::make_unique<ClockRandom>(); };
    }
    // The notices wait for the status bar and for every set-up to end.
    notices_ = std::make_unique<StoreNotices>(
        sysComp_, [this] { return !settingUpGame_ && status_ != nullptr; },
        [this](int textId) { SetMessage(textId); });
    sysComp_.SetProgRoot(TessalumeRoot);
    setWindowTitle(QString::fromLatin1(Caption));
    setObjectName(QStringLiteral("frmGame"));
    move(WindowPosition);
    CreateParts(sources.Analysis.Threads);
    qApp->installEventFilter(this);
    KeepAtSessionEnd();
    // Called on the worker thread; the window takes the picture on its own.
    backgroundPictures_.OnDecoded([this] {
        QMetaObject::invokeMethod(
            this, [this] { PictureArrived(); }, Qt::QueuedConnection);
    });
    FormCreate();
    RestoreWindowPos();
}

TfrmGame::~TfrmGame() {
    closing_ = true;
    director_.Closing();
    Reset();
    tools_.CloseAll();
    statistics_.CloseWindow();
    if (busyCursor_) {
        QApplication::restoreOverrideCursor();
    }
}

void TfrmGame::CreateParts(int analysisThreads) {
    panelTop = new TGameToolBar(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmGame::FocusWindowChanged);
    connect(NewButton(), &QToolButton::clicked, this, &TfrmGame::bttStartClick);
    connect(UndoButton(), &QToolButton::clicked, this, &TfrmGame::bttUndoClick);
    connect(InfoButton(), &QToolButton::clicked, this, &TfrmGame::bttInfoClick);
    connect(CfgButton(), &QToolButton::clicked, this, &TfrmGame::bttCfgClick);
    connect(AboutButton(), &QToolButton::clicked, this, &TfrmGame::bttAboutClick);
    connect(HelpButton(), &QToolButton::clicked, this, &TfrmGame::bttHelpClick);

    panelBack = new QFrame(this);
    panelBack->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panelBack->setLineWidth(BevelWidth);

    surround_ = new TFieldSurround(panelBack);
    surround_->OnDoubleClick([this] { ReturnToConfiguredSize(); });

    imgRamp = new TPaintBox(panelBack);
    imgRamp->SetPaintHandler([this](QPainter& painter) { imgRampPaint(painter); });
    imgRamp->SetMouseDownHandler([this](Qt::MouseButton, int shownX, int y) {
        // The game places its ramp stones in the configured stones' pixels; the ramp is drawn in
        // device pixels at the drawn stones' size.
        const int x = Scale().RampX(static_cast<int>(shownX * imgMain->Ratio()));
        const Game* game = CurrentGame();
        const bool inside =
            game != nullptr && x >= 0 && y >= 0 && x <= game->RampWidth() && y <= imgRamp->height();
        director_.RampPressed(x, inside);
    });

    imgMain = new TFieldBox(panelBack);
    imgMain->SetPaintHandler([this] { imgMainPaint(); });
    imgMain->SetMouseUpHandler(
        [this](Qt::MouseButton button, int x, int y) { imgMainMouseUp(button, x, y); });
    imgMain->SetPointerMoveHandler([this](int x, int y) { preview_.PointerMoved(x, y); });
    imgMain->SetPointerLeaveHandler([this] { preview_.PointerLeft(); });

    statusMain = new TStatusBar(this);
    status_ = std::make_unique<StatusLine>(*statusMain);
    statusMain->OnDrawPanel([this](QPainter& painter, int panel, const QRect& rect) {
        DrawPanel(painter, panel, rect);
    });
    statusMain->OnResize([this] { statusMainResize(); });
    statusMain->OnMouseMove([this] { status_->ShowWholeMessage(); });
    hint_ = std::make_unique<HintLookout>(director_, preview_, *status_, analysisThreads);

    TimerAni->setInterval(DefaultAnimationInterval);

    // Until a game has sized it, the window has the size of a game with the default settings;
    // so a start that fails at once still shows a window of the usual size.
    const GameSettings defaults;
    PlaceParts({defaults.Columns, defaults.Rows, defaults.StoneWidth, defaults.StoneHeight}, false);
}

const Game* TfrmGame::CurrentGame() const {
    return director_.CurrentGame();
}

FieldRenderer* TfrmGame::CurrentRenderer() {
    return game_ && CurrentGame() != nullptr ? &game_->Renderer : nullptr;
}

const FieldGeometry* TfrmGame::CurrentField() const {
    return game_ && CurrentGame() != nullptr ? &game_->Field : nullptr;
}

const GameSettings* TfrmGame::CurrentSettings() const {
    const Game* game = CurrentGame();
    return game != nullptr ? &game->Settings() : nullptr;
}

void TfrmGame::FormCreate() {
    settingUpGame_ = true;
    try {
        BuildGame();
    } catch (...) {
        // A half-made game goes: its field was prepared on settings of the set-up that no longer
        // exist. Whatever went wrong, the player gets the same message and a working tool bar.
        game_.reset();
        ReportStartFailure();
    }
}

void TfrmGame::BuildGame() {
    imgMain->hide();
    imgRamp->hide();
    statusMain->hide();
    SetBusyCursor(true);

    // The pictures are made empty with the session.
    auto session = std::make_unique<GameSession>();
    // A board asked for by its number replaces the kept game.
    const bool boardAsked = askedBoard_.has_value();
    std::unique_ptr<RandomSource> random =
        boardAsked ? std::make_unique<NumberedRandom>(*askedBoard_) : newRandom_();
    askedBoard_.reset();
    GameSettings settings;
    LoadGameSettings(sysComp_, settings, versionChanged_, MoveOlderLayout);
    // Only now, in the language the settings name: at the start another language's texts would
    // be read in for this one line.
    SetMessage(TextId::NewGameInProgress);
    RepaintStatusNow();

    FollowLanguage();
    LoadGlyphs();

    const BackgroundLoad picture = backgroundPictures_.Load(settings, sysComp_);
    if (picture.Shown.IsNull()) {
        throw std::runtime_error("no background picture");
    }
    const FieldGeometry field = FieldForPicture(settings, picture.Shown.Size);
    const int columns = field.Columns;
    const int rows = field.Rows;

    imgRamp->setVisible(settings.AutoDrop);
    // The field's geometry follows the drawn stones once the parts are laid out.
    session->Field = field;
    session->Renderer.Prepare(settings, columns, rows, picture.Shown, *random);
    session->Picture = picture.Shown;
    session->PictureComing = picture.Coming;
    statistics_.FollowGame(settings, versionChanged_);

    game_ = std::move(session);
    using Continued = KeptGameKeeper::Continued;
    const Continued continued = keptGameChecked_ || boardAsked
                                    ? Continued::No
                                    : keeper_.Continue(settings, columns, rows, random);
    keptGameChecked_ = true;
    if (continued != Continued::Yes) {
        director_.Start(settings, columns, rows, std::move(random));
    }
    // The field draws the look of the game's own settings, which a saved look changes.
    game_->Renderer.ReadSettings(CurrentGame()->Settings());
    // Laid out with the game in place: a window that is not at its configured size draws the
    // new game's stones at the size its space gives.
    PlaceParts(field, settings.AutoDrop);

    ShowCounts();
    SetMessage(continued == Continued::Yes       ? TextId::GameContinued
               : continued == Continued::Refused ? TextId::KeptGameUnreadable
                                                 : TextId::GoAhead);
    SetBusyCursor(false);
    imgMain->show();
    statusMain->show();
    statusMainResize();
    settingUpGame_ = false;
    preview_.SetOn(settings.Preview);
    ShowBoardNumber();
    notices_->Tell();
    PreloadSounds(settings);
}

bool TfrmGame::PictureOnItsWay() const {
    return game_ && game_->PictureComing.valid();
}

void TfrmGame::PictureArrived() {
    if (!PictureOnItsWay() ||
        game_->PictureComing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    const ScaledPicture picture = game_->PictureComing.get();
    game_->PictureComing = {};
    game_->Picture = picture;
    game_->LargerPicture = {};
    game_->Renderer.ShowPicture(picture);
    // A grown field may want it decoded larger, and the picture round the field comes anew.
    surround_->SetPicture({});
    LayOutField(false);
    imgMain->RequestFullPaint();
    imgRamp->update();
}

void TfrmGame::PreloadSounds(const GameSettings& settings) {
    if (painted_ && settings.Sounds) {
        PreloadWaveOutput();
    }
}

void TfrmGame::ReportStartFailure() {
    ShowError(this, Text(TextId::StartFailed));
    SetMessage(TextId::Error);
}

void TfrmGame::LoadGlyphs() {
    panelTop->LoadGlyphs();
    status_->LoadArrows();
}

void TfrmGame::Reset() {
    ShowCurrentStats();
    SetFieldTooltips(true);
    UndoButton()->setEnabled(false);
    director_.End();
    game_.reset();
    hint_->Stop();
    preview_.ClearHint();
    preview_.Refresh();
}

void TfrmGame::bttStartClick() {
    director_.NewGamePressed();
}

void TfrmGame::SetUpNewGame() {
    if (closing_) {
        return;
    }
    Reset();
    FormCreate();
}

void TfrmGame::ConfigurationSaved(const GameSettings& saved) {
    // The preview needs no new game and waits for no move.
    preview_.SetOn(saved.Preview);
    director_.Saved(saved);
}

void TfrmGame::FollowSavedConfiguration(const GameSettings& saved, const SaveEffects& effects) {
    PreloadSounds(saved);
    statistics_.FollowSave(saved, effects, versionChanged_);
    // A count-down window is made at the first paint of the next auto-drop game.
    if (!saved.AutoDrop) {
        tools_.ReleaseCountDown();
    }
}

void TfrmGame::EndForRestart() {
    ShowInformation(this, Text(TextId::CfgRestartNeeded));
    terminate_();
}

bool TfrmGame::ShowLook(const GameSettings&, const GameSettings&) {
    if (!game_) {
        return true;
    }
    try {
        game_->Renderer.Restyle(*director_.Random());
    } catch (const std::exception&) {
        // A missing picture keeps the look the game had; the next game reports it.
        return false;
    }
    imgMain->RequestFullPaint();
    imgRamp->update();
    return true;
}

void TfrmGame::bttUndoClick() {
    director_.UndoPressed(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
}

void TfrmGame::bttInfoClick() {
    if (TfrmStats* stats = statistics_.Window()) {
        stats->show();
        stats->raise();
    }
}

void TfrmGame::bttCfgClick() {
    emit ConfigurationWanted(this, false);
}

void TfrmGame::bttAboutClick() {
    emit AboutWanted(this);
}

void TfrmGame::bttHelpClick() {
    emit HelpWanted(this, helpContext_);
}

void TfrmGame::CreateStatsWindow() {
    if (statistics_.Window() != nullptr) {
        return;
    }
    const GameSettings* settings = CurrentSettings();
    TfrmStats& stats =
        statistics_.MakeWindow(settings ? *settings : GameSettings{}, versionChanged_);
    connect(&stats, &TfrmStats::AboutWanted, this, &TfrmGame::AboutWanted);
    connect(&stats, &TfrmStats::CountModeWanted, this,
            [this](QWidget* from) { emit ConfigurationWanted(from, true); });
    stats.OnPlayBoard([this](BoardNumber number) { PlayBoard(number); });
    ShowBoardNumber();
}

void TfrmGame::ShowCurrentStats() {
    statistics_.ShowCurrent();
}

void TfrmGame::imgMainMouseUp(Qt::MouseButton button, int x, int y) {
    const FieldGeometry* field = CurrentField();
    if (settingUpGame_ || field == nullptr) {
        return;
    }
    const MouseButton which = button == Qt::RightButton    ? MouseButton::Right
                              : button == Qt::MiddleButton ? MouseButton::Middle
                                                           : MouseButton::Left;
    director_.FieldReleased(which, field->CellAt(x, y));
}

void TfrmGame::PlayCursorCell() {
    if (const std::optional<QPoint> at = preview_.TakeCursorClick()) {
        imgMainMouseUp(Qt::LeftButton, at->x(), at->y());
    }
}

void TfrmGame::imgMainPaint() {
    const Board* board = director_.ShownBoard();
    if (settingUpGame_ || board == nullptr) {
        return;
    }
    game_->Renderer.PaintAll(imgMain->Canvas(), *board, director_.ShownFlags());
    director_.FieldPainted();
}

void TfrmGame::imgRampPaint(QPainter& painter) {
    const Game* game = CurrentGame();
    if (game_ && game != nullptr && game->Settings().AutoDrop) {
        const qreal ratio = imgMain->Ratio();
        const QSize device = ToDevicePixels(imgRamp->rect(), ratio).size();
        game_->RampView.Paint(painter, device.width(), device.height(), *game, game_->Renderer,
                              Scale(), ratio);
    }
}

void TfrmGame::Draw(const Step& drawing, const Board& board) {
    QImage& canvas = imgMain->Canvas();
    FieldRenderer& renderer = game_->Renderer;
    const FieldGeometry& field = game_->Field;
    if (const auto* d = std::get_if<step::DrawCell>(&drawing)) {
        const QPoint slide = SlideOffset(field, *d);
        frameDrawn_.Add(renderer.DrawStone(canvas, board, d->Cell, slide.x(), slide.y(), d->Flags));
    } else if (std::holds_alternative<step::DrawAll>(drawing)) {
        renderer.PaintAll(canvas, board, {});
        frameDrawn_.Add(canvas.rect());
    } else if (const auto* g = std::get_if<step::CopyGround>(&drawing)) {
        const QRect ground = GroundRect(field, *g);
        frameDrawn_.Add(
            renderer.CopyGround(canvas, ground.x(), ground.y(), ground.width(), ground.height()));
    } else if (const auto* b = std::get_if<step::DrawBreak>(&drawing)) {
        const QPoint corner = BreakCorner(field, *b);
        frameDrawn_.Add(renderer.DrawBreakFrame(canvas, b->Frame, corner.x(), corner.y()));
    }
}

void TfrmGame::PresentFrame() {
    imgMain->MarkDirty(frameDrawn_.Take());
}

void TfrmGame::ShowField(bool shown) {
    imgMain->setVisible(shown);
    imgRamp->setVisible(shown);
}

void TfrmGame::RefreshRamp() {
    imgRamp->update();
}

void TfrmGame::PlaySound(const char* name) {
    PlayWave(name);
}

void TfrmGame::Beep() {
    QApplication::beep();
}

void TfrmGame::Notify(std::string_view text) {
    ShowMessage(this, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

bool TfrmGame::HintsShown() const {
    return tools_.HintsShown();
}

void TfrmGame::ShowHints(int cell) {
    tools_.ShowHints(cell);
}

void TfrmGame::DescribeHint(int cell) {
    tools_.DescribeHint(cell);
}

void TfrmGame::FormActivate() {
    if (aboutFirstStartMarked_) {
        return;
    }
    const bool first = sysComp_.FirstStart();
    // A changed store is told once a run: coming back from the help viewer activates the game
    // window again.
    const bool versionNotice = versionChanged_ && !versionNoticeGiven_;
    if (versionNotice) {
        versionNoticeGiven_ = true;
        if (!first) {
            emit HelpWanted(this, LanguageOffset + VersionTopic);
        }
    }
    if (first) {
        bttAboutClick();
        aboutFirstStartMarked_ = true;
    }
    if (versionNotice) {
        emit LauncherWanted(this, false);
    }
}

// The game window is activated at the start and whenever the focus comes to it from another
// window of the program; coming back from another program is no activation of the game's own.
void TfrmGame::FocusWindowChanged(QWindow* now) {
    const bool fromOwnWindow = lastFocusWindow_ != nullptr;
    lastFocusWindow_ = now;
    if (now == nullptr || now != windowHandle() || (activatedOnce_ && !fromOwnWindow)) {
        return;
    }
    activatedOnce_ = true;
    FormActivate();
}

void TfrmGame::FollowLanguage() {
    helpContext_ = LanguageOffset;
    ProcStrings();
    preview_.Refresh();
}

void TfrmGame::ProcStrings() {
    panelTop->ProcStrings();
    // A change of language must not bring back the field's tooltips once the game is under way.
    SetFieldTooltips(fieldTooltips_);
    statusMainResize();
}

void TfrmGame::SetFieldTooltips(bool on) {
    fieldTooltips_ = on;
    // The board's number stays in the tooltip once the beginner's hint has gone.
    const QString number = BoardNumberText();
    const QString hint = on ? Text(TextId::HintField) : QString();
    imgMain->setToolTip(hint.isEmpty() || number.isEmpty() ? hint + number
                                                           : hint + QLatin1Char('\n') + number);
    imgRamp->setToolTip(on ? Text(TextId::HintRamp) : QString());
}

void TfrmGame::SetMessage(int textId) {
    status_->SetMessage(textId);
}

bool TfrmGame::MessageShows(int textId) const {
    return status_->MessageShows(textId);
}

const FieldGeometry* TfrmGame::InputField() const {
    return settingUpGame_ ? nullptr : CurrentField();
}

void TfrmGame::ShowOverlay(FieldOverlay overlay) {
    imgMain->SetOverlay(std::move(overlay));
}

void TfrmGame::ShowPreviewText(const QString& text) {
    status_->SetPreviewText(text);
}

void TfrmGame::ShowSeconds(int seconds) {
    tools_.ShowSeconds(seconds);
}

void TfrmGame::ShowCountDownWindow() {
    tools_.ShowCountDown([this] { Suspend(); });
}

void TfrmGame::ShowHintsWindow() {
    tools_.Hints().ShowHintsWindow();
}

void TfrmGame::SetUndoEnabled(bool enabled) {
    UndoButton()->setEnabled(enabled);
}

bool TfrmGame::ConfirmUndoAfterEnd() {
    // One line break between the two sentences.
    return AskYesNo(this,
                    Text(TextId::CheatAlarm) + QLatin1Char('\n') + Text(TextId::ContinueQuestion));
}

void TfrmGame::FailAndQuit(int textId) {
    ShowError(this, Text(textId));
    close();
    QCoreApplication::exit(EXIT_FAILURE);
}

void TfrmGame::ReportMovePoints(int points) {
    statistics_.ReportMovePoints(points);
}

void TfrmGame::RegisterGameResult(bool bestListPlace) {
    const Game* game = CurrentGame();
    if (game == nullptr) {
        return;
    }
    statistics_.Register(*game, versionChanged_, bestListPlace);
    tools_.FollowEndedGame();
}

void TfrmGame::FindHint(const Board& board) {
    hint_->Find(board, CurrentSettings()->LowScore);
}

bool TfrmGame::HintSearching() const {
    return hint_->Searching();
}

void TfrmGame::ShowAnalysisWindow() {
    tools_.ShowAnalysis();
}

void TfrmGame::RepaintStatusNow() {
    statusMain->repaint();
}

void TfrmGame::SetBusyCursor(bool busy) {
    if (busy == busyCursor_) {
        return;
    }
    busyCursor_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TfrmGame::ShowCounts() {
    if (const Game* game = CurrentGame()) {
        status_->ShowCounts(*game);
    }
}

void TfrmGame::statusMainResize() {
    const GameSettings* settings = CurrentSettings();
    status_->FollowCountMode(settings == nullptr || settings->LowScore);
}

void TfrmGame::DrawPanel(QPainter& painter, int panel, const QRect& rect) {
    const GameSettings* settings = CurrentSettings();
    if (panel != PanelArrow || !game_ || settings == nullptr) {
        return;
    }
    status_->PaintArrow(painter, rect, settings->LowScore);
}

void TfrmGame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const bool wasMinimized =
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
        if (isMinimized() && !wasMinimized) {
            windowsAside_.PutAside(*this);
            PauseWhileMinimized();
        } else if (!isMinimized() && wasMinimized) {
            ResumeAfterBossKey();
            windowsAside_.BringBack();
        }
    }
}

void TfrmGame::BossKey() {
    // Whatever fails here, the steps before keep their effect and the player hears nothing.
    try {
        disguise_.PutOn(*this);
        if (Pausable() && !director_.GamePaused()) {
            Suspend();
        }
    } catch (...) {
    }
}

void TfrmGame::PauseWhileMinimized() {
    try {
        const GameSettings* settings = CurrentSettings();
        if (!director_.GamePaused() && settings != nullptr && settings->AutoDrop) {
            Suspend();
        }
    } catch (...) {
    }
}

void TfrmGame::ResumeAfterBossKey() {
    try {
        if (disguise_.TakeOff(*this, QString::fromLatin1(Caption)) && director_.GamePaused()) {
            Suspend();
        }
    } catch (...) {
    }
}

bool TfrmGame::UndoEnabled() const {
    return UndoButton()->isEnabled();
}

bool TfrmGame::Pausable() const {
    const GameSettings* settings = CurrentSettings();
    return settings != nullptr && settings->AutoDrop && tools_.CountDown() != nullptr;
}

void TfrmGame::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // The window and all its parts are painted and flushed in one go; a timer of no delay
        // comes after that.
        QTimer::singleShot(0, this, [this] {
            emit FirstPaintShown();
            backgroundPictures_.StartWorkers();
            // After what else waited for the first paint: the sound module loads on a thread of
            // its own, if there are sounds to play.
            QTimer::singleShot(0, this, [this] {
                if (const GameSettings* settings = CurrentSettings()) {
                    PreloadSounds(*settings);
                }
            });
        });
    }
}

void TfrmGame::closeEvent(QCloseEvent* event) {
    saveWindowPos(sysComp_, *this);
    closing_ = true;
    director_.Closing();
    // With the ramp and the seconds of this moment.
    keeper_.Keep(true);
    event->accept();
}

bool TfrmGame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    // A key goes first to the part with the focus (the window itself when none has it), then to
    // its parents while none takes it; it counts once, at the first.
    const QWidget* first = focusWidget() != nullptr ? focusWidget() : this;
    if (watched == first && first->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        FormKeyDown(*this, key->key(), key->modifiers());
    }
    return false;
}

} // namespace tessalume
