// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the game carries, loaded by name through the same lookup the game uses.

#include "resources/resource_lookup.h"
#include "tools/pictures_digit_segments.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// Opaque, as pixel() reports it from an RGB32 picture. The tests that compare whole values with it
// convert to that format first.
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb RgbMask = 0x00FFFFFF;

// Compares the colour alone: 0x80FF00FF counts as the key 0xFFFF00FF, since the mask drops the top
// byte of both.
bool IsKey(QRgb pixel, QRgb key) {
    return (pixel & RgbMask) == (key & RgbMask);
}

// The last row is the bottom one, as QImage counts rows from the top. The picture must have at
// least one pixel.
QRgb BottomLeft(const QImage& image) {
    return image.pixel(0, image.height() - 1);
}

// pixel() looks an index up in the colour table, so two table entries of the same colour count
// once and an unused entry does not count. Alpha is part of the value compared.
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

// The weights add up to 1, so the result stays within 0 to 255: white gives 255, pure green about
// 150.
double Luminance(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// GoogleTest takes only letters, digits and underscores in a test's name, so other characters
// become underscores. The cast is needed because isalnum is undefined for a negative char. Two
// names that differ only in replaced characters would collide.
std::string RowName(const std::string& name) {
    std::string out;
    for (char c : name) {
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return out;
}

// Every case of the tables below is shown, and its test named, by its name.
template <class Case>
requires requires(const Case& c) {
    // Keeps the template below to types with a member called name; without this limit it would
    // offer itself for printing any type looked up in this namespace.
    c.name;
}
// GoogleTest finds this through the argument's namespace and prints the name in a failure in place
// of the object's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}
// Generic, because each table has its own parameter type. It needs a member called name, so the
// glyph tests, whose parameter is a bare string, bring their own lambda.
constexpr auto ByName = [](const auto& info) { return RowName(info.param.name); };

// ---------------------------------------------------------------------------------------------
// Every picture is there under its name, in its size.

struct SizeCase {
    const char* name;
    int width;
    int height;
};

class PictureSize : public testing::TestWithParam<SizeCase> {};

// Stops at a null image, since its width and height of 0 would only add two misleading failures.
TEST_P(PictureSize, LoadsByNameInItsSize) {
    const SizeCase& c = GetParam();
    const QImage image = ResourceImage(QString::fromLatin1(c.name));
    ASSERT_FALSE(image.isNull()) << c.name;
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
}

// The glyph strips are three squares wide: 48 is 3 times 16 and 39 is 3 times 13. Mixed-case names
// such as Mainicon rely on the lookup ignoring case.
INSTANTIATE_TEST_SUITE_P(
    All, PictureSize,
    testing::Values(
        SizeCase{"SB_NEU", 48, 16}, SizeCase{"SB_UNDO", 48, 16}, SizeCase{"SB_INFO", 48, 16},
        SizeCase{"SB_CFG", 48, 16}, SizeCase{"SB_ABOUT", 48, 16}, SizeCase{"SB_HELP", 48, 16},
        SizeCase{"SB_QUIT", 48, 16}, SizeCase{"SB_SWITCHD", 39, 13}, SizeCase{"SB_SWITCHL", 39, 13},
        SizeCase{"SB_ARROWUP", 12, 12}, SizeCase{"SB_ARROWDOWN", 12, 12},
        SizeCase{"KACHEL1", 50, 50}, SizeCase{"KACHEL2", 50, 50}, SizeCase{"KACHEL3", 50, 50},
        SizeCase{"KACHEL4", 50, 50}, SizeCase{"ACTBMP1", 21, 20}, SizeCase{"ACTBMP2", 21, 21},
        SizeCase{"ACTBMP3", 21, 20}, SizeCase{"BREAK0", 20, 21}, SizeCase{"BREAK1", 20, 21},
        SizeCase{"BREAK2", 20, 21}, SizeCase{"BREAK3", 20, 21}, SizeCase{"DIGIT0", 14, 28},
        SizeCase{"DIGIT1", 14, 28}, SizeCase{"DIGIT2", 14, 28}, SizeCase{"DIGIT3", 14, 28},
        SizeCase{"DIGIT4", 14, 28}, SizeCase{"DIGIT5", 14, 28}, SizeCase{"DIGIT6", 14, 28},
        SizeCase{"DIGIT7", 14, 28}, SizeCase{"DIGIT8", 14, 28}, SizeCase{"DIGIT9", 14, 28},
        SizeCase{"DIGITLEER", 14, 28}, SizeCase{"MAKERPIC", 47, 50}, SizeCase{"Mainicon", 32, 32},
        SizeCase{"MAINICON16", 16, 16}, SizeCase{"MAINICON22", 22, 22},
        SizeCase{"MAINICON48", 48, 48}, SizeCase{"MAINICON64", 64, 64},
        SizeCase{"MAINICON128", 128, 128}, SizeCase{"MAINICON256", 256, 256},
        SizeCase{"WordIcon", 16, 16}),
    ByName);

TEST(PictureLookup, IgnoresCaseAndGivesNothingForAnUnknownName) {
    const QImage upper = ResourceImage(QStringLiteral("SB_NEU"));
    // Only this one is checked for null: the comparison after it then proves that the upper-case
    // name loaded too, while two null images would have compared equal.
    const QImage lower = ResourceImage(QStringLiteral("sb_neu"));
    ASSERT_FALSE(lower.isNull());
    EXPECT_EQ(lower, upper);
    EXPECT_FALSE(ResourceImage(QStringLiteral("Digitleer")).isNull());
    // One past the last of the numbered textures, so a lookup that matched only the beginning of a
    // name would be caught.
    EXPECT_TRUE(ResourceImage(QStringLiteral("KACHEL5")).isNull());
    EXPECT_TRUE(ResourceImage(QStringLiteral("NO_SUCH_PICTURE")).isNull());
    EXPECT_TRUE(ResourceData(QStringLiteral("NO_SUCH_PICTURE")).isEmpty());
}

// Each picture is read by the reader its extension names. Guessing would load every image
// plugin installed to ask it, which costs the start of the game most of a millisecond.
TEST(PictureLookup, ReadsEveryPictureWithoutAnImagePlugin) {
    // Lists the compiled-in resource directory itself, so a picture added there is tested without
    // being entered in a table.
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        if (file.endsWith(QStringLiteral(".jpg"))) {
            continue; // the built-in background: raw data for the game's own JPEG decoder
        }
        EXPECT_FALSE(ResourceImage(QFileInfo(file).completeBaseName()).isNull())
            << file.toStdString();
    }
    // Linux lists here the files mapped into the process, so a loaded plugin shows by its path.
    // The pictures must be read before this point. The list covers the whole process: a plugin
    // loaded by an earlier test in the same run counts too.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        EXPECT_EQ(line.find("/imageformats/"), std::string::npos) << line;
    }
}

