// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built-in background picture: a mountain lake in the late afternoon. Sky with clouds and
// a low sun, three ranges of mountains fading into the haze, a forest shore mirrored in the
// rippled lake, and a meadow with flowers and two pines in front. Medium-light tones, because
// the picture shows through empty cells and may tint every stone.

#include "pictures_common.h"

#include <QPainterPath>
#include <QPolygonF>
#include <vector>

namespace pictures {

inline constexpr int BackWidth = 300;
inline constexpr int BackHeight = 503;

namespace landscape {

inline constexpr int Horizon = 292;    // the far shore line, where the lake starts
inline constexpr int LakeBottom = 392; // where the meadow in front starts
inline constexpr double SunX = 212;
inline constexpr double SunY = 96;

inline double Smoothstep(double a, double b, double v) {
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

inline QRgb Sky(int x, int y) {
    const double t = double(y) / Horizon;
    QRgb c = Mix(qRgb(92, 146, 212), qRgb(196, 214, 232), Smoothstep(0.0, 0.75, t));
    c = Mix(c, qRgb(252, 220, 182), Smoothstep(0.55, 1.0, t) * 0.85);
    const double d = std::hypot(x - SunX, (y - SunY) * 1.2);
    c = Mix(c, qRgb(255, 246, 214), std::exp(-d / 38.0) * 0.9);
    if (d < 10.5) {
        c = Mix(c, qRgb(255, 252, 236), Smoothstep(10.5, 8.5, d));
    }
    // Clouds: stretched fractal noise, thinner towards the horizon, lit from the sun's side.
    const double n = Fractal(x * 0.55, y * 1.6, 90, 5, 7);
    const double density = Smoothstep(0.5, 0.72, n) * (1.0 - Smoothstep(150, 240, y));
    if (density > 0) {
        const double lit = Fractal(x * 0.55 - 6, y * 1.6 - 10, 90, 5, 7);
        const QRgb cloud = Mix(qRgb(255, 250, 242), qRgb(176, 180, 200),
                               std::clamp((n - lit) * 9.0 + 0.35, 0.0, 1.0));
        c = Mix(c, cloud, density * 0.92);
    }
    return c;
}

// The height of a range of mountains above the picture's top at column x.
inline double Ridge(double x, double base, double amplitude, double cell, std::uint32_t seed) {
    double ridged = 0;
    double weight = 0.6;
    for (int i = 0; i < 5; ++i) {
        const double v = ValueNoise(x, 0.5, cell, cell, 0, 0, seed + i);
        ridged += weight * (1.0 - std::abs(2 * v - 1));
        weight *= 0.5;
        cell *= 0.5;
    }
    return base - amplitude * ridged;
}

struct Range {
    double base;
    double amplitude;
    double cell;
    std::uint32_t seed;
    QRgb lit;
    QRgb shade;
    double haze;
    double snowLine; // y above which there is snow, negative for none
};

inline const std::vector<Range>& Ranges() {
    static const std::vector<Range> ranges = {
        {236, 116, 150, 101, qRgb(204, 200, 222), qRgb(132, 140, 178), 0.4, 150},
        {268, 80, 110, 202, qRgb(156, 172, 194), qRgb(84, 102, 138), 0.26, 200},
        {292, 46, 70, 303, qRgb(112, 150, 112), qRgb(70, 108, 88), 0.12, -1},
    };
    return ranges;
}

// Ridged fractal relief of a range's face: sharp crests where the noise crosses its middle.
inline double Relief(double x, double y, std::uint32_t seed) {
    double sum = 0;
    double weight = 0.55;
    double cell = 64;
    for (int i = 0; i < 4; ++i) {
        const double v = ValueNoise(x + 0.6 * y, y * 1.4, cell, cell, 0, 0, seed + 7 * i);
        sum += weight * (1.0 - std::abs(2 * v - 1));
        weight *= 0.5;
        cell *= 0.5;
    }
    return sum;
}

// Rock, snow and haze of a range at a pixel under its ridge.
inline QRgb Mountain(const Range& r, double x, double y, double ridgeY) {
    // Faces turned towards the sun (on the right) are lit, the others in shade.
    const double gradient = Relief(x + 1, y, r.seed) - Relief(x - 1, y, r.seed);
    const double light = std::clamp(0.5 + gradient * 3.2, 0.0, 1.0);
    const double grain = ValueNoise(x, y, 2.5, 2.5, 0, 0, r.seed + 50);
    QRgb c = Mix(r.shade, r.lit, std::clamp(light + (grain - 0.5) * 0.25, 0.0, 1.0));
    const double depth = y - ridgeY;
    if (r.snowLine > 0) {
        // Snow lies on the high peaks and in the lit gullies below them.
        const double cover = Smoothstep(r.snowLine + 14, r.snowLine - 10,
                                        y + 30 * (Relief(x, y * 0.5, r.seed + 90) - 0.5)) *
                             Smoothstep(26, 4, depth);
        c = Mix(c, Mix(qRgb(198, 206, 232), qRgb(255, 252, 248), light), cover);
    } else {
        // The near hills are wooded: dark speckles of tree tops.
        const double trees = Fractal(x * 1.4, y * 1.4, 6, 2, r.seed + 77);
        c = Mix(c, Scale(c, 0.78), Smoothstep(0.45, 0.7, trees));
    }
    // Haze thickens towards the foot of the range.
    const double foot = Smoothstep(ridgeY, r.base + 6, y);
    return Mix(c, qRgb(236, 226, 218), r.haze * (0.55 + 0.45 * foot));
}

// A small fir: stacked triangles over a short trunk, its foot at (x, y).
inline void Fir(QPainter& p, double x, double y, double height, QRgb colour) {
    const double width = height * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Scale(colour, 0.6)));
    p.drawRect(QRectF(x - height * 0.035, y - height * 0.12, height * 0.07, height * 0.12));
    constexpr int Tiers = 4;
    for (int i = 0; i < Tiers; ++i) {
        const double bottom = y - height * (0.1 + 0.2 * i);
        const double top = bottom - height * 0.38;
        const double half = width * (1.0 - 0.2 * i) / 2;
        QLinearGradient shade(x - half, 0, x + half, 0);
        shade.setColorAt(0, QColor(Scale(colour, 0.8)));
        shade.setColorAt(1, QColor(Mix(colour, qRgb(200, 220, 150), 0.25)));
        p.setBrush(shade);
        p.drawPolygon(QPolygonF({{x - half, bottom}, {x, top}, {x + half, bottom}}));
    }
}

// A big pine in front: drooping tiers of branches with ragged edges and needles, lit from
// the right; its foot at (x, y).
inline void Pine(QPainter& p, double x, double y, double height, QRgb colour, std::uint64_t seed) {
    Random random(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(qRgb(84, 62, 44)));
    p.drawRect(QRectF(x - height * 0.025, y - height * 0.2, height * 0.05, height * 0.2));
    constexpr int Tiers = 7;
    for (int i = 0; i < Tiers; ++i) {
        const double bottom = y - height * (0.08 + 0.115 * i);
        const double top = bottom - height * (0.24 - 0.012 * i);
        const double half = height * 0.23 * (1.0 - 0.12 * i);
        QPolygonF tier;
        tier << QPointF(x, top);
        constexpr int Tips = 6;
        for (int k = 0; k <= Tips; ++k) {
            const double u = double(k) / Tips;
            const double tipX = x + half * (2 * u - 1) * random.Range(0.9, 1.05);
            const double droop = 1.0 - std::abs(2 * u - 1) * 0.25;
            tier << QPointF(tipX, bottom + height * 0.02 * droop * random.Range(0.6, 1.2));
            if (k < Tips) {
                tier << QPointF(x + half * (2 * (u + 0.5 / Tips) - 1) * 0.85,
                                bottom - height * random.Range(0.02, 0.04));
            }
        }
        QLinearGradient shade(x - half, 0, x + half, 0);
        shade.setColorAt(0, QColor(Scale(colour, 0.7)));
        shade.setColorAt(0.55, QColor(colour));
        shade.setColorAt(1, QColor(Mix(colour, qRgb(190, 214, 140), 0.35)));
        p.setBrush(shade);
        p.drawPolygon(tier);
        // Needles: short strokes sloping down and out from the stem.
        p.save();
        QPainterPath clip;
        clip.addPolygon(tier);
        p.setClipPath(clip);
        for (int k = 0; k < 60; ++k) {
            const double sx = x + random.Range(-half, half);
            const double sy = random.Range(top + (bottom - top) * 0.3, bottom);
            const double out = sx < x ? -1.0 : 1.0;
            const bool lit = random.Unit() < (sx > x ? 0.6 : 0.25);
            p.setPen(QPen(QColor(lit ? Mix(colour, qRgb(200, 224, 150), 0.4) : Scale(colour, 0.6)),
                          0.9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(sx, sy), QPointF(sx + out * height * 0.025, sy + height * 0.012));
        }
        p.restore();
        p.setPen(Qt::NoPen);
    }
}

// Sky, mountains and the forest of the far shore, everything above the lake.
inline QImage Upper() {
    QImage image(BackWidth, Horizon, QImage::Format_RGB32);
    for (int y = 0; y < Horizon; ++y) {
        for (int x = 0; x < BackWidth; ++x) {
            QRgb c = Sky(x, y);
            for (const Range& r : Ranges()) {
                const double ridgeY = Ridge(x, r.base, r.amplitude, r.cell, r.seed);
                if (y >= ridgeY) {
                    const QRgb m = Mountain(r, x, y, ridgeY);
                    // A soft ridge line instead of a jagged one.
                    c = Mix(c, m, std::clamp(y - ridgeY + 0.5, 0.0, 1.0));
                }
            }
            image.setPixel(x, y, c);
        }
    }
    QPainter p(&image);
    Antialiased(p);
    Random random(0xF1A5);
    for (double x = -4; x < BackWidth + 4; x += random.Range(3.5, 7.5)) {
        const double h = random.Range(9, 19);
        Fir(p, x, Horizon + 1.5, h, Mix(qRgb(52, 92, 70), qRgb(96, 132, 100), random.Unit()));
    }
    return image;
}

} // namespace landscape

inline QImage Landscape() {
    using namespace landscape;
    const QImage upper = Upper();
    QImage image(BackWidth, BackHeight, QImage::Format_RGB32);
    for (int y = 0; y < Horizon; ++y) {
        for (int x = 0; x < BackWidth; ++x) {
            image.setPixel(x, y, upper.pixel(x, y));
        }
    }
    // The lake mirrors what stands above it, broken by ripples that widen towards the front.
    for (int y = Horizon; y < BackHeight; ++y) {
        const double depth = double(y - Horizon) / (LakeBottom - Horizon);
        for (int x = 0; x < BackWidth; ++x) {
            const double wave = ValueNoise(x * 0.12, y, 6, 1.2 + depth * 3, 0, 0, 909) - 0.5;
            const int sx = std::clamp(static_cast<int>(std::lround(x + wave * (2 + depth * 10))), 0,
                                      BackWidth - 1);
            const int sy = std::clamp(2 * Horizon - y - 1 + static_cast<int>(wave * depth * 6), 0,
                                      Horizon - 1);
            QRgb c = Mix(upper.pixel(sx, sy), qRgb(70, 118, 160), 0.25 + 0.25 * depth);
            const double sparkle = ValueNoise(x, y, 3, 1, 0, 0, 910);
            if (sparkle > 0.82 && std::abs(x - SunX) < 30 + depth * 30) {
                c = Mix(c, qRgb(255, 244, 210), (sparkle - 0.82) * 4);
            }
            image.setPixel(x, y, c);
        }
    }
    // The meadow in front: a shore curve, grass, and flowers.
    for (int y = Horizon; y < BackHeight; ++y) {
        for (int x = 0; x < BackWidth; ++x) {
            const double shore = LakeBottom + 10 * std::sin(x / 47.0) - 14 * std::exp(-x / 60.0) -
                                 18 * std::exp(-(BackWidth - x) / 50.0);
            if (y < shore) {
                continue;
            }
            const double near = double(y - shore) / (BackHeight - shore + 1);
            const double grass = 0.6 * Fractal(x * 2.5, y * 0.8, 10, 3, 1201) +
                                 0.4 * ValueNoise(x, y, 1.2, 4.0, 0, 0, 1202);
            QRgb c = Mix(qRgb(150, 186, 98), qRgb(110, 160, 76), near);
            c = Mix(c, Scale(c, 0.78), Smoothstep(0.4, 0.7, grass));
            c = Mix(c, qRgb(204, 214, 140), Smoothstep(0.62, 0.8, grass) * 0.4);
            if (y < shore + 2.5) {
                c = Mix(c, qRgb(196, 176, 130), 0.7); // a sandy rim at the water
            }
            image.setPixel(x, y, c);
        }
    }
    QPainter p(&image);
    Antialiased(p);
    Random random(0xF10E);
    const QRgb blossoms[] = {qRgb(250, 250, 240), qRgb(250, 214, 60), qRgb(230, 90, 110),
                             qRgb(170, 130, 230)};
    for (int i = 0; i < 260; ++i) {
        const double x = random.Range(0, BackWidth);
        const double y = random.Range(LakeBottom + 14, BackHeight);
        const double r = 0.6 + 1.2 * (y - LakeBottom) / (BackHeight - LakeBottom);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(blossoms[random.Below(4)]));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    Pine(p, 64, BackHeight + 4, 100, qRgb(72, 118, 80), 0x91);
    Pine(p, 30, BackHeight + 10, 160, qRgb(58, 104, 70), 0x92);
    Pine(p, 278, BackHeight + 10, 132, qRgb(62, 108, 72), 0x93);
    return image;
}

} // namespace pictures
