// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows_aside.h"

#include <QApplication>

namespace tessalume {

// Hides the visible top-level windows other than main and later shows those same ones. The list
// holds QPointers, which turn null when a window is destroyed in between.
void WindowsAside::PutAside(const QWidget& main) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &main && window->isVisible() && window->isWindow()) {
            aside_.emplace_back(window);
            window->hide();
        }
    }
}

void WindowsAside::BringBack() {
    std::vector<QPointer<QWidget>> aside;
    // Swapped out first, so the list is already empty when show() runs and a second call shows
    // nothing twice.
    aside.swap(aside_);
    for (const QPointer<QWidget>& window : aside) {
        if (window) {
            window->show();
        }
    }
}

} // namespace tessalume
