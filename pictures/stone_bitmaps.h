// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace tessalume {

// Stone-sized pictures drawn with a colour key. They are kept as
// QImage::Format_ARGB32_Premultiplied in which exactly the pixels of the key colour are fully
// transparent (0x00000000) and every other pixel is opaque, so drawing one "transparently" means
// copying its opaque pixels.

// The size the stone pictures are made for; pictures for stones of this size are used as stored.
inline constexpr int PictureStoneWidth = 20;
inline constexpr int PictureStoneHeight = 21;

// The key colour of the break frames (fuchsia).
inline constexpr QRgb BreakKeyColour = 0xFFFF00FF;

// Turns a picture into a keyed stone picture. The key is the picture's bottom-left pixel unless
// given. Stones of the picture size get the picture unchanged in size; any other size gets it
// stretched (nearest neighbour) to stoneWidth x stoneHeight, key pixels left out. Throws
// std::invalid_argument for a null picture or a size below 1 x 1.
QImage MakeStoneBitmap(const QImage& picture, int stoneWidth, int stoneHeight,
                       std::optional<QRgb> keyColour = std::nullopt);

// MakeStoneBitmap of the bitmap resource of that name; stones larger than the picture size are
// made from the resource's drawing at two or four times the size where it has one. Throws
// std::runtime_error when the resource is missing.
QImage LoadStoneBitmap(const QString& name, int stoneWidth, int stoneHeight,
                       std::optional<QRgb> keyColour = std::nullopt);

// dst := src turned counter-clockwise by angle (90, 180 or 270), every pixel copied exactly and
// the format kept (pictures of fewer than 8 bits per pixel come back as ARGB32). Throws
// std::invalid_argument for any other angle.
void RotateBitmap(int angle, const QImage& src, QImage& dst);

} // namespace tessalume
