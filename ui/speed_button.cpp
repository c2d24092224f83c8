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

void TSpeedButton::SetGlyph(const QImage& picture, const QImage& doubleSize) {
    glyphs_ = {};
    if (picture.isNull() || picture.width() < GlyphCount) {
        update();
        return;
    }
    const QImage keyed = TransparentByBottomLeft(picture);
    const int width = keyed.width() / GlyphCount;
    for (int i = 0; i < GlyphCount; ++i) {
        QImage plain = keyed.copy(i * width, 0, width, keyed.height());
        if (doubleSize.isNull()) {
            glyphs_[i] = DensityPicture(std::move(plain), QImage());
            continue;
        }
        // Cut and keyed only on a screen that shows it: each glyph keys its own piece, in the
        // colour of the whole drawing's bottom-left pixel.
        glyphs_[i] = DensityPicture(std::move(plain), [doubleSize, i] {
            const int doubleWidth = doubleSize.width() / GlyphCount;
            return TransparentByKey(
                doubleSize.copy(i * doubleWidth, 0, doubleWidth, doubleSize.height()),
                doubleSize.pixel(0, doubleSize.height() - 1));
        });
    }
    update();
}

int TSpeedButton::GlyphState() const {
    // Checked first, so disabled wins over pressed.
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
    const DensityPicture& glyph = glyphs_[GlyphState()];
    if (glyph.IsNull()) {
        return;
    }
    // A pressed button shows its glyph one pixel down and to the right.
    const int shift = isDown() ? 1 : 0;
    const QSize size = glyph.Size();
    const QPoint at((width() - size.width()) / 2 + shift, (height() - size.height()) / 2 + shift);
    // The style may have left smoothing on; a plain glyph blown up stays sharp-edged without it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(at, size), glyph.For(devicePixelRatioF()));
}

} // namespace tessalume
