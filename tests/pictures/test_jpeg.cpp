// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jpeg_loader.h"
#include "resources/picture_names.h"
#include "tools/jpeg_writer.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <ostream>
#include <vector>

using namespace tessalume;
using pictures::JpegCoding;
using pictures::WriteFlatJpeg;

namespace {

struct Rgb {
    int R, G, B;
};

JpegCoding Coding(J_COLOR_SPACE input, J_COLOR_SPACE stored) {
    JpegCoding coding;
    coding.Input = input;
    coding.Components = input == JCS_GRAYSCALE ? 1 : input == JCS_CMYK ? 4 : 3;
    coding.Stored = stored;
    coding.Quality = 95;
    return coding;
}

// For CMYK and YCCK the ink values are passed inverted (255 = no ink), as Adobe files hold them.
QByteArray EncodeFlat(int width, int height, J_COLOR_SPACE input, J_COLOR_SPACE stored,
                      std::vector<JSAMPLE> pixel) {
    return WriteFlatJpeg(width, height, Coding(input, stored), pixel);
}

QByteArray GoodRgb() {
    return EncodeFlat(40, 30, JCS_RGB, JCS_YCbCr, {200, 40, 90});
}

JpegCoding Progressive(JpegCoding coding, std::vector<jpeg_scan_info> scans = {}) {
    coding.Progressive = true;
    coding.Scans = std::move(scans);
    return coding;
}

JpegCoding Arithmetic(JpegCoding coding) {
    coding.Arithmetic = true;
    return coding;
}

JpegCoding WithRestarts(JpegCoding coding) {
    coding.RestartRows = 1;
    return coding;
}

// A gray picture whose progressive data comes in exactly that many scans.
QByteArray WithScans(int scans) {
    return WriteFlatJpeg(
        16, 16, Progressive(Coding(JCS_GRAYSCALE, JCS_GRAYSCALE), pictures::ManyGrayScans(scans)),
        {90});
}

const Rgb Plum{200, 40, 90};

struct GoodCase {
    const char* Name;
    QByteArray Bytes;
    int Width, Height;
    Rgb Expected;
};

void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.Name;
}

class JpegDecodes : public testing::TestWithParam<GoodCase> {};

TEST_P(JpegDecodes, ToTwentyFourBitsOfTheRightColour) {
    const GoodCase& c = GetParam();
    EXPECT_EQ(JpegSize(c.Bytes), QSize(c.Width, c.Height));
    const QImage picture = DecodeJpeg(c.Bytes);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.width(), c.Width);
    EXPECT_EQ(picture.height(), c.Height);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(c.Width / 2, c.Height / 2), QPoint(c.Width - 1, c.Height - 1)}) {
        const QRgb raw = reinterpret_cast<const QRgb*>(picture.constScanLine(p.y()))[p.x()];
        EXPECT_EQ(qAlpha(raw), 255) << p.x() << "," << p.y();
        const QColor got = picture.pixelColor(p);
        EXPECT_NEAR(got.red(), c.Expected.R, 4) << p.x() << "," << p.y();
        EXPECT_NEAR(got.green(), c.Expected.G, 4) << p.x() << "," << p.y();
        EXPECT_NEAR(got.blue(), c.Expected.B, 4) << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    ColourSpaces, JpegDecodes,
    testing::Values(
        GoodCase{"Rgb", GoodRgb(), 40, 30, Plum},
        GoodCase{
            "Gray", EncodeFlat(17, 9, JCS_GRAYSCALE, JCS_GRAYSCALE, {77}), 17, 9, {77, 77, 77}},
        // no cyan ink, full magenta and yellow, no black: red
        GoodCase{
            "Cmyk", EncodeFlat(16, 16, JCS_CMYK, JCS_CMYK, {255, 0, 0, 255}), 16, 16, {255, 0, 0}},
        // half black only: mid gray
        GoodCase{"Ycck",
                 EncodeFlat(16, 8, JCS_CMYK, JCS_YCCK, {255, 255, 255, 128}),
                 16,
                 8,
                 {128, 128, 128}},
        GoodCase{"Progressive",
                 WriteFlatJpeg(40, 30, Progressive(Coding(JCS_RGB, JCS_YCbCr)), {200, 40, 90}), 40,
                 30, Plum},
        GoodCase{"RestartMarkers",
                 WriteFlatJpeg(40, 30, WithRestarts(Coding(JCS_RGB, JCS_YCbCr)), {200, 40, 90}), 40,
                 30, Plum},
        GoodCase{"Arithmetic",
                 WriteFlatJpeg(40, 30, Arithmetic(Coding(JCS_RGB, JCS_YCbCr)), {200, 40, 90}), 40,
                 30, Plum},
        GoodCase{"ScansUpToTheLimit", WithScans(MaxJpegScans), 16, 16, {90, 90, 90}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.Name); });