// ---------------------------------------------------------------------------------------------
// Stone pictures: magenta ground, which is also the bottom-left pixel, and a figure without a
// single key pixel where it must show.

struct KeyedCase {
    const char* name;
    QRect solid; // must be figure throughout
};

class KeyedPicture : public testing::TestWithParam<KeyedCase> {};

// The conversion drops any colour table and makes each pixel opaque, so the corner can be compared
// with the whole value of the key.
TEST_P(KeyedPicture, KeyColourIsBottomLeftAndStaysOutOfTheFigure) {
    const KeyedCase& c = GetParam();
    const QImage image =
        ResourceImage(QString::fromLatin1(c.name)).convertToFormat(QImage::Format_RGB32);
    // Converting a null image gives a null image, so a missing name is still caught after the
    // conversion.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(BottomLeft(image), Magenta);
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // bounds: QRect(4, 8, 10, 8) covers x 4 to 13 and y 8 to 15.
    for (int y = c.solid.top(); y <= c.solid.bottom(); ++y) {
        for (int x = c.solid.left(); x <= c.solid.right(); ++x) {
            EXPECT_FALSE(IsKey(image.pixel(x, y), Magenta)) << "key pixel at " << x << "," << y;
        }
    }
    // The ground shows round the figure: the top-left corner and a good part of the picture.
    int keyPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 1 for a key pixel and 0 for another.
            keyPixels += IsKey(image.pixel(x, y), Magenta);
        }
    }
    // For a picture of 21 by 20 pixels the bound is 420 / 10 = 42, so at least 43 pixels must be
    // ground.
    EXPECT_GT(keyPixels, image.width() * image.height() / 10);
}

