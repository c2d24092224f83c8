#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace tessalume {

// Pictures whose header promises more pixels than this are refused before any memory is taken:
// a damaged or hostile file must not exhaust memory.
inline constexpr qint64 MaxJpegPixels = 64LL * 1024 * 1024;

// A progressive picture can be valid and still hold thousands of scans, each of them a pass over
// the whole picture: many seconds of decoding for a few kilobytes. Encoders write ten or fewer;
// pictures with more scans than this are refused when the next one begins. At the largest
// picture we accept, this many nearly empty scans still take one to two seconds.
inline constexpr int MaxJpegScans = 100;

// The size its frame header gives; an invalid size when the data is no JPEG that DecodeJpeg
// would try (no header, no pixels, or more than MaxJpegPixels).
QSize JpegSize(const QByteArray& bytes);

// Decodes a complete JPEG into a picture of 24-bit colour (QImage::Format_RGB32). With a valid
// cover, the picture comes out at the smallest of 1/2, 1/4 and 1/8 of its size that is still at
// least cover in both directions (at full size when none is). Damaged data (warnings included),
// data that ends before the picture does, more than MaxJpegScans scans, unsupported colour
// spaces and oversized pictures give a null image; nothing is printed.
QImage DecodeJpeg(const QByteArray& bytes, QSize cover = {});

// The JPEG held in the raw-data resource of that name ("JPG_BACK"); null when it is missing or
// cannot be decoded.
QImage LoadJpegResource(const QString& name);

} // namespace tessalume
