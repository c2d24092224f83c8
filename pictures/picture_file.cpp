// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_file.h"

#include "pictures/exact_buffer.h"
#include "pictures/jpeg_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tessalume {

namespace {

// Qt's reader refuses pictures that would take more memory than this, of the same order as the
// largest JPEG we decode.
constexpr int BitmapAllocationLimitMb = int(MaxJpegPixels * 4 / (1024 * 1024));

QImage DecodeBitmap(const QByteArray& bytes) {
    ExactBuffer device(bytes);
    QImageReader reader(&device, "bmp");
    // A file named .bmp is read as a bitmap or not at all.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(BitmapAllocationLimitMb);
    QImage picture = reader.read();
    if (device.RanOut()) {
        return {};
    }
    return picture;
}

ScaledPicture DecodeJpegFile(const QByteArray& bytes, const DrawnSizeFor& drawnSize) {
    const QSize size = JpegSize(bytes);
    if (!size.isValid()) {
        return {};
    }
    QImage pixels = DecodeJpeg(bytes, drawnSize ? drawnSize(size) : QSize());
    if (pixels.isNull()) {
        return {};
    }
    return {std::move(pixels), size};
}

} // namespace

bool IsBitmapFileName(const QString& path) {
    return path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
}

ScaledPicture LoadPictureFile(const QString& path, const DrawnSizeFor& drawnSize) {
    // Directories, pipes and devices named like pictures are passed over: opening a pipe would
    // wait for a writer for ever.
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPictureFileBytes) {
        return {};
    }
    // As long as it was when opened; QFile::read takes as much memory as it is asked for.
    const QByteArray bytes = file.read(file.size());
    if (IsBitmapFileName(path)) {
        return DecodeBitmap(bytes);
    }
    return DecodeJpegFile(bytes, drawnSize);
}

} // namespace tessalume
