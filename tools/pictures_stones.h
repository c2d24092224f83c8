// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stone-sized pictures: bomb, rocket and rock, and the four frames of a bursting stone. Each
// takes a scale, for the same figure drawn for larger stones.
// They are opaque pictures on the key colour, with hard edges and a dark outline so that they
// read on any stone colour and on the background picture.

#include "pictures_common.h"

#include <QPainterPath>
#include <QPolygonF>
#include <vector>

namespace pictures {

inline constexpr int BombWidth = 21;
inline constexpr int BombHeight = 20;
inline constexpr int RocketSize = 21;
inline constexpr int BreakWidth = 20;
inline constexpr int BreakHeight = 21;
// Sizes the tables in BreakFrame, whose frame argument indexes them directly and so must be 0 to
// 3.
inline constexpr int BreakFrames = 4;

inline QImage Bomb(int scale = 1) {
    QImage figure = Canvas(BombWidth * scale, BombHeight * scale);
    QPainter p(&figure);
    Antialiased(p);
    p.scale(scale, scale);
    const QPointF centre(9.0, 11.8);
    constexpr double Radius = 7.3;
    // Fuse first, so the ball covers its root.
    QPainterPath fuse;
    fuse.moveTo(12.6, 6.0);
    fuse.cubicTo(14.0, 3.0, 15.5, 4.5, 16.6, 2.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(0xFF3A2A14, 2.4));
    p.drawPath(fuse);
    p.setPen(Outline(0xFFC89A5A, 1.1));
    p.drawPath(fuse);
    // Cap of the fuse.
    p.save();
    p.translate(12.0, 6.6);
    p.rotate(-40);
    p.setPen(Outline(0xFF101010, 1.0));
    p.setBrush(QColor(0xFF707880));
    p.drawRect(QRectF(-2.2, -1.6, 4.4, 3.0));
    p.restore();
    QRadialGradient shade(centre + QPointF(-2.6, -2.8), Radius * 1.5);
    shade.setColorAt(0, QColor(0xFF8C96A4));
    shade.setColorAt(0.35, QColor(0xFF343A44));
    shade.setColorAt(1, QColor(0xFF0A0C10));
    p.setPen(Outline(0xFF050505, 1.0));
    p.setBrush(shade);
    p.drawEllipse(centre, Radius, Radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFE8EEF4));
    p.drawEllipse(centre + QPointF(-3.1, -3.2), 1.6, 1.2);
    // The spark at the end of the fuse.
    p.setPen(Outline(0xFFC0400A, 0.8));
    p.setBrush(QColor(0xFFFF9A1C));
    QPainterPath spark;
    for (int i = 0; i < 16; ++i) {
        const double angle = i * Pi / 8;
        const double radius = i % 2 == 0 ? 3.6 : 1.4;
        const QPointF at(17.0 + radius * std::cos(angle), 2.9 + radius * std::sin(angle));
        i == 0 ? spark.moveTo(at) : spark.lineTo(at);
    }
    spark.closeSubpath();
    p.drawPath(spark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFFFF5A0));
    p.drawEllipse(QPointF(17.0, 2.9), 1.1, 1.1);
    p.end();
    return KeyedSprite(figure);
}