// Sets the frame header's height and width (big-endian, after the precision byte).
QByteArray WithDimensions(QByteArray bytes, int width, int height) {
    const int sof = int(bytes.indexOf(QByteArray("\xFF\xC0", 2)));
    if (sof < 0) {
        return bytes; // left intact, so the case fails instead of passing on empty data
    }
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xFF);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xFF);
    return bytes;
}

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, '\0');
    QRandomGenerator generator(4711);
    for (char& b : bytes) {
        b = char(generator.bounded(256));
    }
    return bytes;
}

// A picture with detail in every block, so that its data is long enough to be cut anywhere.
QByteArray Detailed(const JpegCoding& coding) {
    constexpr int Width = 64;
    return pictures::WriteJpeg(Width, 64, coding, [](int y, JSAMPLE* row) {
        for (int x = 0; x < Width; ++x) {
            row[3 * x] = JSAMPLE(x * 4);
            row[3 * x + 1] = JSAMPLE((x * y) & 0xFF);
            row[3 * x + 2] = JSAMPLE(y * 4);
        }
    });
}

struct BadCase {
    const char* Name;
    QByteArray Bytes;
    // Refused at an eighth too: false where the fault lies in scans an eighth does not read.
    bool AtAnEighth = true;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.Name;
}

class JpegRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(JpegRefuses, WithANullPicture) {
    EXPECT_TRUE(DecodeJpeg(GetParam().Bytes).isNull());
    EXPECT_EQ(DecodeJpeg(GetParam().Bytes, QSize(2, 2)).isNull(), GetParam().AtAnEighth);
}

const QByteArray ArithmeticPicture = Detailed(Arithmetic(Coding(JCS_RGB, JCS_YCbCr)));

