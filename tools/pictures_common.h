// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared helpers of the picture generator: tileable noise and the colour-key conversions.
// Everything here is deterministic, so the generator writes the same bytes on every run.

#include "seeded_random.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pictures {

inline constexpr double Pi = 3.14159265358979323846;

// The colour left out when a keyed picture is drawn (magenta, also called fuchsia).
inline constexpr QRgb KeyColour = 0xFFFF00FF;
// The face of the tool-bar buttons; the glyphs' soft edges are mixed against it.
inline constexpr QRgb ButtonFace = 0xFFEFEFEF;

// A hash of a lattice point to [0, 1).
inline double LatticeValue(int x, int y, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) * 0x8DA6B343ull;
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) * 0xD8163841ull;
    h ^= static_cast<std::uint64_t>(seed) * 0xCB1AB31Full;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

inline double Smooth(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

inline int Wrap(int v, int period) {
    return ((v % period) + period) % period;
}

// Value noise in [0, 1) on a lattice of cells of cellX by cellY pixels, repeating after periodX
// and periodY lattice cells (0 means no repetition).
inline double ValueNoise(double x, double y, double cellX, double cellY, int periodX, int periodY,
                         std::uint32_t seed) {
    const double fx = x / cellX;
    const double fy = y / cellY;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - x0);
    const double ty = Smooth(fy - y0);
    auto at = [&](int ix, int iy) {
        return LatticeValue(periodX > 0 ? Wrap(ix, periodX) : ix,
                            periodY > 0 ? Wrap(iy, periodY) : iy, seed);
    };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Fractal noise in about [0, 1): octaves of value noise, each of half the cell size. With a
// tile size, every octave repeats after exactly that many pixels (the cell sizes must divide it).
inline double Fractal(double x, double y, double cell, int octaves, std::uint32_t seed,
                      int tileWidth = 0, int tileHeight = 0) {
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        const int px = tileWidth > 0 ? static_cast<int>(std::lround(tileWidth / cell)) : 0;
        const int py = tileHeight > 0 ? static_cast<int>(std::lround(tileHeight / cell)) : 0;
        sum += weight *
               ValueNoise(x, y, cell, cell, px, py, seed + 101u * static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    return sum / total;
}

inline int Clamp255(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

inline QRgb Mix(QRgb a, QRgb b, double t) {
    return qRgb(Clamp255(qRed(a) + (qRed(b) - qRed(a)) * t),
                Clamp255(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                Clamp255(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

inline QRgb Scale(QRgb c, double f) {
    return qRgb(Clamp255(qRed(c) * f), Clamp255(qGreen(c) * f), Clamp255(qBlue(c) * f));
}

// A transparent canvas to draw a figure on with antialiasing.
inline QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

inline void Antialiased(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// A figure colour that is never taken for the key colour.
inline QRgb AvoidKey(QRgb c) {
    return (c & 0xFFFFFF) == (KeyColour & 0xFFFFFF) ? qRgb(qRed(c), qGreen(c), 254) : c;
}

// Turns a figure drawn on a transparent canvas into an opaque picture on the key colour: pixels
// at least half covered keep their colour (hard sprite edges, no pink fringe on the field), the
// rest become the key.
inline QImage KeyedSprite(const QImage& figure) {
    QImage out(figure.size(), QImage::Format_RGB32);
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            const QRgb c = figure.pixel(x, y);
            out.setPixel(
                x, y, qAlpha(c) >= 128 ? AvoidKey(qRgb(qRed(c), qGreen(c), qBlue(c))) : KeyColour);
        }
    }
    // The bottom-left pixel names the key colour when the picture is loaded.
    out.setPixel(0, out.height() - 1, KeyColour);
    return out;
}

// Turns a glyph drawn on a transparent canvas into an opaque picture on the key colour: soft
// edges are mixed against the button face, nearly empty pixels become the key.
inline QImage KeyedGlyph(const QImage& figure) {
    QImage out(figure.size(), QImage::Format_RGB32);
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            const QRgb c = figure.pixel(x, y);
            const int a = qAlpha(c);
            out.setPixel(
                x, y,
                a < 48 ? KeyColour
                       : AvoidKey(Mix(ButtonFace, qRgb(qRed(c), qGreen(c), qBlue(c)), a / 255.0)));
        }
    }
    out.setPixel(0, out.height() - 1, KeyColour);
    return out;
}

} // namespace pictures