// The rectangles of the larger drawings are those of the small ones multiplied by 2 or 4: QRect(4,
// 8, 10, 8) becomes QRect(8, 16, 20, 16). When a figure is redrawn in one size, its entries must
// be changed together.
INSTANTIATE_TEST_SUITE_P(
    Stones, KeyedPicture,
    testing::Values(KeyedCase{"ACTBMP1", QRect(4, 8, 10, 8)},  // the bomb's ball
                    KeyedCase{"ACTBMP2", QRect(5, 8, 12, 5)},  // the rocket's body
                    KeyedCase{"ACTBMP3", QRect(4, 5, 13, 11)}, // the rock
                    KeyedCase{"BREAK0", QRect(6, 7, 8, 7)},    // the stone cracking open
                    KeyedCase{"BREAK1", QRect(8, 9, 4, 3)},    // the flash amid the pieces
                    // The drawings for larger stones, with the same parts solid.
                    KeyedCase{"ACTBMP1_2X", QRect(8, 16, 20, 16)},
                    KeyedCase{"ACTBMP2_2X", QRect(10, 16, 24, 10)},
                    KeyedCase{"ACTBMP3_4X", QRect(16, 20, 52, 44)},
                    KeyedCase{"BREAK0_4X", QRect(24, 28, 32, 28)}),
    ByName);

// Takes the ground colour from the picture's own corner, so the count does not depend on the
// ground being magenta. The picture must not be null.
int FigurePixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = BottomLeft(rgb);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            count += !IsKey(rgb.pixel(x, y), key);
        }
    }
    return count;
}

TEST(BreakFrames, ThePiecesFlyApartAndFade) {
    // One more than the 420 pixels of a 20 by 21 frame, so the first frame passes the comparison
    // whatever its figure covers.
    int previous = 20 * 21 + 1;
    for (int i = 0; i < 4; ++i) {
        const QImage frame = ResourceImage(QStringLiteral("BREAK%1").arg(i));
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(BottomLeft(frame.convertToFormat(QImage::Format_RGB32)), Magenta);
        const int figure = FigurePixels(frame);
        EXPECT_GT(figure, 20) << "frame " << i << " shows next to nothing";
        EXPECT_LT(figure, previous) << "frame " << i << " is not smaller than the one before";
        // Each frame is measured against the one just before it, so the figure must shrink at each
        // step and not only from the first frame to the last.
        previous = figure;
    }
}

// ---------------------------------------------------------------------------------------------
// Glyphs: three images side by side; the disabled one gray and faint, the pressed one darker.

struct ImageStats {
    // FigureStats first adds up the three measures in these fields and then divides them by the
    // number of pixels; a strip image without a figure leaves them at 0.
    int pixels = 0;
    double saturation = 0; // mean HSV saturation 0..255 of the figure
    double contrast = 0;   // mean distance of the figure from the button face
    double brightness = 0; // mean luminance of the figure
};

// Measures one of the three images in a strip: 0 normal, 1 disabled, 2 pressed. The key is handed
// in because the strip's bottom-left pixel lies in the first image, and all three must be measured
// against the same one.
ImageStats FigureStats(const QImage& strip, int index, QRgb key) {
    constexpr QRgb Face = 0xFFEFEFEF;
    const int size = strip.height();
    ImageStats s;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < strip.width() / 3; ++x) {
            // In a strip 48 pixels wide, image 2 begins at column 2 * 16 = 32.
            const QRgb c = strip.pixel(index * (strip.width() / 3) + x, y);
            // The ground is left out, since its strong magenta would outweigh the figure in all
            // the means.
            if (IsKey(c, key)) {
                continue;
            }
            ++s.pixels;
            // A gray pixel has saturation 0 and pure red has 255, so a figure drawn in grays
            // brings the mean to 0.
            s.saturation += QColor(c).hsvSaturation();
            // The distances of the three channels are added, not averaged: pure red against the
            // face gives 16 + 239 + 239 = 494.
            s.contrast += std::abs(qRed(c) - qRed(Face)) + std::abs(qGreen(c) - qGreen(Face)) +
                          std::abs(qBlue(c) - qBlue(Face));
            s.brightness += Luminance(c);
        }
    }
    // Guards the divisions for an image that is all ground.
    if (s.pixels > 0) {
        s.saturation /= s.pixels;
        s.contrast /= s.pixels;
        s.brightness /= s.pixels;
    }
    return s;
}

