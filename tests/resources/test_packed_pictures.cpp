// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled in packed against the committed files they were packed from, and the
// unpacking of damaged bytes.

#include "resources/packed_picture.h"
#include "resources/resource_lookup.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tessalume;

namespace {

// Every bitmap and icon gives through the lookup exactly what its file decodes to: format,
// colour table, resolution and pixels.
TEST(PackedPictures, AreWhatTheirFilesDecodeTo) {
    // PICTURE_SOURCES names the directory of the source files. The filters take bitmaps and PNG
    // icons and leave a JPEG out of the comparison.
    const QFileInfoList files =
        QDir(QStringLiteral(PICTURE_SOURCES))
            .entryInfoList({QStringLiteral("*.bmp"), QStringLiteral("*.png")});
    // With a wrong or empty directory the loop below would compare nothing and still pass.
    ASSERT_GT(files.size(), 0);
    for (const QFileInfo& file : files) {
        QImageReader reader(file.filePath(), file.suffix().toLatin1());
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << file.fileName().toStdString();
        // The lookup takes the name without its extension, here the part before the last dot.
        const QImage packed = ResourceImage(file.completeBaseName());
        const std::string name = file.fileName().toStdString();
        // QImage's equality ignores the resolution and takes indexed pictures as equal when their
        // indices lead to the same colours. Resolution and colour table are therefore compared on
        // their own before the pixels.
        EXPECT_EQ(packed.format(), decoded.format()) << name;
        EXPECT_EQ(packed.colorTable(), decoded.colorTable()) << name;
        EXPECT_EQ(packed.dotsPerMeterX(), decoded.dotsPerMeterX()) << name;
        EXPECT_EQ(packed.dotsPerMeterY(), decoded.dotsPerMeterY()) << name;
        EXPECT_EQ(packed, decoded) << name;
    }
}

// A line of 3 one-byte pixels is padded to 4 bytes, so the picture has padding to carry. Each
// pixel has index 1 except (2, 1), which has index 0, so swapped rows, columns or table entries
// show up as a difference.
QImage Indexed() {
    QImage picture(3, 2, QImage::Format_Indexed8);
    picture.setColorTable({0xFFFF00FF, 0xFF102030});
    picture.fill(1);
    picture.setPixel(2, 1, 0);
    picture.setDotsPerMeterX(2835);
    return picture;
}

TEST(PackedPictures, KeepAnIndexedPictureWhole) {
    const QImage picture = Indexed();
    const QImage unpacked = UnpackPicture(PackPicture(picture));
    EXPECT_EQ(unpacked.format(), QImage::Format_Indexed8);
    EXPECT_EQ(unpacked.colorTable(), picture.colorTable());
    EXPECT_EQ(unpacked.dotsPerMeterX(), 2835);
    EXPECT_EQ(unpacked, picture);
}

// Drawn in place, the picture reads the packed bytes themselves; a change to it changes a copy
// and leaves them as they were.
TEST(PackedPictures, InPlaceShareTheBytesUntilChanged) {
    // Declared before the picture and so destroyed after it, which keeps the bytes alive for as
    // long as the picture may read them.
    const QByteArray packed = PackPicture(Indexed());
    const QByteArray before = packed;
    QImage picture = PictureInPlace(packed);
    ASSERT_EQ(picture, Indexed());
    const auto* first = reinterpret_cast<const uchar*>(packed.constData());
    // constBits() gives the address without detaching; bits() could make a copy first and the
    // range check would then fail.
    EXPECT_GE(picture.constBits(), first);
    EXPECT_LT(picture.constBits(), first + packed.size());
    // The pixel held index 1, so this is a real change and has to make the picture detach.
    picture.setPixel(0, 0, 0);
    EXPECT_EQ(picture.pixelIndex(0, 0), 0);
    EXPECT_EQ(packed, before);
    // Had the write gone into the packed bytes, the picture read from them again would show index
    // 0 in its corner.
    EXPECT_EQ(PictureInPlace(packed), Indexed());
}

// What the form cannot keep is refused when packing, not dropped.
TEST(PackedPictures, RefuseWhatTheFormCannotKeep) {
    // Without the text this picture packs, as the tests above show, so the text alone must bring
    // the refusal.
    QImage withText = Indexed();
    withText.setText(QStringLiteral("Title"), QStringLiteral("a"));
    QImage withSpace(2, 2, QImage::Format_ARGB32);
    withSpace.setColorSpace(QColorSpace::SRgb);
    QImage doubled(2, 2, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    for (const QImage& picture : {QImage(), withText, withSpace, doubled}) {
        EXPECT_TRUE(PackPicture(picture).isEmpty());
    }
}

// Offsets into the packed header: magic (8 bytes), then width, height, format, bytes per line,
// colour count as 32-bit numbers.
constexpr int WidthAt = 8;
constexpr int HeightAt = 12;
constexpr int FormatAt = 16;
constexpr int BytesPerLineAt = 20;
constexpr int ColorCountAt = 24;

// Writes the four bytes in the machine's own byte order; memcpy needs no alignment at that offset.
// The array must reach at least to at + 4.
void SetNumber(QByteArray& packed, int at, std::int32_t value) {
    std::memcpy(packed.data() + at, &value, sizeof value);
}

struct DamageCase {
    const char* Name;
    // Takes the array by reference, so that a case can change its length as well as its contents.
    std::function<void(QByteArray&)> Damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.Name;
}

class DamagedPacking : public testing::TestWithParam<DamageCase> {};

// The undamaged bytes must unpack first; otherwise a null image afterwards would say nothing about
// the damage. Both ways of reading have to refuse the same bytes.
TEST_P(DamagedPacking, GivesANullImage) {
    QByteArray packed = PackPicture(Indexed());
    ASSERT_FALSE(UnpackPicture(packed).isNull());
    GetParam().Damage(packed);
    EXPECT_TRUE(UnpackPicture(packed).isNull());
    EXPECT_TRUE(PictureInPlace(packed).isNull());
}

// Each case breaks one thing in the packed 3 by 2 picture. HeaderCut ends just before the bytes
// per line at offset 20. HugeSide gives 2^30 bytes a line, which over two lines passes the range
// of a signed 32-bit number. OtherLineLength says 8 where a line takes 4, and TableTooLong has one
// colour more than an 8-bit index can reach.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPacking,
    testing::Values(
        DamageCase{"Empty", [](QByteArray& p) { p.clear(); }},
        DamageCase{"HeaderCut", [](QByteArray& p) { p.truncate(20); }},
        DamageCase{"OtherMagic", [](QByteArray& p) { p[0] = 'X'; }},
        DamageCase{"OneByteShort", [](QByteArray& p) { p.chop(1); }},
        DamageCase{"OneByteOver", [](QByteArray& p) { p.append('\0'); }},
        DamageCase{"NoWidth", [](QByteArray& p) { SetNumber(p, WidthAt, 0); }},
        DamageCase{"NegativeHeight", [](QByteArray& p) { SetNumber(p, HeightAt, -2); }},
        DamageCase{"HugeSide", [](QByteArray& p) { SetNumber(p, WidthAt, 1 << 30); }},
        DamageCase{"NoSuchFormat", [](QByteArray& p) { SetNumber(p, FormatAt, 999); }},
        DamageCase{"InvalidFormat", [](QByteArray& p) { SetNumber(p, FormatAt, 0); }},
        DamageCase{"OtherLineLength", [](QByteArray& p) { SetNumber(p, BytesPerLineAt, 8); }},
        DamageCase{"TableTooLong", [](QByteArray& p) { SetNumber(p, ColorCountAt, 257); }},
        DamageCase{"NegativeTable", [](QByteArray& p) { SetNumber(p, ColorCountAt, -1); }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.Name); });

} // namespace
