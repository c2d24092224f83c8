#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tessalume {

// The field as drawn against the field as the settings have it. The game's moves, its hit test
// and the ramp speak of the pixels of the configured stone size; a window that grew or shrank
// draws stones of another size, and this maps between the two. At the configured size every
// mapping is the identity.
struct FieldScale {
    QSize Configured; // the settings' stone size
    QSize Drawn;      // the stone size the field is drawn at

    bool Identity() const { return Configured == Drawn; }
    // A place or a length along the field, from configured pixels to drawn ones: the corner of a
    // cell goes to the corner of the same cell, an offset of n stones to n drawn stones.
    int X(int x) const { return x * Drawn.width() / Configured.width(); }
    int Y(int y) const { return y * Drawn.height() / Configured.height(); }
    // The drawn rectangle of the configured one from (x, y), w x h pixels.
    QRect Rect(int x, int y, int w, int h) const {
        const int left = X(x);
        const int top = Y(y);
        return {left, top, X(x + w) - left, Y(y + h) - top};
    }
    // A point of the drawn field of columns x rows cells as the configured field's hit test
    // sees it: a point of a cell (the cell's hit area lies one pixel right of and below it) in
    // that cell's hit area, a point outside the field outside it.
    QPoint ToConfigured(QPoint drawn, int columns, int rows) const;
    // A place along the ramp, from drawn pixels to configured ones.
    int RampX(int x) const { return x * Configured.width() / Drawn.width(); }
};

// The largest stones of the configured proportions (their width to their height) with which a
// field of columns x rows cells, one pixel more each way for its edge lines, fits into space,
// together with the ramp above it (as high as a stone and two pixels) when there is one. Never
// smaller than one pixel each way.
QSize FittedStoneSize(QSize configured, int columns, int rows, bool ramp, QSize space);

} // namespace tessalume