class Glyph : public testing::TestWithParam<const char*> {};

TEST_P(Glyph, ThreeImagesOfOneFigureWithADimmerDisabledOne) {
    const QImage strip =
        ResourceImage(QString::fromLatin1(GetParam())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(strip.isNull());
    // Fatal, because the loops below address columns up to 3 * size - 1 and would leave a narrower
    // strip.
    ASSERT_EQ(strip.width(), 3 * strip.height());
    const QRgb key = BottomLeft(strip);
    EXPECT_EQ(key, Magenta);
    const int size = strip.height();
    // The three images show the same outline, each within its own square.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Only figure against ground is compared here, not the colours, which are meant to
            // differ between the three images.
            const bool normal = !IsKey(strip.pixel(x, y), key);
            EXPECT_EQ(!IsKey(strip.pixel(size + x, y), key), normal)
                << "disabled " << x << "," << y;
            EXPECT_EQ(!IsKey(strip.pixel(2 * size + x, y), key), normal)
                << "pressed " << x << "," << y;
        }
    }
    const ImageStats normal = FigureStats(strip, 0, key);
    const ImageStats disabled = FigureStats(strip, 1, key);
    const ImageStats pressed = FigureStats(strip, 2, key);
    // For images of 16 by 16 pixels the bound is 256 / 6 = 42, for 13 by 13 it is 28, both rounded
    // down.
    EXPECT_GT(normal.pixels, size * size / 6) << "too little figure to be seen";
    // The added 1 lets a figure that is gray to begin with pass: with both saturations at 0 the
    // strict comparison would otherwise fail.
    EXPECT_LT(disabled.saturation, normal.saturation * 0.5 + 1);
    // A mean distance of 300 in the normal image asks for less than 210 in the disabled one.
    EXPECT_LT(disabled.contrast, normal.contrast * 0.7);
    EXPECT_LT(pressed.brightness, normal.brightness - 5);
}

INSTANTIATE_TEST_SUITE_P(All, Glyph,
                         testing::Values("SB_NEU", "SB_UNDO", "SB_INFO", "SB_CFG", "SB_ABOUT",
                                         "SB_HELP", "SB_QUIT", "SB_SWITCHD", "SB_SWITCHL",
                                         "SB_NEU_2X", "SB_UNDO_2X", "SB_INFO_2X", "SB_CFG_2X",
                                         "SB_ABOUT_2X", "SB_HELP_2X", "SB_QUIT_2X", "SB_SWITCHD_2X",
                                         "SB_SWITCHL_2X"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return RowName(info.param);
                         });

// ---------------------------------------------------------------------------------------------
// The double-size drawings for screens of more device pixels: twice as large each way, and the
// same figure. Averaged back down to the small size they differ from the small picture only
// along the figure's edges, which the larger drawing draws finer.

// The mean difference per channel (alpha included) between small and big reduced by two.
double MeanDifferenceToHalf(const QImage& small, const QImage& big) {
    const QImage a = small.convertToFormat(QImage::Format_ARGB32);
    const QImage b = big.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // The two by two block that covers the small pixel: small (3, 5) is compared with
            // columns 6 and 7 of rows 10 and 11.
            const QRgb quad[] = {b.pixel(2 * x, 2 * y), b.pixel(2 * x + 1, 2 * y),
                                 b.pixel(2 * x, 2 * y + 1), b.pixel(2 * x + 1, 2 * y + 1)};
            using Channel = int (*)(QRgb);
            for (const Channel channel :
                 {Channel{qRed}, Channel{qGreen}, Channel{qBlue}, Channel{qAlpha}}) {
                const double mean =
                    (channel(quad[0]) + channel(quad[1]) + channel(quad[2]) + channel(quad[3])) /
                    4.0;
                // Reds of 255, 255, 0 and 0 average 127.5, which against a small pixel's red of
                // 128 adds 0.5. The signs are dropped for each channel, so differences in opposite
                // directions cannot cancel out.
                sum += std::abs(mean - channel(a.pixel(x, y)));
            }
        }
    }
    // Four channels a pixel, so the result is on the scale of one channel, 0 to 255.
    return sum / (4.0 * a.width() * a.height());
}

