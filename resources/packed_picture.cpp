// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/packed_picture.h"

#include <QColorSpace>
#include <QList>
#include <cstdint>
#include <cstring>
#include <optional>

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

namespace {

// The header of packed when its numbers make a picture of exactly packed's length.
std::optional<Header> CheckedHeader(QByteArrayView packed) {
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
    const int depth =
        QImage::toPixelFormat(static_cast<QImage::Format>(header.Format)).bitsPerPixel();
    // QImage's own lines: whole 32-bit words.
    const qsizetype line = (qsizetype(header.Width) * depth + 31) / 32 * 4;
    if (header.BytesPerLine != line ||
        packed.size() != qsizetype(sizeof header) + header.ColorCount * qsizetype(sizeof(QRgb)) +
                             line * header.Height) {
        return {};
    }
    return header;
}

// The picture of header over bits, which must outlive it; its colour table from table.
QImage PictureOver(const Header& header, const char* table, const uchar* bits) {
    QImage picture(bits, header.Width, header.Height, header.BytesPerLine,
                   static_cast<QImage::Format>(header.Format));
    if (header.ColorCount > 0) {
        QList<QRgb> colours(header.ColorCount);
        std::memcpy(colours.data(), table, std::size_t(header.ColorCount) * sizeof(QRgb));
        picture.setColorTable(std::move(colours));
    }
    picture.setDotsPerMeterX(header.DotsPerMeterX);
    picture.setDotsPerMeterY(header.DotsPerMeterY);
    return picture;
}

// Where the parts of a packed picture lie; nothing when packed is not one.
struct Located {
    Header Head;
    const char* Table;
    const uchar* Bits;
};

std::optional<Located> Locate(QByteArrayView packed) {
    const std::optional<Header> header = CheckedHeader(packed);
    if (!header) {
        return {};
    }
    const char* table = packed.data() + sizeof(Header);
    return Located{*header, table,
                   reinterpret_cast<const uchar*>(table + header->ColorCount * sizeof(QRgb))};
}

// The picture made the owner of its pixels.
QImage OwnPicture(QByteArrayView packed) {
    const std::optional<Located> at = Locate(packed);
    return at ? PictureOver(at->Head, at->Table, at->Bits).copy() : QImage();
}

} // namespace

QImage UnpackPicture(QByteArrayView packed) {
    // QImage wants its lines on 32-bit words: bytes that lie otherwise are copied onto them.
    if (const std::optional<Located> at = Locate(packed);
        at && reinterpret_cast<quintptr>(at->Bits) % 4 != 0) {
        return OwnPicture(packed.toByteArray());
    }
    return OwnPicture(packed);
}

QImage PictureInPlace(QByteArrayView packed) {
    const std::optional<Located> at = Locate(packed);
    if (!at) {
        return {};
    }
    if (reinterpret_cast<quintptr>(at->Bits) % 4 != 0) {
        return UnpackPicture(packed);
    }
    return PictureOver(at->Head, at->Table, at->Bits);
}

} // namespace tessalume
