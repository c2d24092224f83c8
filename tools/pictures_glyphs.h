// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tool-bar glyphs (three images side by side: normal, disabled, pressed), the switch
// button's arrows and the red count-mode arrows.

#include "pictures_common.h"

#include <QPainterPath>
#include <functional>

namespace pictures {

inline constexpr int GlyphSize = 16;
inline constexpr int SwitchGlyphSize = 13;
inline constexpr int CountArrowSize = 12;

using FigurePainter = std::function<void(QPainter&)>;

inline QPen Outline(QRgb colour, double width) {
    return QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rounded stone with a light top-left edge, as on the field.
inline void GlyphStone(QPainter& p, QRectF r, QRgb colour) {
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0, QColor(Mix(colour, 0xFFFFFFFF, 0.45)));
    shade.setColorAt(1, QColor(Scale(colour, 0.8)));
    p.setPen(Outline(Scale(colour, 0.45), 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(r, 1.5, 1.5);
}

inline QPainterPath Star(QPointF centre, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = -Pi / 2 + i * Pi / points;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF at(centre.x() + radius * std::cos(angle),
                         centre.y() + radius * std::sin(angle));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// New game: a fresh set of stones with a sparkle.
inline void PaintNewGame(QPainter& p) {
    GlyphStone(p, QRectF(1.5, 8.5, 6, 6), 0xFFE03030);
    GlyphStone(p, QRectF(8.5, 8.5, 6, 6), 0xFF2F7FE8);
    GlyphStone(p, QRectF(1.5, 1.5, 6, 6), 0xFF30B040);
    p.setPen(Outline(0xFF9A6A00, 1.0));
    p.setBrush(QColor(0xFFFFD21F));
    p.drawPath(Star(QPointF(11.5, 4.5), 4.4, 1.6, 4));
}

// Undo: an arrow curving back to the left.
inline void PaintUndo(QPainter& p) {
    QPainterPath arc;
    arc.moveTo(12.5, 13.0);
    arc.cubicTo(15.5, 9.0, 13.5, 4.2, 8.5, 4.8);
    arc.lineTo(5.5, 5.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(0xFF143C78, 4.2));
    p.drawPath(arc);
    p.setPen(Outline(0xFF3C8CF0, 2.2));
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(0.8, 5.0);
    head.lineTo(6.8, 0.6);
    head.lineTo(6.8, 9.4);
    head.closeSubpath();
    p.setPen(Outline(0xFF143C78, 1.0));
    p.setBrush(QColor(0xFF3C8CF0));
    p.drawPath(head);
}

// Statistics: a bar chart on an axis.
inline void PaintStatistics(QPainter& p) {
    struct Bar {
        double x;
        double top;
        QRgb colour;
    };
    const Bar bars[] = {{2.5, 8.5, 0xFF3C8CF0}, {6.5, 3.5, 0xFFE03A30}, {10.5, 6.0, 0xFF34B048}};
    for (const Bar& bar : bars) {
        QLinearGradient shade(bar.x, 0, bar.x + 3.5, 0);
        shade.setColorAt(0, QColor(Mix(bar.colour, 0xFFFFFFFF, 0.35)));
        shade.setColorAt(1, QColor(Scale(bar.colour, 0.85)));
        p.setPen(Outline(Scale(bar.colour, 0.45), 1.0));
        p.setBrush(shade);
        p.drawRect(QRectF(bar.x, bar.top, 3.0, 13.5 - bar.top));
    }
    p.setPen(Outline(0xFF303030, 1.2));
    p.drawLine(QPointF(0.8, 14.4), QPointF(15.2, 14.4));
    p.drawLine(QPointF(0.8, 1.0), QPointF(0.8, 14.4));
}

// Configuration: a gear wheel.
inline void PaintConfiguration(QPainter& p) {
    const QPointF centre(8, 8);
    constexpr int Teeth = 8;
    QPainterPath gear;
    for (int i = 0; i < Teeth * 4; ++i) {
        const double angle = (i - 0.5) * 2 * Pi / (Teeth * 4);
        const double radius = (i / 2) % 2 == 0 ? 7.4 : 5.2;
        const QPointF at(centre.x() + radius * std::cos(angle),
                         centre.y() + radius * std::sin(angle));
        i == 0 ? gear.moveTo(at) : gear.lineTo(at);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 2.3, 2.3);
    gear = gear.subtracted(hole);
    QLinearGradient shade(0, 0, 16, 16);
    shade.setColorAt(0, QColor(0xFFC8D2DC));
    shade.setColorAt(1, QColor(0xFF5A6878));
    p.setPen(Outline(0xFF27303A, 1.0));
    p.setBrush(shade);
    p.drawPath(gear);
}

// A round badge with a light top, for the about and help glyphs.
inline void Badge(QPainter& p, QRgb colour) {
    QRadialGradient shade(QPointF(6, 5), 10);
    shade.setColorAt(0, QColor(Mix(colour, 0xFFFFFFFF, 0.45)));
    shade.setColorAt(1, QColor(Scale(colour, 0.85)));
    p.setPen(Outline(Scale(colour, 0.45), 1.0));
    p.setBrush(shade);
    p.drawEllipse(QPointF(8, 8), 7.2, 7.2);
}

// About: an "i" in a blue circle.
inline void PaintAbout(QPainter& p) {
    Badge(p, 0xFF2F6FD8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.45, 1.45);
    QPainterPath stem;
    stem.moveTo(6.2, 7.0);
    stem.lineTo(9.3, 7.0);
    stem.lineTo(9.3, 11.6);
    stem.lineTo(10.3, 11.6);
    stem.lineTo(10.3, 12.9);
    stem.lineTo(5.9, 12.9);
    stem.lineTo(5.9, 11.6);
    stem.lineTo(6.9, 11.6);
    stem.lineTo(6.9, 8.3);
    stem.lineTo(6.2, 8.3);
    stem.closeSubpath();
    p.drawPath(stem);
}

// Help: a "?" in a green circle.
inline void PaintHelp(QPainter& p) {
    Badge(p, 0xFF22A04A);
    QPainterPath hook;
    hook.moveTo(5.4, 6.0);
    hook.cubicTo(5.4, 2.6, 10.8, 2.6, 10.8, 5.8);
    hook.cubicTo(10.8, 7.8, 8.0, 7.8, 8.0, 10.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.0, 12.7), 1.3, 1.3);
}

// Close: a red cross.
inline void PaintClose(QPainter& p) {
    QPainterPath cross;
    cross.moveTo(3.2, 3.2);
    cross.lineTo(12.8, 12.8);
    cross.moveTo(12.8, 3.2);
    cross.lineTo(3.2, 12.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(0xFF7A1010, 4.6));
    p.drawPath(cross);
    p.setPen(Outline(0xFFE8392E, 2.6));
    p.drawPath(cross);
}

// Save: a green check mark.
inline void PaintSave(QPainter& p) {
    QPainterPath tick;
    tick.moveTo(2.4, 8.6);
    tick.lineTo(6.2, 12.4);
    tick.lineTo(13.6, 3.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(0xFF145A1E, 4.6));
    p.drawPath(tick);
    p.setPen(Outline(0xFF36B84A, 2.6));
    p.drawPath(tick);
}

// Back to the defaults: an arrow running round once, back to where it started.
inline void PaintRestore(QPainter& p) {
    QPainterPath ring;
    ring.arcMoveTo(QRectF(2.6, 2.6, 10.8, 10.8), 100);
    ring.arcTo(QRectF(2.6, 2.6, 10.8, 10.8), 100, 290);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(0xFF7A4A00, 4.0));
    p.drawPath(ring);
    p.setPen(Outline(0xFFF0A020, 2.0));
    p.drawPath(ring);
    QPainterPath head;
    head.moveTo(3.2, 0.8);
    head.lineTo(9.4, 2.4);
    head.lineTo(4.6, 6.8);
    head.closeSubpath();
    p.setPen(Outline(0xFF7A4A00, 1.0));
    p.setBrush(QColor(0xFFF0A020));
    p.drawPath(head);
}

// Choose a picture or a folder: an open folder.
inline void PaintChoose(QPainter& p) {
    QPainterPath back;
    back.moveTo(1.0, 3.0);
    back.lineTo(5.5, 3.0);
    back.lineTo(7.0, 4.6);
    back.lineTo(13.5, 4.6);
    back.lineTo(13.5, 13.5);
    back.lineTo(1.0, 13.5);
    back.closeSubpath();
    p.setPen(Outline(0xFF6A4A08, 1.0));
    p.setBrush(QColor(0xFFC8961E));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(3.4, 7.0);
    front.lineTo(15.4, 7.0);
    front.lineTo(13.5, 13.5);
    front.lineTo(1.0, 13.5);
    front.closeSubpath();
    QLinearGradient shade(0, 7, 0, 13.5);
    shade.setColorAt(0, QColor(0xFFFFE08A));
    shade.setColorAt(1, QColor(0xFFE8B43C));
    p.setBrush(shade);
    p.drawPath(front);
}

// A dark triangle pointing down or to the left, for the switch button of the best list.
inline FigurePainter SwitchArrow(bool down) {
    return [down](QPainter& p) {
        QPainterPath arrow;
        if (down) {
            arrow.moveTo(2.0, 4.0);
            arrow.lineTo(11.0, 4.0);
            arrow.lineTo(6.5, 9.5);
        } else {
            arrow.moveTo(8.5, 2.0);
            arrow.lineTo(8.5, 11.0);
            arrow.lineTo(3.0, 6.5);
        }
        arrow.closeSubpath();
        p.setPen(Outline(0xFF202020, 1.0));
        p.setBrush(QColor(0xFF404850));
        p.drawPath(arrow);
    };
}

// The disabled look: gray, paler and of lower contrast, as a disabled button shows it.
inline QImage Disabled(const QImage& figure) {
    QImage out = figure;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int gray = qGray(c);
            const int pale = Clamp255(150 + gray * 0.35);
            out.setPixel(x, y, qRgba(pale, pale, pale, qAlpha(c)));
        }
    }
    return out;
}

