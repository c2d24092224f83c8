// The game window's layout: the field at the configured size, or as large as a grown or shrunk
// window holds it.
#include "core/game.h"
#include "ui/paint_box.h"
#include "ui/screen_fit.h"
#include "ui/window_pos.h"
#include "windows/game/field_box.h"
#include "windows/game/field_surround.h"
#include "windows/game/frm_game.h"
#include "windows/game/game_session.h"
#include "windows/game/status_bar.h"

#include <QFrame>
#include <QResizeEvent>
#include <algorithm>
#include <exception>

namespace tessalume {

namespace {

// The tool bar's buttons end here; a window may not be narrower (unless its field is).
constexpr int ToolBarWidth = 185;
// The ramp is a stone high with a pixel line above and below it.
constexpr int RampExtra = 2;

} // namespace

FieldScale TfrmGame::Scale() const {
    const QSize configured(configuredField_.StoneWidth, configuredField_.StoneHeight);
    if (!game_ || game_->Renderer.StoneSize().isEmpty()) {
        return {configured, configured};
    }
    return {configured, game_->Renderer.StoneSize()};
}

QSize TfrmGame::ConfiguredClientSize() const {
    const int rampHeight = configuredRamp_ ? configuredField_.StoneHeight + RampExtra : 0;
    const int fieldWidth = static_cast<int>(configuredField_.Width());
    const int fieldHeight = static_cast<int>(configuredField_.Height());
    return {fieldWidth - 1 + ClientMargin,
            fieldHeight - 1 + ToolBarHeight + TStatusBar::BarHeight + rampHeight + ClientMargin};
}

void TfrmGame::PlaceParts(const FieldGeometry& field, bool ramp) {
    // A window at the size of its last field takes the new one's; one the player has sized keeps
    // its size.
    const bool followsField = configuredField_.Columns == 0 || size() == ConfiguredClientSize();
    configuredField_ = field;
    configuredRamp_ = ramp;
    const QSize configured = ConfiguredClientSize();
    // The smallest window still shows the tool bar and a field of one-pixel stones.
    setMinimumSize(std::min(configured.width(), ToolBarWidth),
                   ToolBarHeight + TStatusBar::BarHeight + ClientMargin + field.Rows +
                       (ramp ? 1 + RampExtra : 0));
    if (followsField && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        resize(configured);
    }
    LayOutField(true);
}

void TfrmGame::LayOutField(bool full) {
    const int clientWidth = width();
    const int clientHeight = height();
    panelTop->setGeometry(0, 0, clientWidth, ToolBarHeight);
    const int backHeight = clientHeight - ToolBarHeight - TStatusBar::BarHeight;
    panelBack->setGeometry(0, ToolBarHeight, clientWidth, backHeight);
    statusMain->setGeometry(0, clientHeight - TStatusBar::BarHeight, clientWidth,
                            TStatusBar::BarHeight);
    if (configuredField_.Columns < 1) {
        return;
    }
    const QSize space(clientWidth - 2 * BevelWidth, backHeight - 2 * BevelWidth);
    const QSize configuredStone(configuredField_.StoneWidth, configuredField_.StoneHeight);
    QSize stone = configuredStone;
    const Game* game = CurrentGame();
    if (game_ && game != nullptr) {
        const QSize fitted = FittedStoneSize(configuredStone, configuredField_.Columns,
                                             configuredField_.Rows, configuredRamp_, space);
        try {
            game_->Renderer.Rescale(fitted.width(), fitted.height(), game_->Picture);
        } catch (const std::exception&) {
            // Without memory for the larger pictures the field stays at the size it had.
        }
        stone = game_->Renderer.StoneSize();
    }
    const QSize field(configuredField_.Columns * stone.width() + 1,
                      configuredField_.Rows * stone.height() + 1);
    const int rampHeight = configuredRamp_ ? stone.height() + RampExtra : 0;
    const int left = BevelWidth + std::max(0, (space.width() - field.width()) / 2);
    const int top = BevelWidth + std::max(0, (space.height() - rampHeight - field.height()) / 2);
    imgRamp->setGeometry(left, top, field.width(), rampHeight);
    imgMain->move(left, top + rampHeight);
    const bool newCanvas = full || imgMain->Canvas().size() != field;
    if (newCanvas) {
        imgMain->SetFieldSize(field);
    }

    const bool filled =
        field.width() >= space.width() && field.height() + rampHeight >= space.height();
    surround_->setVisible(!filled && game_ && game != nullptr);
    if (!filled && game_ && game != nullptr) {
        surround_->setGeometry(BevelWidth, BevelWidth, space.width(), space.height());
        if (surround_->Picture().size() != space) {
            try {
                surround_->SetPicture(
                    BackgroundFor(game_->Picture, space, game->Settings().FitWindow, false));
            } catch (const std::exception&) {
                surround_->SetPicture({});
            }
        }
        surround_->lower();
    }
    if (newCanvas) {
        imgRamp->update();
        preview_.Refresh();
    }
}

void TfrmGame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutField(false);
}

QPoint TfrmGame::ConfiguredPoint(int x, int y) const {
    return Scale().ToConfigured({x, y}, configuredField_.Columns, configuredField_.Rows);
}

void TfrmGame::ReturnToConfiguredSize() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        showNormal();
    }
    resize(ConfiguredClientSize());
}

void TfrmGame::RestoreWindowPos() {
    setWindowPos(sysComp_, *this, QRect(pos(), size()));
    FitOnScreen(*this);
}

} // namespace tessalume
