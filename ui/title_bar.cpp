#include "ui/title_bar.h"

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

namespace tessalume {

namespace {
// The window icon and the minimise, maximise and close buttons, with their margins.
constexpr int TitleBarFurniture = 4 * 28;
} // namespace

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(title))) +
           TitleBarFurniture;
}

} // namespace tessalume
