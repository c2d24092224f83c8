// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's icon: glossy stones with a spark where a group was just cleared away. One layout
// is drawn twice, into a picture of every size the desktop asks for and into a scalable SVG, so
// that the two always show the same icon.

#include "pictures_common.h"

#include <QByteArray>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

inline constexpr int MainIconSize = 32;
inline constexpr int MainIconSizes[] = {16, 22, 32, 48, 64, 128, 256};
// The scalable icon is laid out as the largest picture is.
inline constexpr int ScalableIconSize = 256;

struct IconStoneAt {
    QRectF rect;
    QRgb colour;
};

struct IconLayout {
    std::vector<IconStoneAt> stones;
    QPointF spark;
    double cell = 0;
    double starPen = 0;
};

// Three by three stones of four colours, one just cleared away; the small sizes have two by two
// stones so they stay recognisable.
inline IconLayout MainIconLayout(int size) {
    IconLayout layout;
    const int cells = size < 32 ? 2 : 3;
    const double gap = std::max(1.0, size / 32.0);
    layout.cell = (size - gap * (cells + 1)) / cells;
    const QRgb colours[] = {0xFFE23B30, 0xFF2F7FE8, 0xFF34B44A, 0xFFF2C21E,
                            0xFF2F7FE8, 0xFFE23B30, 0xFF34B44A, 0xFF34B44A};
    int n = 0;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            if (row == 0 && column == cells - 1) {
                continue; // the cleared place, where the spark shines
            }
            const QRectF r(gap + column * (layout.cell + gap), gap + row * (layout.cell + gap),
                           layout.cell, layout.cell);
            layout.stones.push_back({r, colours[n++ % 8]});
        }
    }
    layout.spark = QPointF(size - gap - layout.cell / 2, gap + layout.cell / 2);
    layout.starPen = std::max(0.8, size / 40.0);
    return layout;
}

// The parts of a stone: its rounding, the colours of its shade from top to bottom, its rim, and
// the gloss on its upper part.
inline double StoneRound(const QRectF& r) {
    return r.width() * 0.22;
}
inline QRgb ShadeTop(QRgb colour) {
    return Mix(colour, 0xFFFFFFFF, 0.35);
}
inline QRgb ShadeBottom(QRgb colour) {
    return Scale(colour, 0.72);
}
inline QRgb Rim(QRgb colour) {
    return Scale(colour, 0.4);
}
inline double RimWidth(const QRectF& r) {
    return std::max(1.0, r.width() / 14);
}
inline QRectF Gloss(const QRectF& r) {
    return {r.x() + r.width() * 0.18, r.y() + r.height() * 0.12, r.width() * 0.64,
            r.height() * 0.3};
}
inline constexpr int GlossAlpha = 110;
inline constexpr QRgb GlowInner = 0xFFFFFAC8;
inline constexpr QRgb GlowOuter = 0x00FFD23C;
inline constexpr QRgb StarRim = 0xFFB07A00;
inline constexpr QRgb StarFill = 0xFFFFE45A;

inline double GlowRadius(const IconLayout& layout) {
    return layout.cell * 0.75;
}

// An eight-pointed star: long rays up, down and to the sides, short ones between them.
inline std::vector<QPointF> StarPoints(const IconLayout& layout) {
    std::vector<QPointF> points;
    for (int i = 0; i < 8; ++i) {
        const double angle = -Pi / 2 + i * Pi / 4;
        const double radius = (i % 2 == 0 ? 0.62 : 0.2) * layout.cell;
        points.emplace_back(layout.spark.x() + radius * std::cos(angle),
                            layout.spark.y() + radius * std::sin(angle));
    }
    return points;
}

