/*
 * Tests the JPEG loader on pictures made in memory and on the built-in background. Flat-coloured
 * samples are encoded with libjpeg, then decoded and probed for size, format and colour. The
 * refusal cases cut or patch one good sample, or feed bytes that are no JPEG, and expect a null
 * picture. The background is judged by statistics over its pixels, since it has no single expected
 * colour.
 */
#include "game_window/jpeg_loader.h"
#include "resources/picture_names.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

using namespace tessalume;

namespace {

struct Rgb {
    int R, G, B;
};

// Encodes a picture of one flat colour with libjpeg itself, so every colour space can be made.
// For CMYK and YCCK the ink values are passed inverted (255 = no ink), as Adobe files hold them.
QByteArray EncodeFlat(int width, int height, J_COLOR_SPACE input, J_COLOR_SPACE stored,
                      std::vector<JSAMPLE> pixel) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The error manager has to be in place before the compressor is created, as creation already
    // reports through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // With a null buffer and size 0 libjpeg allocates the output with malloc and grows it as
    // needed, so this function owns it and has to free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = int(pixel.size());
    cinfo.in_color_space = input;
    jpeg_set_defaults(&cinfo);
    // Has to follow jpeg_set_defaults, which derives a stored colour space from the input one:
    // CMYK input would stay CMYK and the YCCK case would not be made.
    jpeg_set_colorspace(&cinfo, stored);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer and size are final only after jpeg_finish_compress, and QByteArray copies the
    // bytes before they are freed.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QByteArray GoodRgb() {
    return EncodeFlat(40, 30, JCS_RGB, JCS_YCbCr, {200, 40, 90});
}

struct GoodCase {
    const char* Name;
    QByteArray Bytes;
    int Width, Height;
    Rgb Expected;
};

class JpegDecodes : public testing::TestWithParam<GoodCase> {};

TEST_P(JpegDecodes, ToTwentyFourBitsOfTheRightColour) {
    const GoodCase& c = GetParam();
    const QImage picture = DecodeJpeg(c.Bytes);
    // Stops here on a null picture, as the probes below read its scan lines directly.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.width(), c.Width);
    EXPECT_EQ(picture.height(), c.Height);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(c.Width / 2, c.Height / 2), QPoint(c.Width - 1, c.Height - 1)}) {
        // Read from memory because QImage::pixel reports alpha 255 for RGB32 whatever the top byte
        // holds.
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
        GoodCase{"Rgb", GoodRgb(), 40, 30, {200, 40, 90}},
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
                 {128, 128, 128}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.Name); });

// Sets the frame header's height and width (big-endian, after the precision byte).
QByteArray WithDimensions(QByteArray bytes, int width, int height) {
    // The offsets count from the FF C0 marker: two marker bytes, two length bytes and one
    // precision byte put the height at 5 and the width at 7. A height of 60000 is 0xEA60, stored
    // as EA then 60.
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
    // The fixed seed gives the same garbage on each run, so a failure can be repeated.
    QRandomGenerator generator(4711);
    for (char& b : bytes) {
        b = char(generator.bounded(256));
    }
    return bytes;
}

struct BadCase {
    const char* Name;
    QByteArray Bytes;
};

class JpegRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(JpegRefuses, WithANullPicture) {
    EXPECT_TRUE(DecodeJpeg(GetParam().Bytes).isNull());
}

// Chopping 2 bytes removes just the end-of-image marker, so even a file with all its picture data
// has to be refused. The huge header claims 60000 by 60000 pixels, which would take 14.4 GB at 4
// bytes each.
INSTANTIATE_TEST_SUITE_P(
    BrokenData, JpegRefuses,
    testing::Values(BadCase{"ZeroBytes", QByteArray()}, BadCase{"Garbage", RandomBytes(5000)},
                    BadCase{"SignatureOnly", QByteArray("\xFF\xD8\xFF", 3)},
                    BadCase{"TruncatedHalf", GoodRgb().left(GoodRgb().size() / 2)},
                    BadCase{"TruncatedBeforeEnd", GoodRgb().chopped(2)},
                    BadCase{"HugeHeader", WithDimensions(GoodRgb(), 60000, 60000)},
                    BadCase{"ZeroWidth", WithDimensions(GoodRgb(), 0, 30)}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

TEST(JpegDecode, AcceptsAHeaderJustInsideTheBound) {
    // A wide strip at the limit is still a picture, not an absurd one.
    const QByteArray bytes = EncodeFlat(8192, 8, JCS_RGB, JCS_YCbCr, {10, 20, 30});
    EXPECT_EQ(DecodeJpeg(bytes).size(), QSize(8192, 8));
}

TEST(JpegResource, MissingNameGivesNullPicture) {
    EXPECT_TRUE(LoadJpegResource("NO_SUCH_PICTURE").isNull());
}

// The weights add up to 1, so the result stays within 0 to 255.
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
    // The standard deviation is the root of the mean square less the squared mean: half the pixels
    // at 100 and half at 140 give 14800 - 14400 = 400, so 20, which is not yet enough.
    EXPECT_GT(std::sqrt(squares / n - mean * mean), 20) << "not a flat picture";
    // Medium-light: it shows through empty cells and may tint the stones.
    EXPECT_GT(mean, 100);
    EXPECT_LT(mean, 210);
}

} // namespace
