// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's layout: the field at the configured size, or as large as a grown or shrunk
// window holds it.
#include "core/game.h"
#include "ui/paint_box.h"
#include "ui/screen_fit.h"
#include "ui/window_pos.h"
#include "windows/game/device_pixels.h"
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
    // The field is drawn for the screen's pixels, which may be smaller than the layout's.
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSpace(static_cast<int>(space.width() * ratio),
                            static_cast<int>(space.height() * ratio));
    const QSize configuredStone(configuredField_.StoneWidth, configuredField_.StoneHeight);
    QSize stone = FittedStoneSize(configuredStone, configuredField_.Columns, configuredField_.Rows,
                                  configuredRamp_, deviceSpace);
    const Game* game = CurrentGame();
    const bool playing = game_ && game != nullptr;
    bool newPicture = false;
    if (playing) {
        newPicture = DecodePictureFor(deviceSpace, game->Settings().FitWindow);
        const bool configured = stone == configuredStone;
        const ScaledPicture& source =
            configured || game_->LargerPicture.IsNull() ? game_->Picture : game_->LargerPicture;
        try {
            game_->Renderer.Rescale(stone.width(), stone.height(), source,
                                    newPicture && !configured);
        } catch (const std::exception&) {
            // Without memory for the larger pictures the field stays at the size it had.
        }
        stone = game_->Renderer.StoneSize();
        // Clicks, the preview and the moves' frames find the cells where they are drawn.
        game_->Field.StoneWidth = stone.width();
        game_->Field.StoneHeight = stone.height();
    }
    const QSize field(configuredField_.Columns * stone.width() + 1,
                      configuredField_.Rows * stone.height() + 1);
    const QSize ramp(field.width(), configuredRamp_ ? stone.height() + RampExtra : 0);
    const QSize shownField = ToLayoutSize(field, ratio);
    const int rampHeight = ToLayoutSize(ramp, ratio).height();
    const int left = BevelWidth + std::max(0, (space.width() - shownField.width()) / 2);
    const int top =
        BevelWidth + std::max(0, (space.height() - rampHeight - shownField.height()) / 2);
    imgRamp->setGeometry(left, top, shownField.width(), rampHeight);
    imgMain->move(left, top + rampHeight);
    const bool newCanvas = full || imgMain->Canvas().size() != field || imgMain->Ratio() != ratio;
    if (newCanvas) {
        imgMain->SetFieldSize(field, ratio);
    }

    const bool filled = field.width() >= deviceSpace.width() &&
                        field.height() + ramp.height() >= deviceSpace.height();
    surround_->setVisible(!filled && playing);
    if (!filled && playing) {
        surround_->setGeometry(BevelWidth, BevelWidth, space.width(), space.height());
        if (newPicture || surround_->Picture().size() != deviceSpace ||
            surround_->Picture().devicePixelRatio() != ratio) {
            try {
                QImage picture = SurroundFor(game_->LargerPicture.IsNull() ? game_->Picture
                                                                           : game_->LargerPicture,
                                             deviceSpace, game->Settings().FitWindow);
                picture.setDevicePixelRatio(ratio);
                surround_->SetPicture(std::move(picture));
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

bool TfrmGame::DecodePictureFor(QSize target, bool fitWindow) {
    // A picture file much larger than the configured field is held reduced; a larger field, or
    // the picture round it, would show it blown up.
    if (PictureOnItsWay()) {
        // Its arrival lays the field out again.
        return false;
    }
    const ScaledPicture& held =
        game_->LargerPicture.IsNull() ? game_->Picture : game_->LargerPicture;
    const QSize drawn = fitWindow ? target : CentredRect(held.Size, target).size();
    if (held.Pixels.size() == held.Size ||
        (held.Pixels.width() >= drawn.width() && held.Pixels.height() >= drawn.height())) {
        return false;
    }
    ScaledPicture larger = backgroundPictures_.LoadAgainFor(target, fitWindow);
    if (larger.IsNull() || larger.Size != held.Size) {
        // Gone or changed since the game began: the game keeps the picture it has.
        return false;
    }
    game_->LargerPicture = std::move(larger);
    return true;
}

void TfrmGame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutField(false);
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
