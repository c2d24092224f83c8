// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>

namespace tessalume {

// What the steps of one frame have drawn onto the field, gathered so that the field is told once
// per frame. Cells drawn one after another along a row join into one strip before they go into
// the region: a region costs more with every rectangle it holds, and a move redraws its cells row
// by row.
class DrawnArea {
public:
    void Add(const QRect& rect);
    // What was added since the last Take; empty when nothing was.
    QRegion Take();

private:
    QRegion region_;
    QRect strip_;
};

} // namespace tessalume
