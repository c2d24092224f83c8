// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four 50 x 50 stone textures. Each repeats seamlessly: every noise octave has a whole
// number of lattice cells across the tile. They stay bright (mostly 190..255) because the stone
// tint keeps the stone's colour only where the texture is near white.

#include "pictures_common.h"

namespace pictures {

inline constexpr int TileSize = 50;

template <typename Shade> QImage Tile(Shade shade) {
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            tile.setPixel(x, y, shade(x, y));
        }
    }
    return tile;
}

// Tileable fractal noise of the tile, starting with cells of a quarter tile.
inline double TileNoise(double x, double y, int octaves, std::uint32_t seed) {
    return Fractal(x, y, TileSize / 4.0, octaves, seed, TileSize, TileSize);
}

// Light gray marble with soft darker veins.
inline QImage MarbleTile() {
    return Tile([](int x, int y) {
        const double turbulence = TileNoise(x, y, 4, 11);
        const double wave = std::sin(2 * Pi * (x + y) / TileSize + 7.0 * turbulence);
        const double vein = std::pow(1.0 - std::abs(wave), 6.0);
        const double grain = TileNoise(x, y, 3, 12);
        const double v = 246 - 52 * vein - 14 * (grain - 0.5);
        return qRgb(Clamp255(v), Clamp255(v), Clamp255(v + 3));
    });
}

// Brushed steel: fine horizontal streaks over a slow sheen.
inline QImage BrushedTile() {
    return Tile([](int x, int y) {
        const double streak = ValueNoise(x, y, TileSize / 2.0, TileSize / 64.0, 2, 64, 21) * 0.6 +
                              ValueNoise(x, y, TileSize / 5.0, TileSize / 128.0, 5, 128, 22) * 0.4;
        const double sheen = std::cos(2 * Pi * (x - y) / TileSize);
        const double v = 224 + 40 * (streak - 0.5) + 12 * sheen;
        return qRgb(Clamp255(v - 1), Clamp255(v), Clamp255(v + 2));
    });
}

// Warm cream sandstone with grain and a few darker specks.
inline QImage SandstoneTile() {
    return Tile([](int x, int y) {
        const double cloud = TileNoise(x, y, 4, 31);
        const double speck = LatticeValue(x, y, 32);
        double v = 0.5 + 1.3 * (cloud - 0.5);
        if (speck > 0.95) {
            v -= 0.35;
        }
        const QRgb light = qRgb(255, 246, 226);
        const QRgb dark = qRgb(226, 204, 170);
        return Mix(dark, light, std::clamp(v + 0.25, 0.0, 1.0));
    });
}

// Pale aqua, with the soft ripples of shallow water.
inline QImage RippleTile() {
    return Tile([](int x, int y) {
        const double warp = TileNoise(x, y, 3, 41);
        const double ripple = 0.5 + 0.5 *
                                        std::sin(2 * Pi * (2 * x + 3 * y) / TileSize + 5.0 * warp) *
                                        std::sin(2 * Pi * (3 * x - y) / TileSize + 3.0 * warp);
        const QRgb light = qRgb(244, 252, 255);
        const QRgb dark = qRgb(190, 222, 232);
        return Mix(light, dark, 0.75 * ripple * ripple + 0.2 * warp);
    });
}

} // namespace pictures