struct DoubleSizeCase {
    const char* name;
    // The largest mean difference of the figure's edges: the dim figures on black differ little
    // even from another figure, so theirs is small.
    double tolerance;
};

class DoubleSize : public testing::TestWithParam<DoubleSizeCase> {};

// The larger drawing is asked for under the small picture's name, without a suffix.
TEST_P(DoubleSize, TwiceAsLargeAndTheSameFigure) {
    const DoubleSizeCase& c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    const QImage small = ResourceImage(name);
    const QImage big = DoubleSizeImage(name);
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(big.isNull());
    EXPECT_EQ(big.size(), small.size() * 2);
    // Both must be indexed or neither, so that the two sizes of a picture are of the same kind.
    EXPECT_EQ(big.format() == QImage::Format_Indexed8, small.format() == QImage::Format_Indexed8);
    // Compared with alpha, because this pixel stands for the ground: a different value in one size
    // would make the two key differently.
    EXPECT_EQ(BottomLeft(big.convertToFormat(QImage::Format_ARGB32)),
              BottomLeft(small.convertToFormat(QImage::Format_ARGB32)));
    EXPECT_LT(MeanDifferenceToHalf(small, big), c.tolerance);
}

// Upper limits, in steps of a channel's 0 to 255, for MeanDifferenceToHalf. The digits have a
// tenth of the room the other figures get.
constexpr double FigureEdges = 15.0;
constexpr double DigitEdges = 1.5;

INSTANTIATE_TEST_SUITE_P(
    All, DoubleSize,
    testing::Values(
        DoubleSizeCase{"SB_NEU", FigureEdges}, DoubleSizeCase{"SB_UNDO", FigureEdges},
        DoubleSizeCase{"SB_INFO", FigureEdges}, DoubleSizeCase{"SB_CFG", FigureEdges},
        DoubleSizeCase{"SB_ABOUT", FigureEdges}, DoubleSizeCase{"SB_HELP", FigureEdges},
        DoubleSizeCase{"SB_QUIT", FigureEdges}, DoubleSizeCase{"SB_SWITCHD", FigureEdges},
        DoubleSizeCase{"SB_SWITCHL", FigureEdges}, DoubleSizeCase{"BTN_SAVE", FigureEdges},
        DoubleSizeCase{"BTN_RESTORE", FigureEdges}, DoubleSizeCase{"BTN_CHOOSE", FigureEdges},
        DoubleSizeCase{"SB_ARROWUP", FigureEdges}, DoubleSizeCase{"SB_ARROWDOWN", FigureEdges},
        DoubleSizeCase{"WORDICON", FigureEdges}, DoubleSizeCase{"ACTBMP1", FigureEdges},
        DoubleSizeCase{"ACTBMP2", FigureEdges}, DoubleSizeCase{"ACTBMP3", FigureEdges},
        DoubleSizeCase{"BREAK0", FigureEdges}, DoubleSizeCase{"BREAK1", FigureEdges},
        DoubleSizeCase{"BREAK2", FigureEdges}, DoubleSizeCase{"BREAK3", FigureEdges},
        DoubleSizeCase{"DIGIT0", DigitEdges}, DoubleSizeCase{"DIGIT1", DigitEdges},
        DoubleSizeCase{"DIGIT2", DigitEdges}, DoubleSizeCase{"DIGIT3", DigitEdges},
        DoubleSizeCase{"DIGIT4", DigitEdges}, DoubleSizeCase{"DIGIT5", DigitEdges},
        DoubleSizeCase{"DIGIT6", DigitEdges}, DoubleSizeCase{"DIGIT7", DigitEdges},
        DoubleSizeCase{"DIGIT8", DigitEdges}, DoubleSizeCase{"DIGIT9", DigitEdges},
        DoubleSizeCase{"DIGITLEER", DigitEdges}),
    ByName);

