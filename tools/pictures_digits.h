// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The count-down's seven-segment figures: bright green on black, the unlit segments dim green.
// 16 colours, so they are written as 4-bit bitmaps.

#include "pictures_common.h"
#include "pictures_digit_segments.h"

#include <QList>
#include <QPolygonF>

namespace pictures {

inline constexpr QRgb DigitLit = 0xFF46FF50;
inline constexpr QRgb DigitUnlit = 0xFF0A3A10;
inline constexpr int DigitLitLevels = 11;
inline constexpr int DigitUnlitLevels = 4;

// Black, a ramp up to the unlit green and a ramp up to the lit green: 16 colours in all.
inline QList<QRgb> DigitPalette() {
    QList<QRgb> palette{0xFF000000};
    for (int i = 1; i <= DigitUnlitLevels; ++i) {
        palette.push_back(Mix(0xFF000000, DigitUnlit, double(i) / DigitUnlitLevels));
    }
    for (int i = 1; i <= DigitLitLevels; ++i) {
        palette.push_back(Mix(0xFF000000, DigitLit, double(i) / DigitLitLevels));
    }
    return palette;
}

// A segment as a long hexagon whose pointed ends reach into the corners.
inline QPolygonF SegmentShape(const DigitSegment& s) {
    const bool horizontal = s.width > s.height;
    if (horizontal) {
        const double mid = s.y + s.height / 2.0;
        const double half = s.height / 2.0;
        return QPolygonF({{s.x - 0.6, mid},
                          {s.x + 0.5, mid - half},
                          {s.x + s.width - 0.5, mid - half},
                          {s.x + s.width + 0.6, mid},
                          {s.x + s.width - 0.5, mid + half},
                          {s.x + 0.5, mid + half}});
    }
    const double mid = s.x + s.width / 2.0;
    const double half = s.width / 2.0;
    return QPolygonF({{mid, s.y - 0.6},
                      {mid + half, s.y + 0.5},
                      {mid + half, s.y + s.height - 0.5},
                      {mid, s.y + s.height + 0.6},
                      {mid - half, s.y + s.height - 0.5},
                      {mid - half, s.y + 0.5}});
}

inline int NearestIndex(const QList<QRgb>& palette, QRgb c) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The figure whose lit segments are given by the mask (0 for the dark cell), drawn scale times
// as large for screens of more device pixels.
inline QImage Digit(int litMask, int scale = 1) {
    QImage figure(DigitWidth * scale, DigitHeight * scale, QImage::Format_RGB32);
    figure.fill(0xFF000000);
    {
        QPainter p(&figure);
        Antialiased(p);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < static_cast<int>(DigitSegments.size()); ++i) {
            const bool lit = (litMask >> i) & 1;
            p.setBrush(QColor(lit ? DigitLit : DigitUnlit));
            p.drawPolygon(SegmentShape(DigitSegments[i]));
        }
    }
    const QList<QRgb> palette = DigitPalette();
    QImage indexed(figure.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            indexed.setPixel(x, y, NearestIndex(palette, figure.pixel(x, y)));
        }
    }
    return indexed;
}

} // namespace pictures
