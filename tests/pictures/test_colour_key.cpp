// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/colour_key.h"

#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// One row of pixels, so the bottom-left pixel is the first.
struct KeyCase {
    const char* Name;
    QImage::Format Format;
    std::vector<QRgb> Pixels;
    std::optional<QRgb> Key; // none: the bottom-left pixel
    std::vector<QRgb> Expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.Name;
}

QImage Row(QImage::Format format, const std::vector<QRgb>& pixels) {
    QImage image(static_cast<int>(pixels.size()), 1, format);
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 0, pixels[x]);
    }
    return image;
}

class ColourKey : public testing::TestWithParam<KeyCase> {};

TEST_P(ColourKey, LeavesOutExactlyTheKeyedPixels) {
    const KeyCase& c = GetParam();
    const QImage picture = Row(c.Format, c.Pixels);
    const QImage keyed =
        c.Key ? TransparentByKey(picture, *c.Key) : TransparentByBottomLeft(picture);
    ASSERT_EQ(keyed.format(), QImage::Format_ARGB32);
    ASSERT_EQ(keyed.size(), picture.size());
    for (int x = 0; x < keyed.width(); ++x) {
        EXPECT_EQ(keyed.pixel(x, 0), c.Expected[x]) << "pixel " << x;
    }
}

constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb Clear = 0x00000000;

INSTANTIATE_TEST_SUITE_P(
    Table, ColourKey,
    testing::Values(
        // A glyph: every pixel of the ground's colour goes, one step off it stays.
        KeyCase{"OpaqueGround",
                QImage::Format_RGB32,
                {Magenta, 0xFF102030, Magenta, 0xFFFE00FF},
                std::nullopt,
                {Clear, 0xFF102030, Clear, 0xFFFE00FF}},
        // A picture with alpha whose ground is transparent: black and half-covered pixels stay
        // as they are.
        KeyCase{"TransparentGround",
                QImage::Format_ARGB32,
                {Clear, 0xFF000000, 0x80FF0000, Clear},
                std::nullopt,
                {Clear, 0xFF000000, 0x80FF0000, Clear}},
        // The key's alpha counts: the key colour at half cover is not the key.
        KeyCase{"AlphaIsPartOfTheKey",
                QImage::Format_ARGB32,
                {Magenta, 0x80FF00FF, Magenta},
                std::nullopt,
                {Clear, 0x80FF00FF, Clear}},
        // A given key wins over the bottom-left pixel.
        KeyCase{"GivenKey",
                QImage::Format_RGB32,
                {0xFF102030, Magenta, 0xFF405060},
                Magenta,
                {0xFF102030, Clear, 0xFF405060}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

// Over lines of several pixels and every format the game's pictures come in, keying gives what
// converting to ARGB32 and clearing the bottom-left colour gives, the device pixel ratio kept.
TEST(ColourKey, MatchesTheConversionInEveryFormat) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
          QImage::Format_ARGB32_Premultiplied, QImage::Format_Indexed8}) {
        QImage picture(5, 3, format);
        if (format == QImage::Format_Indexed8) {
            picture.setColorTable({Magenta, 0xFF102030, 0x80405060});
            for (int i = 0; i < 15; ++i) {
                picture.setPixel(i % 5, i / 5, uint(i % 3));
            }
        } else {
            for (int i = 0; i < 15; ++i) {
                picture.setPixel(i % 5, i / 5, i % 3 == 0 ? Magenta : 0xFF000000 | uint(i * 4111));
            }
        }
        picture.setPixel(0, 2, format == QImage::Format_Indexed8 ? 0 : Magenta);
        picture.setDevicePixelRatio(2);
        QImage expected = picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = expected.pixel(0, 2);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                if (expected.pixel(x, y) == key) {
                    expected.setPixel(x, y, Clear);
                }
            }
        }
        const QImage keyed = TransparentByBottomLeft(picture);
        EXPECT_EQ(keyed, expected) << "format " << format;
        EXPECT_EQ(keyed.format(), QImage::Format_ARGB32) << "format " << format;
        EXPECT_EQ(keyed.devicePixelRatio(), 2.0) << "format " << format;
    }
}

TEST(ColourKey, NullPictureGivesNullImage) {
    EXPECT_TRUE(TransparentByBottomLeft(QImage()).isNull());
    EXPECT_TRUE(TransparentByKey(QImage(), Magenta).isNull());
}

} // namespace
