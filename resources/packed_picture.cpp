// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/packed_picture.h"

#include <QColorSpace>
#include <QList>
#include <cstdint>
#include <cstring>

namespace tessalume {

namespace {

// The packed form: this header, colorCount colours of the table, then height lines of
// bytesPerLine bytes each. It is made by the build for the machine it runs on, so the numbers
// are in the machine's own order. Every part is a whole number of 32-bit words, so that the
// lines keep the alignment QImage gives them.
struct Header {
    char Magic[8];
    std::int32_t Width;
    std::int32_t Height;
    std::int32_t Format;
    std::int32_t BytesPerLine;
    std::int32_t ColorCount;
    std::int32_t DotsPerMeterX;
    std::int32_t DotsPerMeterY;
    std::int32_t Reserved;
};
static_assert(sizeof(Header) % 4 == 0);

constexpr char Magic[8] = {'T', 'S', 'L', 'P', 'I', 'C', '1', '\0'};

// Larger than any picture the game carries, and small enough that a damaged size cannot ask for
// more memory than a picture is worth.
constexpr int LargestSide = 4096;
constexpr int LargestTable = 256;

} // namespace

QByteArray PackPicture(const QImage& picture) {
    if (picture.isNull() || !picture.textKeys().isEmpty() || picture.colorSpace().isValid() ||
        picture.devicePixelRatio() != 1.0 || picture.width() > LargestSide ||
        picture.height() > LargestSide || picture.colorCount() > LargestTable) {
        return {};
    }
    Header header{};
    std::memcpy(header.Magic, Magic, sizeof Magic);
    header.Width = picture.width();
    header.Height = picture.height();
    header.Format = picture.format();
    header.BytesPerLine = static_cast<std::int32_t>(picture.bytesPerLine());
    header.ColorCount = picture.colorCount();
    header.DotsPerMeterX = picture.dotsPerMeterX();
    header.DotsPerMeterY = picture.dotsPerMeterY();
    const QList<QRgb> table = picture.colorTable();
    QByteArray packed(reinterpret_cast<const char*>(&header), sizeof header);
    packed.append(reinterpret_cast<const char*>(table.constData()),
                  static_cast<qsizetype>(table.size() * sizeof(QRgb)));
    packed.append(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    return packed;
}

QImage UnpackPicture(QByteArrayView packed) {
    Header header;
    if (packed.size() < qsizetype(sizeof header)) {
        return {};
    }
    std::memcpy(&header, packed.data(), sizeof header);
    if (std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || header.Width <= 0 ||
        header.Height <= 0 || header.Width > LargestSide || header.Height > LargestSide ||
        header.Format <= QImage::Format_Invalid || header.Format >= QImage::NImageFormats ||
        header.ColorCount < 0 || header.ColorCount > LargestTable) {
        return {};
    }
    QImage picture(header.Width, header.Height, static_cast<QImage::Format>(header.Format));
    const qsizetype tableBytes = header.ColorCount * qsizetype(sizeof(QRgb));
    if (picture.isNull() || picture.bytesPerLine() != header.BytesPerLine ||
        packed.size() != qsizetype(sizeof header) + tableBytes + picture.sizeInBytes()) {
        return {};
    }
    const char* table = packed.data() + sizeof header;
    if (header.ColorCount > 0) {
        QList<QRgb> colours(header.ColorCount);
        std::memcpy(colours.data(), table, tableBytes);
        picture.setColorTable(std::move(colours));
    }
    std::memcpy(picture.bits(), table + tableBytes, picture.sizeInBytes());
    picture.setDotsPerMeterX(header.DotsPerMeterX);
    picture.setDotsPerMeterY(header.DotsPerMeterY);
    return picture;
}

} // namespace tessalume
