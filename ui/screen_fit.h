// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tessalume {

// Makes a top-level window fit the screen it opens on (the screen under its middle, else its
// parent's, else the primary one): a window that may be resized is shrunk to what the screen's
// free area holds, frame included, and every window is moved so that its frame lies on that area
// as far as its size lets it. Run before showing it, and again whenever it is shown.
void FitOnScreen(QWidget& window);

} // namespace tessalume