inline QImage MainIcon(int size) {
    const IconLayout layout = MainIconLayout(size);
    QImage icon = Canvas(size, size);
    QPainter p(&icon);
    Antialiased(p);
    for (const IconStoneAt& stone : layout.stones) {
        const QRectF& r = stone.rect;
        const double round = StoneRound(r);
        QLinearGradient shade(r.topLeft(), r.bottomLeft());
        shade.setColorAt(0, QColor(ShadeTop(stone.colour)));
        shade.setColorAt(1, QColor(ShadeBottom(stone.colour)));
        p.setPen(QPen(QColor(Rim(stone.colour)), RimWidth(r)));
        p.setBrush(shade);
        p.drawRoundedRect(r, round, round);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, GlossAlpha));
        p.drawRoundedRect(Gloss(r), round * 0.6, round * 0.6);
    }
    QRadialGradient glow(layout.spark, GlowRadius(layout));
    glow.setColorAt(0, QColor::fromRgba(GlowInner));
    glow.setColorAt(1, QColor::fromRgba(GlowOuter));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(layout.spark, GlowRadius(layout), GlowRadius(layout));
    QPainterPath star;
    const std::vector<QPointF> points = StarPoints(layout);
    star.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        star.lineTo(points[i]);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(StarRim), layout.starPen));
    p.setBrush(QColor(StarFill));
    p.drawPath(star);
    p.end();
    return icon;
}

inline QString SvgColour(QRgb colour) {
    return QString::asprintf("#%06x", colour & 0xFFFFFF);
}

inline QString SvgNumber(double value) {
    return QString::number(value, 'f', 3);
}

// The same icon as SVG markup, on a canvas of ScalableIconSize. Qt's pen is drawn centred on the
// outline with bevelled corners, and so is the SVG's stroke here.
inline QByteArray MainIconSvg() {
    const int size = ScalableIconSize;
    const IconLayout layout = MainIconLayout(size);
    QString defs;
    QString body;
    int n = 0;
    for (const IconStoneAt& stone : layout.stones) {
        const QRectF& r = stone.rect;
        const QRectF g = Gloss(r);
        const double round = StoneRound(r);
        const QString id = QStringLiteral("shade%1").arg(n++);
        defs +=
            QStringLiteral("    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
                           "      <stop offset=\"0\" stop-color=\"%2\"/>\n"
                           "      <stop offset=\"1\" stop-color=\"%3\"/>\n"
                           "    </linearGradient>\n")
                .arg(id, SvgColour(ShadeTop(stone.colour)), SvgColour(ShadeBottom(stone.colour)));
        body += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                               "fill=\"url(#%6)\" stroke=\"%7\" stroke-width=\"%8\"/>\n")
                    .arg(SvgNumber(r.x()), SvgNumber(r.y()), SvgNumber(r.width()),
                         SvgNumber(r.height()), SvgNumber(round), id, SvgColour(Rim(stone.colour)),
                         SvgNumber(RimWidth(r)));
        body +=
            QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                           "fill=\"#ffffff\" fill-opacity=\"%6\"/>\n")
                .arg(SvgNumber(g.x()), SvgNumber(g.y()), SvgNumber(g.width()),
                     SvgNumber(g.height()), SvgNumber(round * 0.6), SvgNumber(GlossAlpha / 255.0));
    }
    defs += QStringLiteral("    <radialGradient id=\"glow\" gradientUnits=\"userSpaceOnUse\" "
                           "cx=\"%1\" cy=\"%2\" r=\"%3\">\n"
                           "      <stop offset=\"0\" stop-color=\"%4\"/>\n"
                           "      <stop offset=\"1\" stop-color=\"%5\" stop-opacity=\"0\"/>\n"
                           "    </radialGradient>\n")
                .arg(SvgNumber(layout.spark.x()), SvgNumber(layout.spark.y()),
                     SvgNumber(GlowRadius(layout)), SvgColour(GlowInner), SvgColour(GlowOuter));
    body += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#glow)\"/>\n")
                .arg(SvgNumber(layout.spark.x()), SvgNumber(layout.spark.y()),
                     SvgNumber(GlowRadius(layout)));
    QString path;
    for (const QPointF& point : StarPoints(layout)) {
        path += (path.isEmpty() ? QStringLiteral("M") : QStringLiteral(" L")) +
                SvgNumber(point.x()) + QLatin1Char(' ') + SvgNumber(point.y());
    }
    body += QStringLiteral("  <path d=\"%1 Z\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
                           "stroke-linejoin=\"bevel\"/>\n")
                .arg(path, SvgColour(StarFill), SvgColour(StarRim), SvgNumber(layout.starPen));
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n  <defs>\n%2  </defs>\n%3</svg>\n")
            .arg(size)
            .arg(defs, body);
    return svg.toUtf8();
}

} // namespace pictures
