// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture with the detail of a camera photograph, for measuring the decoding of large
// background pictures: soft sky and land, textured ground and sensor grain, so that it
// compresses about as a photograph does (a few bits per pixel at quality 90).

#include "pictures_common.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace pictures {

inline QImage PhotoLike(int width, int height, std::uint32_t seed) {
    // The soft shapes on a coarse grid, blended between its points.
    constexpr int Coarse = 16;
    const int gridWidth = width / Coarse + 2;
    const int gridHeight = height / Coarse + 2;
    const double cell = width / 6.0;
    std::vector<double> tone(std::size_t(gridWidth) * std::size_t(gridHeight));
    for (int gy = 0; gy < gridHeight; ++gy) {
        for (int gx = 0; gx < gridWidth; ++gx) {
            tone[std::size_t(gy) * gridWidth + gx] =
                Fractal(gx * Coarse, gy * Coarse, cell, 6, seed);
        }
    }
    const QRgb skyHigh = qRgb(70, 120, 200);
    const QRgb skyLow = qRgb(225, 230, 235);
    const QRgb grass = qRgb(50, 95, 40);
    const QRgb earth = qRgb(150, 120, 80);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const int gy = y / Coarse;
        const double fy = double(y % Coarse) / Coarse;
        for (int x = 0; x < width; ++x) {
            const int gx = x / Coarse;
            const double fx = double(x % Coarse) / Coarse;
            const double* row0 = &tone[std::size_t(gy) * gridWidth + gx];
            const double* row1 = row0 + gridWidth;
            const double top = row0[0] + (row0[1] - row0[0]) * fx;
            const double bottom = row1[0] + (row1[1] - row1[0]) * fx;
            const double t = top + (bottom - top) * fy;
            const double horizon = height * (0.35 + 0.25 * t);
            QRgb colour;
            double texture;
            if (y < horizon) {
                colour = Mix(skyHigh, skyLow, std::min(1.0, y / horizon + 0.3 * (t - 0.5)));
                texture = 0;
            } else {
                colour = Mix(grass, earth, std::clamp(2 * t - 0.5, 0.0, 1.0));
                texture = (LatticeValue(x >> 1, y >> 1, seed + 7) - 0.5) * 60;
            }
            const double grain = (LatticeValue(x, y, seed + 13) - 0.5) * 14 + texture;
            line[x] = qRgb(Clamp255(qRed(colour) + grain), Clamp255(qGreen(colour) + grain),
                           Clamp255(qBlue(colour) + grain));
        }
    }
    return picture;
}

} // namespace pictures
