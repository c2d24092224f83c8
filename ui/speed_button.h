// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/density_picture.h"

#include <QImage>
#include <QToolButton>
#include <array>

namespace tessalume {

// A flat tool-bar button that raises under the mouse and shows one of three glyph images:
// normal, disabled and pressed, taken side by side from one picture.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    // Splits the picture into three images of equal width; its bottom-left pixel is the
    // transparent colour. A null picture leaves the button without glyph. doubleSize is the same
    // strip drawn at twice the size, shown on screens of more device pixels.
    void SetGlyph(const QImage& picture, const QImage& doubleSize = {});
    bool HasGlyph() const { return !glyphs_[0].IsNull(); }
    // The image shown in the button's present state (0 normal, 1 disabled, 2 pressed).
    int GlyphState() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<DensityPicture, 3> glyphs_;
};

} // namespace tessalume
