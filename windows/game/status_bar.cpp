// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/status_bar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tessalume {

namespace {
// Each panel leaves one pixel to its right neighbour and sits two pixels below the bar's top.
constexpr int PanelGap = 1;
constexpr int PanelTop = 2;
constexpr int TextIndent = 1;
// Four digits (the 1600 stones of a field of 40 x 40) must fit the 23 pixels of text room in a
// count panel of 27 pixels. DejaVu Sans is wider than that, so it is narrowed: at 80 % the four
// digits take 23.1 pixels and are cut, at 75 % 21.6.
constexpr int FontPixelSize = 11;
constexpr int FontStretch = 75;
} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(BarHeight);
    // Without tracking, Qt reports moves only while a button is held, and the callback of
    // OnMouseMove would miss a pointer that merely passes over.
    setMouseTracking(true);
    QFont small = font();
    small.setPixelSize(FontPixelSize);
    small.setStretch(FontStretch);
    setFont(small);
}

void TStatusBar::SetPanelWidth(int panel, int width) {
    if (panels_.at(panel).Width != width) {
        panels_.at(panel).Width = width;
        // The whole bar is repainted, because each panel to the right starts at the sum of the
        // widths before it and moves along. A panel number outside the array makes at() throw.
        update();
    }
}

void TStatusBar::SetPanelText(int panel, const QString& text) {
    if (panels_.at(panel).Text != text) {
        panels_.at(panel).Text = text;
        // The bevel does not depend on the text, so painting the inside again is enough.
        update(PanelRect(panel));
    }
}

void TStatusBar::SetOwnerDrawn(int panel, bool ownerDrawn) {
    panels_.at(panel).OwnerDrawn = ownerDrawn;
    update();
}

void TStatusBar::SetPanelToolTip(int panel, const QString& text) {
    panels_.at(panel).ToolTip = text;
}

// Walks the right edges from left to right; the height of the point plays no part. With two panels
// of 27 pixels, x = 26 is in the first and x = 27 in the second, since 27 is not below 27. A point
// beyond the last panel gets the bar's own tooltip, and a panel of width 0 is never hit.
QString TStatusBar::ToolTipAt(QPoint point) const {
    int left = 0;
    for (const Panel& panel : panels_) {
        left += panel.Width;
        if (point.x() < left) {
            return panel.ToolTip.isEmpty() ? toolTip() : panel.ToolTip;
        }
    }
    return toolTip();
}

bool TStatusBar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    if (text.isEmpty()) {
        // A tip left over from a neighbouring panel would otherwise stay on screen.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

// A first panel of 27 pixels gives a frame at x = 0 that is 26 wide after the gap. The bevel takes
// one pixel on each side, so the inside starts at x = 1 and is 24 wide, which leaves TextRoom 23.
QRect TStatusBar::PanelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel; ++i) {
        left += panels_[i].Width;
    }
    const QRect frame(left, PanelTop, panels_.at(panel).Width - PanelGap, height() - PanelTop);
    return frame.adjusted(1, 1, -1, -1);
}

int TStatusBar::TextRoom(int panel) const {
    return PanelRect(panel).width() - TextIndent;
}

QString TStatusBar::ShownText(int panel) const {
    return fontMetrics().elidedText(PanelText(panel), Qt::ElideRight, TextRoom(panel));
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 0; i < PanelCount; ++i) {
        // At this width the gap uses up the panel and no frame is left. Negative widths, which a
        // narrow bar can give the message panel, end here too.
        if (panels_[i].Width <= PanelGap) {
            continue;
        }
        const QRect inner = PanelRect(i);
        // Undoes the inset of PanelRect, so the bevel lies just outside what the text or the owner
        // may paint.
        const QRect frame = inner.adjusted(-1, -1, 1, 1);
        // sunken: dark on the top and left, light on the bottom and right
        painter.setPen(shadow);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(light);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
        // The clip, and whatever the owner's painter changes, must be gone before the next panel;
        // its bevel lies outside this clip and would not appear.
        painter.save();
        painter.setClipRect(inner);
        if (panels_[i].OwnerDrawn) {
            if (drawPanel_) {
                drawPanel_(painter, i, inner);
            }
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(inner.adjusted(TextIndent, 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownText(i));
        }
        painter.restore();
    }
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resized_) {
        resized_();
    }
}

void TStatusBar::mouseMoveEvent(QMouseEvent* event) {
    if (mouseMoved_) {
        mouseMoved_();
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace tessalume