// An unknown name has to give the same null image as a picture that has no larger drawing.
TEST(DoubleSize, NoneForPicturesDrawnAtTheirOwnSizeOnly) {
    // Textures are tiled at their own size and the photographs are scaled as pictures.
    for (const char* name : {"KACHEL1", "JPG_BACK", "MAKERPIC", "NO_SUCH_PICTURE"}) {
        EXPECT_TRUE(DoubleSizeImage(QString::fromLatin1(name)).isNull()) << name;
    }
}

// ---------------------------------------------------------------------------------------------
// Count-mode arrows: red on a transparent ground, the head at the end they point to.

int OpaqueInRow(const QImage& image, int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Only pixels more than half covered count, so the faint rim of a smoothed edge does not
        // widen a row: alpha 129 counts, 128 does not.
        count += qAlpha(image.pixel(x, y)) > 128;
    }
    return count;
}

struct ArrowCase {
    const char* name;
    bool up;
};

class CountArrow : public testing::TestWithParam<ArrowCase> {};

// The pixel at (6, 6) lies near the centre of a 12 by 12 picture and must belong to the arrow
// whichever way it points.
TEST_P(CountArrow, RedArrowOnTransparentGround) {
    const ArrowCase& c = GetParam();
    // Alpha is checked here, so the conversion goes to ARGB32 and not to RGB32, which would make
    // the ground opaque.
    const QImage arrow =
        ResourceImage(QString::fromLatin1(c.name)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(arrow.isNull());
    EXPECT_EQ(qAlpha(BottomLeft(arrow)), 0);
    EXPECT_EQ(qAlpha(arrow.pixel(0, 0)), 0);
    const QRgb middle = arrow.pixel(6, 6);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_GT(qRed(middle), 180);
    EXPECT_LT(qGreen(middle), 90);
    EXPECT_LT(qBlue(middle), 90);
    // The head is wide, the shaft narrow.
    const int head = OpaqueInRow(arrow, c.up ? 5 : 6);
    // The rows of the two arrows mirror each other in a picture 12 rows high: 11 - 5 = 6 for the
    // head and 11 - 9 = 2 for the shaft.
    const int shaft = OpaqueInRow(arrow, c.up ? 9 : 2);
    // The head's row must be at least four pixels wider than the shaft's, which an arrow drawn
    // upside down would not give.
    EXPECT_GT(head, shaft + 3);
}

INSTANTIATE_TEST_SUITE_P(Both, CountArrow,
                         testing::Values(ArrowCase{"SB_ARROWUP", true},
                                         ArrowCase{"SB_ARROWDOWN", false}),
                         ByName);

// ---------------------------------------------------------------------------------------------
// Digits: 16 colours, black ground, bright green lit segments, dim green unlit ones.

struct DigitCase {
    const char* name;
    const char* lit; // the lit segments, a (top) to g (middle)
};

class Digit : public testing::TestWithParam<DigitCase> {};

// Samples one pixel at the centre of each segment, at the place the shared segment table gives.
// Moving a segment in that table without redrawing the digits would therefore fail here.
TEST_P(Digit, LitSegmentsBrightTheOthersDim) {
    const DigitCase& c = GetParam();
    const QImage loaded = ResourceImage(QString::fromLatin1(c.name));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_LE(loaded.colorCount(), 16);
    const QImage digit = loaded.convertToFormat(QImage::Format_RGB32);
    // colorCount() is 0 for a picture without a colour table and would pass the check above, so
    // the colours in use are counted as well.
    EXPECT_LE(DistinctColours(digit), 16);
    EXPECT_EQ(digit.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(digit.pixel(7, 8), 0xFF000000u); // inside the upper loop
    for (const pictures::DigitSegment& segment : pictures::DigitSegments) {
        const QRgb centre = digit.pixel(segment.CentreX(), segment.CentreY());
        // For DIGIT1, with the segments bc, only b and c go through the bright branch and the
        // others must be dim.
        const bool lit = std::string(c.lit).find(segment.name) != std::string::npos;
        if (lit) {
            EXPECT_GT(qGreen(centre), 200) << "segment " << segment.name << " should be lit";
            EXPECT_LT(qRed(centre), 140) << "segment " << segment.name;
        } else {
            // A lower and an upper bound: the unlit segment must stand out from the black ground
            // and yet keep well away from the 200 that a lit one has to pass.
            EXPECT_GT(qGreen(centre), 20) << "segment " << segment.name << " should show dimly";
            EXPECT_LT(qGreen(centre), 100) << "segment " << segment.name << " should be unlit";
        }
        // Holds for lit and unlit segments alike: even the dim ones must be clearly green and not
        // gray.
        EXPECT_GT(qGreen(centre), qRed(centre) + 10);
        EXPECT_GT(qGreen(centre), qBlue(centre) + 10);
    }
}

INSTANTIATE_TEST_SUITE_P(All, Digit,
                         testing::Values(DigitCase{"DIGIT0", "abcdef"}, DigitCase{"DIGIT1", "bc"},
                                         DigitCase{"DIGIT2", "abdeg"}, DigitCase{"DIGIT3", "abcdg"},
                                         DigitCase{"DIGIT4", "bcfg"}, DigitCase{"DIGIT5", "acdfg"},
                                         DigitCase{"DIGIT6", "acdefg"}, DigitCase{"DIGIT7", "abc"},
                                         DigitCase{"DIGIT8", "abcdefg"},
                                         DigitCase{"DIGIT9", "abcdfg"}, DigitCase{"DIGITLEER", ""}),
                         ByName);

TEST(MakerPortrait, DrawnInAtMost256Colours) {
    const QImage portrait = ResourceImage(QStringLiteral("MAKERPIC"));
    ASSERT_FALSE(portrait.isNull());
    EXPECT_EQ(portrait.format(), QImage::Format_Indexed8);
    EXPECT_LE(portrait.colorCount(), 256);
    // Counts the colours the pixels use, which may be fewer than the table holds; the lower bound
    // below would mean little if it were put to the table's size.
    const int colours = DistinctColours(portrait.convertToFormat(QImage::Format_RGB32));
    EXPECT_LE(colours, 256);
    EXPECT_GT(colours, 40) << "a portrait, not a few flat patches";
}

// ---------------------------------------------------------------------------------------------
// Textures: light, seamless when tiled, and a tinted stone keeps its colour.

struct TextureCase {
    const char* name;
    // Decides in LightAndTextured whether the tile must show a tint or be nearly gray.
    bool coloured;
};

class Texture : public testing::TestWithParam<TextureCase> {
protected:
    // Runs before each test, so each one gets its own freshly loaded tile. The fatal check keeps
    // GoogleTest from running the test body, which would otherwise divide by a pixel count of 0.
    void SetUp() override {
        tile = ResourceImage(QString::fromLatin1(GetParam().name))
                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(tile.isNull());
    }
    QImage tile;
};

// Mean absolute channel difference between pixel pairs (a(i), b(i)) for i along one edge.
template <typename At> double EdgeDifference(int n, At at) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        // The caller's function gives the two pixels to compare at place i, so one loop serves
        // rows and columns, inside the tile and across its seam.
        const auto [a, b] = at(i);
        // The three channels are added, so a pair of grays one step apart counts 3.
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    }
    return sum / n;
}

