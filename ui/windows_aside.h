// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace tessalume {

// The program's other windows while its main window is minimised: whatever is on screen goes
// with the main window (a statistics or help window left standing would give the disguise away)
// and comes back with it; a window the player had closed stays closed.
class WindowsAside {
public:
    // Hides every visible top-level window of the program but main, and remembers them.
    void PutAside(const QWidget& main);
    // Shows again those put aside that still exist, in the order they were on screen.
    void BringBack();

private:
    std::vector<QPointer<QWidget>> aside_;
};

} // namespace tessalume
