// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/game_window_layout.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace tessalume {

// The game window's status bar: a row of sunken panels of exact pixel widths, the last of them
// drawn by its owner. No size grip.
class TStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelCount = 5;
    static constexpr int BarHeight = GameWindowLayout::StatusBarHeight;

    explicit TStatusBar(QWidget* parent = nullptr);

    void SetPanelWidth(int panel, int width);
    int PanelWidth(int panel) const { return panels_.at(panel).Width; }
    void SetPanelText(int panel, const QString& text);
    const QString& PanelText(int panel) const { return panels_.at(panel).Text; }
    // The inside of a panel's bevel, where its text or picture goes.
    QRect PanelRect(int panel) const;
    // The width a panel's text may take without being cut.
    int TextRoom(int panel) const;
    // The text as the panel draws it: cut with an ellipsis where it is wider than the panel (the
    // bar's tooltip shows it whole).
    QString ShownText(int panel) const;
    // A panel's own tooltip; a panel without one shows the bar's.
    void SetPanelToolTip(int panel, const QString& text);
    // The tooltip shown at a point of the bar.
    QString ToolTipAt(QPoint point) const;
    // Panels drawn by the owner get no text; the painter of OnDrawPanel paints them inside
    // PanelRect.
    void SetOwnerDrawn(int panel, bool ownerDrawn);
    using PanelPainter = std::function<void(QPainter&, int panel, const QRect& rect)>;
    void OnDrawPanel(PanelPainter paint) { drawPanel_ = std::move(paint); }
    void OnResize(std::function<void()> resized) { resized_ = std::move(resized); }
    void OnMouseMove(std::function<void()> moved) { mouseMoved_ = std::move(moved); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Panel {
        int Width = 0;
        QString Text;
        QString ToolTip;
        bool OwnerDrawn = false;
    };
    std::array<Panel, PanelCount> panels_;
    PanelPainter drawPanel_;
    std::function<void()> resized_;
    std::function<void()> mouseMoved_;
};

} // namespace tessalume
