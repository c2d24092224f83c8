// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace tessalume {

class TSysComp;

// Gives the window the position stored under its section (WindowSection of its object name),
// or def where none is stored. The left and top are those of the window's frame, the width and
// height those of its inside, the way saveWindowPos keeps them. Restoring is set meanwhile.
void setWindowPos(TSysComp& store, QWidget& form, const QRect& def);
// Stores the window's position, unless a position is being restored or the window is
// minimised, maximised or full-screen.
void saveWindowPos(TSysComp& store, QWidget& form);

} // namespace tessalume
