// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG decoder on data in memory: the header alone, the whole picture, and the picture
// reduced to a fifth of its size.
#include "fuzz_check.h"
#include "pictures/jpeg_loader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

using namespace tessalume;

namespace {

// Larger pictures take the same paths, only more slowly; the bound itself has its own tests.
constexpr qint64 MaxFuzzedPixels = 4LL * 1024 * 1024;

void CheckDecoded(const QImage& picture, QSize size, QSize cover) {
    if (picture.isNull()) {
        return;
    }
    FUZZ_CHECK(picture.format() == QImage::Format_RGB32);
    FUZZ_CHECK(qint64(picture.width()) * picture.height() <= MaxJpegPixels);
    FUZZ_CHECK(picture.width() <= size.width() && picture.height() <= size.height());
    if (cover.isEmpty()) {
        FUZZ_CHECK(picture.size() == size);
    } else {
        FUZZ_CHECK(picture.width() >= cover.width() && picture.height() >= cover.height());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize pictureSize = JpegSize(bytes);
    if (!pictureSize.isValid()) {
        FUZZ_CHECK(DecodeJpeg(bytes).isNull());
        return 0;
    }
    if (qint64(pictureSize.width()) * pictureSize.height() > MaxFuzzedPixels) {
        return 0;
    }
    CheckDecoded(DecodeJpeg(bytes), pictureSize, {});
    const QSize cover = pictureSize / 5;
    CheckDecoded(DecodeJpeg(bytes, cover), pictureSize, cover);
    return 0;
}
