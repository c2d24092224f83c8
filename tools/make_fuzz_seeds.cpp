// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the fuzz targets in tests/fuzz: small pictures of every kind the
// decoders meet, good and broken.
//
//   make_fuzz_seeds <corpus folder>
//
// The inputs of fuzz_jpeg are JPEG data as it is; those of fuzz_picture_file begin with two
// bytes for the harness (the kind of file name, the reduction asked for), then the file; those of
// fuzz_exact_buffer with the steps to drive the device by (a count, then three bytes a step).

#include "jpeg_writer.h"
#include "seeded_random.h"
#include "store_seeds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <utility>
#include <vector>

using namespace pictures;

namespace {

struct Seed {
    QString Name;
    QByteArray Bytes;
};

QByteArray Gradient(int width, int height, JpegCoding coding = {}) {
    return WriteJpeg(width, height, coding, [width](int y, JSAMPLE* row) {
        for (int x = 0; x < width; ++x) {
            row[3 * x] = JSAMPLE(x * 7);
            row[3 * x + 1] = JSAMPLE(y * 5);
            row[3 * x + 2] = JSAMPLE((x * y) & 0xFF);
        }
    });
}

JpegCoding Cmyk(J_COLOR_SPACE stored) {
    JpegCoding coding;
    coding.Input = JCS_CMYK;
    coding.Components = 4;
    coding.Stored = stored;
    return coding;
}

JpegCoding Gray() {
    JpegCoding coding;
    coding.Input = JCS_GRAYSCALE;
    coding.Components = 1;
    coding.Stored = JCS_GRAYSCALE;
    return coding;
}

// Sets the frame header's height and width (big-endian, after the precision byte).
QByteArray WithJpegDimensions(QByteArray bytes, int width, int height) {
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof >= 0) {
        bytes[sof + 5] = char(height >> 8);
        bytes[sof + 6] = char(height & 0xFF);
        bytes[sof + 7] = char(width >> 8);
        bytes[sof + 8] = char(width & 0xFF);
    }
    return bytes;
}

std::vector<Seed> JpegSeeds() {
    JpegCoding progressive;
    progressive.Progressive = true;
    JpegCoding restart;
    restart.RestartRows = 1;
    JpegCoding arithmetic;
    arithmetic.Arithmetic = true;
    JpegCoding manyScans = Gray();
    manyScans.Progressive = true;
    manyScans.Scans = ManyGrayScans(101);
    const QByteArray progressiveBytes = Gradient(64, 48, progressive);
    const QByteArray arithmeticBytes = Gradient(64, 48, arithmetic);
    return {
        {"rgb.jpg", Gradient(40, 30)},
        {"odd_size.jpg", Gradient(37, 23)},
        {"one_pixel.jpg", Gradient(1, 1)},
        {"gray.jpg", WriteFlatJpeg(17, 9, Gray(), {77})},
        {"cmyk.jpg", WriteFlatJpeg(16, 16, Cmyk(JCS_CMYK), {255, 0, 0, 255})},
        {"ycck.jpg", WriteFlatJpeg(16, 8, Cmyk(JCS_YCCK), {255, 255, 255, 128})},
        {"progressive.jpg", progressiveBytes},
        {"restart_markers.jpg", Gradient(64, 48, restart)},
        {"arithmetic.jpg", arithmeticBytes},
        {"arithmetic_truncated.jpg", arithmeticBytes.left(arithmeticBytes.size() / 2)},
        {"progressive_truncated.jpg", progressiveBytes.left(progressiveBytes.size() / 2)},
        {"no_end_marker.jpg", Gradient(40, 30).chopped(2)},
        {"huge_header.jpg", WithJpegDimensions(Gradient(40, 30), 60000, 60000)},
        {"too_many_scans.jpg", WriteFlatJpeg(16, 16, manyScans, {90})},
    };
}

QByteArray Bitmap(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

QImage Pattern(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    Random random(20250101);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb(x * 9, y * 11, random.Below(256)));
        }
    }
    return picture;
}

void PutInt32(QByteArray& bytes, int offset, qint32 value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    }
}

// The offsets of the bitmap file header and the info header that follows it.
constexpr int PixelOffsetAt = 10;
constexpr int WidthAt = 18;
constexpr int HeightAt = 22;

// An 8-bit run-length coded bitmap of 4 x 2 pixels in two colours, written by hand (Qt writes
// none).
QByteArray RunLengthBitmap() {
    QByteArray bytes("BM", 2);
    bytes.append(12, '\0');                                // size, reserved, offset: set below
    const QByteArray info = QByteArray::fromHex("28000000" // header size 40
                                                "04000000" // width 4
                                                "02000000" // height 2
                                                "0100"     // planes
                                                "0800"     // 8 bits
                                                "01000000" // BI_RLE8
                                                "00000000" // image size
                                                "130B0000130B0000"
                                                "02000000" // colours used
                                                "00000000");
    bytes.append(info);
    bytes.append(QByteArray::fromHex("0000FF00"
                                     "FF000000")); // red, blue
    const int pixels = int(bytes.size());
    bytes.append(QByteArray::fromHex("0400"
                                     "0000"
                                     "0201"
                                     "0200"
                                     "0001"));
    PutInt32(bytes, 2, qint32(bytes.size()));
    PutInt32(bytes, PixelOffsetAt, pixels);
    return bytes;
}