TEST_P(Texture, LightAndTextured) {
    double sum = 0;
    double squares = 0;
    double chroma = 0;
    const int n = tile.width() * tile.height();
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb c = tile.pixel(x, y);
            const double l = Luminance(c);
            sum += l;
            squares += l * l;
            // The spread between the strongest and the weakest channel: 0 for any gray, 30 for a
            // pixel of 240, 220, 210.
            chroma +=
                std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
        }
    }
    const double mean = sum / n;
    EXPECT_GT(mean, 200);
    // The standard deviation, as the mean of the squares less the square of the mean. Luminances
    // of 200 and 210 in equal parts give 42050 - 42025 = 25, so a deviation of 5, which passes.
    EXPECT_GT(std::sqrt(squares / n - mean * mean), 3.0) << "a texture, not a flat tile";
    if (GetParam().coloured) {
        // A mean spread from 8 to 12 passes neither branch, which keeps the gray and the coloured
        // tiles clearly apart.
        EXPECT_GT(chroma / n, 12) << "should be a coloured tile";
    } else {
        EXPECT_LT(chroma / n, 8) << "should be a gray tile";
    }
}

TEST_P(Texture, SeamlessWhenTiled) {
    const int w = tile.width();
    const int h = tile.height();
    // Across the seam the tile must change no more than between its own neighbouring pixels.
    double inside = 0;
    // Stops one column early: the last column's neighbour is the first one of the next tile, and
    // that pair is the seam measured below.
    for (int x = 0; x + 1 < w; ++x) {
        inside += EdgeDifference(
            h, [&](int y) { return std::pair(tile.pixel(x, y), tile.pixel(x + 1, y)); });
    }
    // A tile w pixels wide has w - 1 pairs of neighbouring columns, 49 for a width of 50. The tile
    // must be at least two pixels wide.
    inside /= w - 1;
    const double columnSeam =
        EdgeDifference(h, [&](int y) { return std::pair(tile.pixel(w - 1, y), tile.pixel(0, y)); });
    // The bottom row beside the top one, as they meet when tiles are laid one below the other.
    const double rowSeam =
        EdgeDifference(w, [&](int x) { return std::pair(tile.pixel(x, h - 1), tile.pixel(x, 0)); });
    double insideRows = 0;
    for (int y = 0; y + 1 < h; ++y) {
        insideRows += EdgeDifference(
            w, [&](int x) { return std::pair(tile.pixel(x, y), tile.pixel(x, y + 1)); });
    }
    insideRows /= h - 1;
    // A mean step of 6 inside the tile allows 15 across the seam. The fixed 3, one step in each
    // channel, leaves some room where the tile itself is almost even.
    EXPECT_LE(columnSeam, 2.0 * inside + 3.0);
    EXPECT_LE(rowSeam, 2.0 * insideRows + 3.0);
}

