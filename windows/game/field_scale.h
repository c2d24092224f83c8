// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

namespace tessalume {

// The stones as the settings size them against the stones the field is drawn with. The field's
// cells follow the drawn size; the game's ramp places its stones in the configured stones'
// pixels, and this maps between the two. At the configured size every mapping is the identity.
struct FieldScale {
    QSize Configured; // the settings' stone size
    QSize Drawn;      // the stone size the field is drawn at

    bool Identity() const { return Configured == Drawn; }
    // A place along the ramp, from configured pixels to drawn ones and back.
    int X(int x) const { return x * Drawn.width() / Configured.width(); }
    int RampX(int x) const { return x * Configured.width() / Drawn.width(); }
};

// The ramp above the field of an auto-drop game is a stone high and this much more: a pixel line
// above and below its stones.
inline constexpr int RampExtra = 2;

// The largest stones of the configured proportions (their width to their height) with which a
// field of columns x rows cells, one pixel more each way for its edge lines, fits into space,
// together with the ramp above it (as high as a stone and two pixels) when there is one. Never
// smaller than one pixel each way.
QSize FittedStoneSize(QSize configured, int columns, int rows, bool ramp, QSize space);

} // namespace tessalume
