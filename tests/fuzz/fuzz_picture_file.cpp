// SPDX-License-Identifier: GPL-3.0-or-later
// The picture-file loader on a real file, then the drawing of what it gave onto a field, centred
// and stretched. The first byte of the input chooses the file name (lowest bit set: a .bmp), the
// second the reduction the loader may use (to 1 / (1 + b % 16) of the picture's size); the rest
// is the file.
#include "fuzz_check.h"
#include "pictures/jpeg_loader.h"
#include "pictures/picture_file.h"
#include "windows/game/field_renderer.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace tessalume;

namespace {

constexpr qint64 MaxFuzzedPixels = 4LL * 1024 * 1024;
// Small, so that drawing does not dominate a run; the drawing code is the same at any size.
const QSize Field(23, 37);

const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const bool bitmap = (data[0] & 1) != 0;
    const int reduction = 1 + data[1] % 16;
    const QString path = Folder().filePath(bitmap ? "picture.bmp" : "picture.jpg");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data + 2), qint64(size - 2));
    }
    // Larger pictures take the same paths, only more slowly; the bounds have their own tests.
    const QSize promised =
        bitmap ? QImageReader(path, "bmp").size()
               : JpegSize(QByteArray::fromRawData(reinterpret_cast<const char*>(data + 2),
                                                  qsizetype(size - 2)));
    if (qint64(promised.width()) * promised.height() > MaxFuzzedPixels) {
        return 0;
    }
    QSize asked;
    const ScaledPicture picture = LoadPictureFile(path, [&](QSize pictureSize) {
        asked = pictureSize / reduction;
        return asked;
    });
    if (picture.IsNull()) {
        return 0;
    }
    FUZZ_CHECK(picture.Pixels.width() <= picture.Size.width() &&
               picture.Pixels.height() <= picture.Size.height());
    if (!bitmap && !asked.isEmpty()) {
        FUZZ_CHECK(picture.Pixels.width() >= asked.width() &&
                   picture.Pixels.height() >= asked.height());
    }
    QImage field(Field, QImage::Format_RGB32);
    field.fill(Qt::white);
    DrawPictureCentred(picture, field);
    StretchPicture(picture.Pixels, field, field.rect());
    return 0;
}
