// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QtGlobal>

namespace tessalume {

// One row of a textured stone: the texture row is tinted into the row of the 24-bit stone
// bitmap (bytes blue, green, red per pixel), which then goes onto the canvas row as opaque
// 32-bit pixels. Every channel becomes |s - (255 - t)|, s the brush's and t the texture's value.
// This runs for every pixel of every textured stone drawn, so it uses the processor's
// byte-shuffle instructions where it has them.
void TintStoneRow(const QRgb* texture, uchar* stone, QRgb* canvas, int width, QRgb brush);

} // namespace tessalume