std::vector<Seed> BitmapSeeds() {
    // 32 wide: rows without padding, which Qt's writer leaves uninitialised for some depths.
    const QImage pattern = Pattern(32, 17);
    const QByteArray good = Bitmap(pattern);
    QByteArray lyingSize = good;
    PutInt32(lyingSize, WidthAt, 30000);
    PutInt32(lyingSize, HeightAt, 30000);
    QByteArray lyingOffset = good;
    PutInt32(lyingOffset, PixelOffsetAt, 0x7FFFFFF0);
    QByteArray topDown = good;
    PutInt32(topDown, HeightAt, -pattern.height());
    return {
        {"rgb.bmp", good},
        {"indexed.bmp", Bitmap(pattern.convertToFormat(QImage::Format_Indexed8))},
        {"mono.bmp", Bitmap(pattern.convertToFormat(QImage::Format_Mono))},
        {"alpha.bmp", Bitmap(pattern.convertToFormat(QImage::Format_ARGB32))},
        {"top_down.bmp", topDown},
        {"run_length.bmp", RunLengthBitmap()},
        {"lying_size.bmp", lyingSize},
        {"lying_offset.bmp", lyingOffset},
        {"truncated.bmp", good.left(good.size() * 2 / 3)},
    };
}

// The harness reads the first byte's lowest bit as "named .bmp" and reduces to 1 / (1 + b % 16)
// of the picture's size with the second byte b.
QByteArray FileInput(bool bitmap, int reduction, const QByteArray& file) {
    QByteArray input;
    input.append(char(bitmap ? 1 : 0));
    input.append(char(reduction - 1));
    return input + file;
}

// A step of fuzz_exact_buffer: a read of amount bytes, or a seek (to amount - 0x100, or with
// fromEnd to the file's size + amount - 0x8000).
struct DeviceStep {
    bool Seek;
    bool FromEnd;
    int Amount;
};

QByteArray DeviceInput(const std::vector<DeviceStep>& steps, const QByteArray& file) {
    QByteArray input;
    input.append(char(steps.size()));
    for (const DeviceStep& step : steps) {
        input.append(char((step.Seek ? 1 : 0) | (step.FromEnd ? 2 : 0)));
        input.append(char(step.Amount & 0xFF));
        input.append(char(step.Amount >> 8));
    }
    return input + file;
}

// As the bitmap reader goes: the two headers, a seek to the pixels, rows; then the edges.
std::vector<DeviceStep> ReaderSteps() {
    return {{false, false, 14},       {false, false, 40},       {true, false, 0x100 + 54},
            {false, false, 64},       {true, true, 0x8000},     {false, false, 1},
            {true, true, 0x8000 + 1}, {true, false, 0x100 - 1}, {false, false, 0}};
}

bool Write(const QDir& dir, const Seed& seed) {
    QFile file(dir.filePath(seed.Name));
    if (!file.open(QIODevice::WriteOnly) || file.write(seed.Bytes) != seed.Bytes.size()) {
        std::fprintf(stderr, "make_fuzz_seeds: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <corpus folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QDir jpegDir(root.filePath("fuzz_jpeg"));
    const QDir fileDir(root.filePath("fuzz_picture_file"));
    root.mkpath("fuzz_jpeg");
    root.mkpath("fuzz_picture_file");
    bool ok = true;
    const std::vector<Seed> jpegs = JpegSeeds();
    for (const Seed& seed : jpegs) {
        ok = Write(jpegDir, seed) && ok;
    }
    // The file loader sees a few of the JPEGs at full size and reduced, and every bitmap.
    for (const char* name : {"rgb.jpg", "progressive.jpg", "cmyk.jpg", "odd_size.jpg"}) {
        for (const Seed& seed : jpegs) {
            if (seed.Name == QLatin1String(name)) {
                ok = Write(fileDir, {"full_" + seed.Name, FileInput(false, 1, seed.Bytes)}) && ok;
                ok =
                    Write(fileDir, {"reduced_" + seed.Name, FileInput(false, 5, seed.Bytes)}) && ok;
            }
        }
    }
    for (const Seed& seed : BitmapSeeds()) {
        ok = Write(fileDir, {seed.Name, FileInput(true, 1, seed.Bytes)}) && ok;
    }
    root.mkpath("fuzz_exact_buffer");
    const QDir deviceDir(root.filePath("fuzz_exact_buffer"));
    for (const Seed& seed : BitmapSeeds()) {
        ok = Write(deviceDir, {seed.Name, DeviceInput(ReaderSteps(), seed.Bytes)}) && ok;
    }
    ok = Write(deviceDir, {"empty_file.bin", DeviceInput(ReaderSteps(), {})}) && ok;
    root.mkpath("fuzz_store");
    const QDir storeDir(root.filePath("fuzz_store"));
    for (const auto& [name, bytes] : store_seeds::StoreSeeds()) {
        ok = Write(storeDir, {name, bytes}) && ok;
    }
    return ok ? 0 : 1;
}