// The field tints a textured stone: channel = |s - (255 - t)|.
TEST_P(Texture, TintedStoneKeepsItsColour) {
    struct Stone {
        QRgb colour;
        int channel; // 0 red, 1 green, 2 blue: the one that must stay strong
    };
    // In a pure primary colour each channel is either 255 or 0, so the formula comes down to t for
    // the strong channel and 255 - t for the weak ones.
    for (const Stone stone : {Stone{0xFFFF0000, 0}, Stone{0xFF00FF00, 1}, Stone{0xFF0000FF, 2}}) {
        double strong = 0;
        double weak = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                const QRgb t = tile.pixel(x, y);
                // With a light tile pixel of 240, a stone channel of 255 gives |255 - 15| = 240
                // and one of 0 gives |0 - 15| = 15, so the stone keeps its hue.
                const int tinted[3] = {std::abs(qRed(stone.colour) - (255 - qRed(t))),
                                       std::abs(qGreen(stone.colour) - (255 - qGreen(t))),
                                       std::abs(qBlue(stone.colour) - (255 - qBlue(t)))};
                for (int ch = 0; ch < 3; ++ch) {
                    (ch == stone.channel ? strong : weak) += tinted[ch];
                }
            }
        }
        const int n = tile.width() * tile.height();
        // For these stones this is the tile's own mean in the strong channel. A tile made darker
        // fails here first, before the weak channels grow too bright.
        EXPECT_GT(strong / n, 200) << "stone colour " << std::hex << stone.colour;
        // Two channels went into the weak sum, hence twice the pixel count. The bound of 60 asks
        // for a tile mean above 195 in those channels.
        EXPECT_LT(weak / (2 * n), 60) << "stone colour " << std::hex << stone.colour;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Texture,
                         testing::Values(TextureCase{"KACHEL1", false},
                                         TextureCase{"KACHEL2", false},
                                         TextureCase{"KACHEL3", true},
                                         TextureCase{"KACHEL4", true}),
                         ByName);

TEST(Icons, HaveATransparentGround) {
    for (const char* name : {"MAINICON", "MAINICON16", "MAINICON256", "WORDICON"}) {
        const QImage icon = ResourceImage(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull()) << name;
        // pixel() reports an opaque value for a format without alpha, so this tells a missing
        // alpha channel from an icon whose corner is merely painted over.
        EXPECT_TRUE(icon.hasAlphaChannel()) << name;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << name;
        // Inside the lower left stone of the icon, on the page of the document.
        EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 4, icon.height() * 3 / 4)), 255) << name;
    }
}

} // namespace