INSTANTIATE_TEST_SUITE_P(
    BrokenData, JpegRefuses,
    testing::Values(BadCase{"ZeroBytes", QByteArray()}, BadCase{"Garbage", RandomBytes(5000)},
                    BadCase{"SignatureOnly", QByteArray("\xFF\xD8\xFF", 3)},
                    BadCase{"TruncatedHalf", GoodRgb().left(GoodRgb().size() / 2)},
                    BadCase{"TruncatedBeforeEnd", GoodRgb().chopped(2)},
                    BadCase{"HugeHeader", WithDimensions(GoodRgb(), 60000, 60000)},
                    BadCase{"ZeroWidth", WithDimensions(GoodRgb(), 0, 30)},
                    // The arithmetic decoder goes on with zeros where the data ends.
                    BadCase{"ArithmeticCutAtAQuarter",
                            ArithmeticPicture.left(ArithmeticPicture.size() / 4)},
                    BadCase{"ArithmeticCutAtThreeQuarters",
                            ArithmeticPicture.left(ArithmeticPicture.size() * 3 / 4)},
                    BadCase{"ArithmeticWithoutEndMarker", ArithmeticPicture.chopped(2)},
                    BadCase{"ProgressiveCutShort",
                            Detailed(Progressive(Coding(JCS_RGB, JCS_YCbCr))).chopped(100), false},
                    BadCase{"OneScanTooMany", WithScans(MaxJpegScans + 1), false}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

TEST(JpegDecode, AcceptsAHeaderJustInsideTheBound) {
    // A wide strip at the limit is still a picture, not an absurd one.
    const QByteArray bytes = EncodeFlat(8192, 8, JCS_RGB, JCS_YCbCr, {10, 20, 30});
    EXPECT_EQ(DecodeJpeg(bytes).size(), QSize(8192, 8));
}

TEST(JpegSize, IsInvalidForWhatIsNoPicture) {
    EXPECT_FALSE(JpegSize(QByteArray()).isValid());
    EXPECT_FALSE(JpegSize(RandomBytes(300)).isValid());
    EXPECT_FALSE(JpegSize(WithDimensions(GoodRgb(), 0, 30)).isValid());
    // A huge header is a size all the same; what may be decoded of it is the decoder's bound.
    EXPECT_EQ(JpegSize(WithDimensions(GoodRgb(), 60000, 60000)), QSize(60000, 60000));
    // The header alone is read: a picture cut after it still has its size.
    const QByteArray detailed = Detailed(Coding(JCS_RGB, JCS_YCbCr));
    EXPECT_EQ(JpegSize(detailed.chopped(detailed.size() / 4)), QSize(64, 64));
}

// The bound is on what a decode makes, not on the source: a photo far beyond it decodes reduced
// to a size within it, and whole it is refused before anything is taken.
TEST(JpegDecode, BoundsTheOutputNotTheSource) {
    constexpr int Width = 12000;
    constexpr int Height = 9000;
    static_assert(qint64(Width) * Height > MaxJpegPixels);
    const QByteArray bytes = EncodeFlat(Width, Height, JCS_RGB, JCS_YCbCr, {10, 120, 230});
    EXPECT_EQ(JpegSize(bytes), QSize(Width, Height));
    EXPECT_TRUE(DecodeJpeg(bytes).isNull());
    const QImage eighth = DecodeJpeg(bytes, QSize(300, 200));
    ASSERT_EQ(eighth.size(), QSize(Width / 8, Height / 8));
    const QColor middle = eighth.pixelColor(eighth.width() / 2, eighth.height() / 2);
    EXPECT_NEAR(middle.red(), 10, 4);
    EXPECT_NEAR(middle.green(), 120, 4);
    EXPECT_NEAR(middle.blue(), 230, 4);
}

// The same picture decoded by libjpeg as it comes, every scan read to the end marker: what the
// decoder gave before it learnt to stop early.
QImage PlainReduced(const QByteArray& bytes, unsigned denominator) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRX;
    cinfo.scale_num = 1;
    cinfo.scale_denom = denominator;
    jpeg_start_decompress(&cinfo);
    QImage picture(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return picture;
}

QByteArray DetailedPhoto(const JpegCoding& coding) {
    constexpr int Width = 611;
    constexpr int Height = 397;
    return pictures::WriteJpeg(Width, Height, coding, [](int y, JSAMPLE* row) {
        for (int x = 0; x < Width; ++x) {
            row[3 * x] = JSAMPLE((x * 7 + y * 3) & 0xFF);
            row[3 * x + 1] = JSAMPLE((x * y / 5) & 0xFF);
            row[3 * x + 2] = JSAMPLE((y * 11 - x) & 0xFF);
        }
    });
}

// Reduced, a progressive picture is read only through the scans whose coefficients the reduced
// output reads; it looks exactly as when every scan is read, and what follows may even be missing.
TEST(JpegDecode, ProgressiveReducedReadsOnlyTheScansItNeedsAndLooksTheSame) {
    const QByteArray whole = DetailedPhoto(Progressive(Coding(JCS_RGB, JCS_YCbCr)));
    const QByteArray baseline = DetailedPhoto(Coding(JCS_RGB, JCS_YCbCr));
    struct Row {
        unsigned Denominator;
        QSize Cover;
    };
    for (const Row row : {Row{8, {70, 45}}, Row{4, {140, 90}}, Row{2, {280, 180}}}) {
        SCOPED_TRACE(row.Denominator);
        EXPECT_EQ(DecodeJpeg(whole, row.Cover), PlainReduced(whole, row.Denominator));
        EXPECT_EQ(DecodeJpeg(baseline, row.Cover), PlainReduced(baseline, row.Denominator));
    }
    // libjpeg's standard script ends with the last bit of the luma's detail, which an eighth
    // does not read: cut in that scan, the picture still gives its eighth, but not the whole.
    const QByteArray cut = whole.left(whole.lastIndexOf(QByteArray("\xFF\xDA", 2)) + 40);
    EXPECT_EQ(DecodeJpeg(cut, {70, 45}), PlainReduced(whole, 8));
    EXPECT_TRUE(DecodeJpeg(cut).isNull());
    // A baseline picture is read to its end at any scale.
    EXPECT_TRUE(DecodeJpeg(baseline.chopped(baseline.size() / 3), {70, 45}).isNull());
}

struct PixelCase {
    const char* Name;
    QByteArray Bytes;
    QSize Cover;
    QPoint At;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.Name;
}

class JpegPixelOf : public testing::TestWithParam<PixelCase> {};

// The pixel JpegPixel finds is the one the decode holds there; for a progressive picture (read
// from its first scan) a near colour.
TEST_P(JpegPixelOf, IsThePixelTheDecodeHoldsThere) {
    const PixelCase& c = GetParam();
    const QImage decoded = DecodeJpeg(c.Bytes, c.Cover);
    ASSERT_FALSE(decoded.isNull());
    const QSize size = JpegSize(c.Bytes);
    const QPoint held(c.At.x() * decoded.width() / size.width(),
                      c.At.y() * decoded.height() / size.height());
    const std::optional<QRgb> pixel = JpegPixel(c.Bytes, c.Cover, c.At);
    ASSERT_TRUE(pixel.has_value());
    const QRgb want = decoded.pixel(held);
    EXPECT_NEAR(qRed(*pixel), qRed(want), 24);
    EXPECT_NEAR(qGreen(*pixel), qGreen(want), 24);
    EXPECT_NEAR(qBlue(*pixel), qBlue(want), 24);
    const bool progressive = c.Bytes.contains(QByteArray("\xFF\xC2", 2));
    if (!progressive) {
        EXPECT_EQ(*pixel, want);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, JpegPixelOf,
    testing::Values(
        PixelCase{"WholeAtOneOne", DetailedPhoto(Coding(JCS_RGB, JCS_YCbCr)), {}, {1, 1}},
        PixelCase{"EighthAtOneOne", DetailedPhoto(Coding(JCS_RGB, JCS_YCbCr)), {70, 45}, {1, 1}},
        PixelCase{
            "QuarterFarDown", DetailedPhoto(Coding(JCS_RGB, JCS_YCbCr)), {150, 90}, {300, 390}},
        PixelCase{"Cmyk", EncodeFlat(40, 30, JCS_CMYK, JCS_CMYK, {255, 0, 0, 255}), {}, {1, 1}},
        PixelCase{"ProgressiveEighth",
                  DetailedPhoto(Progressive(Coding(JCS_RGB, JCS_YCbCr))),
                  {70, 45},
                  {1, 1}}),
    [](const testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.Name); });

TEST(JpegPixel, NothingOutsideThePictureOrBeforeItsRows) {
    const QByteArray bytes = DetailedPhoto(Coding(JCS_RGB, JCS_YCbCr));
    EXPECT_FALSE(JpegPixel(bytes, {}, {611, 1}).has_value());
    EXPECT_FALSE(JpegPixel(RandomBytes(300), {}, {1, 1}).has_value());
    // The header and a little of the first rows: enough for the top, not for the bottom.
    const QByteArray start = bytes.left(bytes.size() / 10);
    EXPECT_TRUE(JpegPixel(start, {}, {1, 1}).has_value());
    EXPECT_FALSE(JpegPixel(start, {}, {1, 390}).has_value());
}

struct ReducedCase {
    const char* Name;
    QSize Picture;
    QSize Cover;
    QSize Expected;
};

void PrintTo(const ReducedCase& c, std::ostream* os) {
    *os << c.Name;
}

class JpegReduced : public testing::TestWithParam<ReducedCase> {};

// libjpeg rounds a reduced size up, so an odd picture still covers what it is asked to.
TEST_P(JpegReduced, ToTheSmallestScaleThatStillCovers) {
    const ReducedCase& c = GetParam();
    for (const J_COLOR_SPACE stored : {JCS_YCbCr, JCS_CMYK}) {
        const J_COLOR_SPACE input = stored == JCS_CMYK ? JCS_CMYK : JCS_RGB;
        const std::vector<JSAMPLE> pixel = stored == JCS_CMYK ? std::vector<JSAMPLE>{255, 0, 0, 255}
                                                              : std::vector<JSAMPLE>{200, 40, 90};
        const QByteArray bytes =
            EncodeFlat(c.Picture.width(), c.Picture.height(), input, stored, pixel);
        const QImage picture = DecodeJpeg(bytes, c.Cover);
        ASSERT_EQ(picture.size(), c.Expected) << (stored == JCS_CMYK ? "cmyk" : "rgb");
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        EXPECT_NEAR(middle.red(), stored == JCS_CMYK ? 255 : 200, 4);
        EXPECT_NEAR(middle.green(), stored == JCS_CMYK ? 0 : 40, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, JpegReduced,
    testing::Values(ReducedCase{"NoCoverWhole", {640, 480}, {}, {640, 480}},
                    ReducedCase{"EighthJustCovers", {640, 480}, {80, 60}, {80, 60}},
                    ReducedCase{"OnePixelMoreTakesAQuarter", {640, 480}, {81, 60}, {160, 120}},
                    ReducedCase{"Half", {640, 480}, {201, 240}, {320, 240}},
                    ReducedCase{"HigherThanHalfWhole", {640, 480}, {10, 241}, {640, 480}},
                    ReducedCase{"LargerThanThePictureWhole", {640, 480}, {700, 500}, {640, 480}},
                    ReducedCase{"OddSizeRoundsUp", {1001, 701}, {126, 88}, {126, 88}}),
    [](const testing::TestParamInfo<ReducedCase>& info) { return std::string(info.param.Name); });

TEST(JpegResource, MissingNameGivesNullPicture) {
    EXPECT_TRUE(LoadJpegResource("NO_SUCH_PICTURE").isNull());
}

double Luminance(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

TEST(JpegResource, BuiltInBackgroundDecodesAndIsRichInDetail) {
    const QImage picture = LoadJpegResource(PictureName::Background);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 300);
    EXPECT_EQ(picture.height(), 503);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    double sum = 0;
    double squares = 0;
    const int n = rgb.width() * rgb.height();
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            colours.insert(rgb.pixel(x, y));
            const double l = Luminance(rgb.pixel(x, y));
            sum += l;
            squares += l * l;
        }
    }
    EXPECT_GT(colours.size(), 5000);
    const double mean = sum / n;
    EXPECT_GT(std::sqrt(squares / n - mean * mean), 20) << "not a flat picture";
    // Medium-light: it shows through empty cells and may tint the stones.
    EXPECT_GT(mean, 100);
    EXPECT_LT(mean, 210);
}

} // namespace