// The pressed look: a little darker (the button itself moves the glyph down and to the right).
inline QImage Pressed(const QImage& figure) {
    QImage out = figure;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const QRgb dark = Scale(c, 0.78);
            out.setPixel(x, y, qRgba(qRed(dark), qGreen(dark), qBlue(dark), qAlpha(c)));
        }
    }
    return out;
}

// Normal, disabled and pressed images side by side on the key colour, each size x size at 1x;
// scale draws the same figure for screens of that many device pixels per pixel.
inline QImage ThreeStateGlyph(int size, const FigurePainter& paint, int scale = 1) {
    size *= scale;
    QImage figure = Canvas(size, size);
    {
        QPainter p(&figure);
        Antialiased(p);
        p.scale(scale, scale);
        paint(p);
    }
    const QImage states[] = {figure, Disabled(figure), Pressed(figure)};
    QImage strip(size * 3, size, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int i = 0; i < 3; ++i) {
        p.drawImage(i * size, 0, KeyedGlyph(states[i]));
    }
    return strip;
}

// A red arrow on a transparent ground (count mode: up for High-Score, down for Low-Score).
inline QImage CountArrow(bool up, int scale = 1) {
    QImage figure = Canvas(CountArrowSize * scale, CountArrowSize * scale);
    {
        QPainter p(&figure);
        Antialiased(p);
        p.scale(scale, scale);
        QPainterPath arrow;
        arrow.moveTo(6.0, 0.7);
        arrow.lineTo(11.3, 6.3);
        arrow.lineTo(8.0, 6.3);
        arrow.lineTo(8.0, 11.3);
        arrow.lineTo(4.0, 11.3);
        arrow.lineTo(4.0, 6.3);
        arrow.lineTo(0.7, 6.3);
        arrow.closeSubpath();
        if (!up) {
            arrow = QTransform(1, 0, 0, -1, 0, CountArrowSize).map(arrow);
        }
        p.setPen(Outline(0xFF8A0C0C, 1.0));
        p.setBrush(QColor(0xFFE52222));
        p.drawPath(arrow);
    }
    return figure;
}

} // namespace pictures
