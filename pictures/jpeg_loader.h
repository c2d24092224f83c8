// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace tessalume {

// A decode whose output would hold more pixels than this is refused before any memory is taken,
// whatever the size of the source: a large photo decoded reduced to what the field shows is
// small, a damaged or hostile header asking for the whole of a huge picture is not.
inline constexpr qint64 MaxJpegPixels = 64LL * 1024 * 1024;

// What libjpeg itself may take for one decode. A progressive picture keeps the coefficients of
// the whole source until its last scan needed: about 2 bytes per source pixel and component.
inline constexpr long MaxJpegWorkBytes = 384L * 1024 * 1024;

// A progressive picture can be valid and still hold thousands of scans, each of them a pass over
// the whole picture: many seconds of decoding for a few kilobytes. Encoders write ten or fewer;
// pictures with more scans than this are refused when the next one begins. At the largest
// picture we accept, this many nearly empty scans still take one to two seconds.
inline constexpr int MaxJpegScans = 100;

// The size its frame header gives; an invalid size when the data is no JPEG header or promises
// no pixels.
QSize JpegSize(const QByteArray& bytes);

// Decodes a complete JPEG into a picture of 24-bit colour (QImage::Format_RGB32). With a valid
// cover, the picture comes out at the smallest of 1/2, 1/4 and 1/8 of its size that is still at
// least cover in both directions (at full size when none is). Damaged data (warnings included),
// data that ends before the picture does, more than MaxJpegScans scans, unsupported colour
// spaces and a decode beyond MaxJpegPixels or MaxJpegWorkBytes give a null image; nothing is
// printed. At 1/8 only the average colour of each block is drawn, so a progressive picture is
// read only as far as its scans of those averages go: what follows is neither decoded nor
// checked.
QImage DecodeJpeg(const QByteArray& bytes, QSize cover = {});

// The pixel that DecodeJpeg(bytes, cover) would hold where the point at of the whole picture
// lies, found by decoding no more rows than it takes (of a progressive picture, from its first
// scan alone, which may still lack detail and colour). Nothing for data that does not get that
// far.
std::optional<QRgb> JpegPixel(const QByteArray& bytes, QSize cover, QPoint at);

// The JPEG held in the raw-data resource of that name ("JPG_BACK"); null when it is missing or
// cannot be decoded.
QImage LoadJpegResource(const QString& name);

} // namespace tessalume
