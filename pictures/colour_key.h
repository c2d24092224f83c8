// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace tessalume {

// The picture as ARGB32 with every pixel of exactly the key's value, alpha included, made fully
// transparent (0x00000000); every other pixel stays as it is. A null picture gives a null image.
QImage TransparentByKey(const QImage& picture, QRgb key);

// TransparentByKey with the picture's bottom-left pixel as the key, the way glyphs and arrows are
// drawn.
QImage TransparentByBottomLeft(const QImage& picture);

} // namespace tessalume