inline QImage Rock(int scale = 1) {
    QImage figure = Canvas(BombWidth * scale, BombHeight * scale);
    QPainter p(&figure);
    Antialiased(p);
    p.scale(scale, scale);
    const QPolygonF outline({{2.0, 17.5},
                             {1.0, 12.0},
                             {3.0, 6.5},
                             {7.5, 2.6},
                             {13.0, 1.8},
                             {17.6, 4.6},
                             {19.8, 9.6},
                             {19.4, 15.2},
                             {16.5, 18.6},
                             {8.0, 19.0}});
    QPainterPath body;
    body.addPolygon(outline);
    body.closeSubpath();
    QLinearGradient shade(4, 3, 17, 19);
    shade.setColorAt(0, QColor(0xFFC4C0B8));
    shade.setColorAt(0.55, QColor(0xFF8A857C));
    shade.setColorAt(1, QColor(0xFF4E4A44));
    p.setPen(Outline(0xFF24221F, 1.0));
    p.setBrush(shade);
    p.drawPath(body);
    // Facets and cracks give it weight.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0x40FFFFFF));
    p.drawPolygon(QPolygonF({{3.0, 6.5}, {7.5, 2.6}, {13.0, 1.8}, {10.0, 7.5}, {5.0, 10.0}}));
    p.setBrush(QColor::fromRgba(0x50000000));
    p.drawPolygon(QPolygonF({{19.8, 9.6}, {19.4, 15.2}, {16.5, 18.6}, {12.5, 14.0}, {15.0, 9.5}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(0xFF38342F, 0.9));
    QPainterPath cracks;
    cracks.moveTo(10.0, 7.5);
    cracks.lineTo(12.5, 14.0);
    cracks.lineTo(11.5, 19.0);
    cracks.moveTo(12.5, 14.0);
    cracks.lineTo(15.0, 9.5);
    cracks.moveTo(5.0, 10.0);
    cracks.lineTo(6.5, 14.5);
    p.drawPath(cracks);
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    Random random(0x50C4);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(random.Range(4, 17), random.Range(4, 17));
        if (body.contains(at)) {
            p.setBrush(QColor::fromRgba(random.Below(2) ? 0x60FFFFFF : 0x60000000));
            p.drawEllipse(at, 0.6, 0.6);
        }
    }
    p.end();
    return KeyedSprite(figure);
}

// A rocket flying to the right: flame at the back, fins, a porthole and a red nose.
inline QImage Rocket(int scale = 1) {
    QImage figure = Canvas(RocketSize * scale, RocketSize * scale);
    QPainter p(&figure);
    Antialiased(p);
    p.scale(scale, scale);
    constexpr double Mid = 10.5;
    QPainterPath flame;
    flame.moveTo(5.0, Mid - 2.6);
    flame.cubicTo(2.5, Mid - 3.0, 1.5, Mid - 1.2, 0.4, Mid);
    flame.cubicTo(1.5, Mid + 1.2, 2.5, Mid + 3.0, 5.0, Mid + 2.6);
    flame.closeSubpath();
    QLinearGradient fire(0, 0, 5, 0);
    fire.setColorAt(0, QColor(0xFFFF5010));
    fire.setColorAt(1, QColor(0xFFFFE060));
    p.setPen(Outline(0xFFB02A08, 0.8));
    p.setBrush(fire);
    p.drawPath(flame);
    // Fins above and below the tail.
    p.setPen(Outline(0xFF6A0C0C, 1.0));
    p.setBrush(QColor(0xFFD82828));
    p.drawPolygon(
        QPolygonF({{4.2, Mid - 2.5}, {4.0, Mid - 7.6}, {7.0, Mid - 7.0}, {10.0, Mid - 2.5}}));
    p.drawPolygon(
        QPolygonF({{4.2, Mid + 2.5}, {4.0, Mid + 7.6}, {7.0, Mid + 7.0}, {10.0, Mid + 2.5}}));
    QPainterPath body;
    body.moveTo(4.0, Mid - 3.3);
    body.lineTo(13.5, Mid - 3.3);
    body.cubicTo(17.0, Mid - 3.3, 19.5, Mid - 1.5, 20.6, Mid);
    body.cubicTo(19.5, Mid + 1.5, 17.0, Mid + 3.3, 13.5, Mid + 3.3);
    body.lineTo(4.0, Mid + 3.3);
    body.closeSubpath();
    QLinearGradient metal(0, Mid - 3.3, 0, Mid + 3.3);
    metal.setColorAt(0, QColor(0xFFFFFFFF));
    metal.setColorAt(0.45, QColor(0xFFD8DEE6));
    metal.setColorAt(1, QColor(0xFF7C8694));
    p.setPen(Outline(0xFF262A30, 1.0));
    p.setBrush(metal);
    p.drawPath(body);
    // The red nose cone.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFE02A22));
    p.drawRect(QRectF(15.6, 0, 6, RocketSize));
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(0xFF262A30, 1.0));
    p.drawPath(body);
    p.setPen(Outline(0xFF1A2A50, 0.9));
    p.setBrush(QColor(0xFF58B4F0));
    p.drawEllipse(QPointF(11.2, Mid), 1.7, 1.7);
    p.end();
    return KeyedSprite(figure);
}

// Shards of a pale stone: wedges from a point near the centre to its outline.
struct Shard {
    // Vertex 0 is the inner point, 1 and 2 lie on the rim; BreakFrame relies on this order to find
    // the outer edge.
    QPolygonF shape;
    // Unit length, so that BreakFrame's distances are in pixels.
    QPointF direction;
    // The full turn in degrees, reached in the last frame.
    double spin;
};

