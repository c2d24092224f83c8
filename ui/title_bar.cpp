// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/title_bar.h"

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

namespace tessalume {

namespace {
// The window icon or one button, with its margins.
constexpr int TitleBarPiece = 28;
} // namespace

int TitleBarWidth(const QString& title, Qt::WindowFlags flags) {
    // Without CustomizeWindowHint the icon and all three buttons count: 4 * 28 = 112 pixels. With
    // it the icon counts as one and a button only if its flag is set, so ToolWindowFlags gives 2 *
    // 28 = 56.
    int pieces = 4;
    if (flags.testFlag(Qt::CustomizeWindowHint)) {
        pieces = 1;
        for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowCloseButtonHint}) {
            pieces += flags.testFlag(button) ? 1 : 0;
        }
    }
    QFont font = QApplication::font();
    font.setBold(true);
    // Rounded up, so that a fraction of a pixel is not lost from the title's room.
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(title))) +
           pieces * TitleBarPiece;
}

} // namespace tessalume
