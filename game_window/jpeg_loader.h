#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tessalume {

// Pictures whose header promises more pixels than this are refused before any memory is taken:
// a damaged or hostile file must not exhaust memory.
inline constexpr qint64 MaxJpegPixels = 64LL * 1024 * 1024;

// Decodes a complete JPEG into a picture of 24-bit colour (QImage::Format_RGB32). Truncated or
// damaged data (warnings included), unsupported colour spaces and oversized pictures give a null
// image; nothing is printed.
QImage DecodeJpeg(const QByteArray& bytes);

// The JPEG held in the raw-data resource of that name ("JPG_BACK"); null when it is missing or
// cannot be decoded.
QImage LoadJpegResource(const QString& name);

} // namespace tessalume