inline std::vector<Shard> StoneShards() {
    Random random(0xB0057);
    const QPointF centre(BreakWidth / 2.0 - 0.3, BreakHeight / 2.0 + 0.4);
    constexpr int Count = 7;
    std::vector<QPointF> rim;
    for (int i = 0; i < Count; ++i) {
        // A point strays by at most a quarter of the 51.4 degree step, so neighbours stay at least
        // about half a step apart and the rim keeps its order.
        const double angle = (i + random.Range(-0.25, 0.25)) * 2 * Pi / Count;
        // Points on a rounded rectangle of the stone size.
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // Distance along the ray to a rectangle with half sides 8.4 and 8.9; 1e-6 keeps the
        // divisor from being zero. The caps below round the corners: at 45 degrees the reach is
        // 11.9, so the point lands 11.0 * 0.707 = 7.8 across and 11.5 * 0.707 = 8.1 down.
        const double reach =
            std::min(8.4 / std::max(std::abs(c), 1e-6), 8.9 / std::max(std::abs(s), 1e-6));
        rim.emplace_back(centre.x() + c * std::min(reach, 11.0),
                         centre.y() + s * std::min(reach, 11.5));
    }
    std::vector<Shard> shards;
    for (int i = 0; i < Count; ++i) {
        const QPointF a = rim[i];
        // The modulo joins the last point to the first and closes the ring.
        const QPointF b = rim[(i + 1) % Count];
        QPolygonF shape({centre, a, b});
        const QPointF mid = (centre + a + b) / 3.0;
        QPointF dir = mid - centre;
        dir /= std::max(1e-6, std::hypot(dir.x(), dir.y()));
        shards.push_back({shape, dir, random.Range(-40, 40)});
    }
    return shards;
}

// Frame 0 is the stone cracking open, frames 1 and 2 its pieces flying apart and shrinking,
// frame 3 the last crumbs.
inline QImage BreakFrame(int frame, int scale = 1) {
    QImage figure = Canvas(BreakWidth * scale, BreakHeight * scale);
    QPainter p(&figure);
    Antialiased(p);
    p.scale(scale, scale);
    const double distance[BreakFrames] = {1.3, 2.6, 3.8, 4.8};
    const double size[BreakFrames] = {0.92, 0.74, 0.56, 0.38};
    const QRgb fill[BreakFrames] = {0xFFF4F0E6, 0xFFEDE6D4, 0xFFE4DCC6, 0xFFDAD2BE};
    const QRgb edge[BreakFrames] = {0xFF3E3A34, 0xFF4A453E, 0xFF6A655C, 0xFF8A847A};
    const QPointF centre(BreakWidth / 2.0, BreakHeight / 2.0);
    if (frame < 2) {
        // The flash of the burst behind the pieces.
        QRadialGradient glow(centre, frame == 0 ? 9.0 : 8.5);
        glow.setColorAt(0, QColor(0xFFFFF8C0));
        glow.setColorAt(0.6, QColor(0xFFFFD040));
        glow.setColorAt(1, QColor::fromRgba(0x00FFB000));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawPath(Star(centre, frame == 0 ? 10.0 : 9.5, frame == 0 ? 5.0 : 3.6, 8));
    }
    for (const Shard& shard : StoneShards()) {
        const QPointF pivot = shard.shape.boundingRect().center();
        QTransform t;
        t.translate(pivot.x() + shard.direction.x() * distance[frame],
                    pivot.y() + shard.direction.y() * distance[frame]);
        t.rotate(shard.spin * frame / 3.0);
        t.scale(size[frame], size[frame]);
        t.translate(-pivot.x(), -pivot.y());
        const QPolygonF piece = t.map(shard.shape);
        if (frame == 0) {
            // Still in one piece: the light of the burst shines through the cracks, and only
            // the stone's outer edge is outlined.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(fill[frame]));
            p.drawPolygon(piece);
            p.setPen(Outline(edge[frame], 1.0));
            p.drawLine(piece[1], piece[2]);
        } else {
            p.setPen(Outline(edge[frame], 1.0));
            p.setBrush(QColor(fill[frame]));
            p.drawPolygon(piece);
        }
    }
    if (frame >= 2) {
        // Dust between the pieces.
        Random random(0xD057 + frame);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(frame == 2 ? 0xFFB8B0A0 : 0xFFCFC8B8));
        for (int i = 0; i < 10; ++i) {
            const double angle = random.Range(0, 2 * Pi);
            const double r = random.Range(2.5, frame == 2 ? 7.5 : 8.5);
            p.drawEllipse(centre + QPointF(r * std::cos(angle), r * std::sin(angle)), 0.75, 0.75);
        }
    }
    p.end();
    return KeyedSprite(figure);
}

} // namespace pictures
