// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speed_button.h"

#include "pictures/colour_key.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tessalume {

namespace {
constexpr int GlyphCount = 3;
enum GlyphIndex { GlyphNormal = 0, GlyphDisabled = 1, GlyphPressed = 2 };
} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetGlyph(const QImage& picture) {
    glyphs_ = {};
    if (picture.isNull() || picture.width() < GlyphCount) {
        update();
        return;
    }
    const QImage keyed = TransparentByBottomLeft(picture);
    const int width = keyed.width() / GlyphCount;
    for (int i = 0; i < GlyphCount; ++i) {
        glyphs_[i] = QPixmap::fromImage(keyed.copy(i * width, 0, width, keyed.height()));
    }
    update();
}

int TSpeedButton::GlyphState() const {
    if (!isEnabled()) {
        return GlyphDisabled;
    }
    return isDown() ? GlyphPressed : GlyphNormal;
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QPixmap& glyph = glyphs_[GlyphState()];
    if (glyph.isNull()) {
        return;
    }
    // A pressed button shows its glyph one pixel down and to the right.
    const int shift = isDown() ? 1 : 0;
    const QPoint at((width() - glyph.width()) / 2 + shift, (height() - glyph.height()) / 2 + shift);
    painter.drawPixmap(at, glyph);
}

} // namespace tessalume
