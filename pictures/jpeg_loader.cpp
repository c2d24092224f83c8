// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jpeg_loader.h"

#include "resources/resource_lookup.h"

#include <QRect>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace tessalume {

namespace {

// libjpeg reports fatal errors through error_exit, which by default ends the process. Ours jumps
// back to the decoder instead; warnings ("Corrupt JPEG data") jump too, because a damaged
// picture would otherwise decode "successfully" with a gray or smeared part.
struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Escape;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->Escape, 1);
}

void EmitMessage(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0) {
        ErrorExit(cinfo);
    }
}

void OutputMessage(j_common_ptr) {}

// The whole picture lies in memory, so libjpeg asking for more bytes means the data ended before
// the picture did. libjpeg's own memory source would then make up an end marker and let the
// decoders fill the rest (the arithmetic decoder does so without a word); ours ends the decode.
void InitSource(j_decompress_ptr) {}

[[noreturn]] boolean RanOutOfData(j_decompress_ptr cinfo) {
    ErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
}

void SkipInputData(j_decompress_ptr cinfo, long count) {
    if (count <= 0) {
        return;
    }
    jpeg_source_mgr& source = *cinfo->src;
    if (static_cast<unsigned long>(count) > source.bytes_in_buffer) {
        RanOutOfData(cinfo);
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermSource(j_decompress_ptr) {}

// Called while the scans are read, before each further piece of the picture.
void LimitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxJpegScans) {
        ErrorExit(cinfo);
    }
}

// Everything one decode needs; trivially destructible, so the longjmp from libjpeg skips no
// destructor.
struct Decoder {
    jpeg_decompress_struct Info;
    ErrorManager Errors;
    jpeg_source_mgr Source;
    jpeg_progress_mgr Progress;
};

// Call only after setjmp(decoder.Errors.Escape): libjpeg may jump out of any of these calls.
void BeginDecoding(Decoder& decoder, const QByteArray& bytes) {
    jpeg_decompress_struct& cinfo = decoder.Info;
    cinfo.err = jpeg_std_error(&decoder.Errors.Base);
    decoder.Errors.Base.error_exit = ErrorExit;
    decoder.Errors.Base.emit_message = EmitMessage;
    decoder.Errors.Base.output_message = OutputMessage;
    jpeg_create_decompress(&cinfo);

    jpeg_source_mgr& source = decoder.Source;
    source.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.constData());
    source.bytes_in_buffer = static_cast<std::size_t>(bytes.size());
    source.init_source = InitSource;
    source.fill_input_buffer = RanOutOfData;
    source.skip_input_data = SkipInputData;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = TermSource;
    cinfo.src = &source;

    decoder.Progress.progress_monitor = LimitScans;
    cinfo.progress = &decoder.Progress;

    jpeg_read_header(&cinfo, TRUE);
}

bool HasPixels(const jpeg_decompress_struct& cinfo) {
    return cinfo.image_width > 0 && cinfo.image_height > 0;
}

// Reduced by the largest of 8, 4 and 2 at which the output still covers cover; libjpeg then
// leaves out the fine detail of each block instead of computing and throwing it away.
void ReduceToCover(jpeg_decompress_struct& cinfo, QSize cover) {
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    if (!cover.isEmpty()) {
        for (const unsigned denominator : {8U, 4U, 2U}) {
            cinfo.scale_denom = denominator;
            jpeg_calc_output_dimensions(&cinfo);
            if (cinfo.output_width >= JDIMENSION(cover.width()) &&
                cinfo.output_height >= JDIMENSION(cover.height())) {
                return;
            }
        }
        cinfo.scale_denom = 1;
    }
    jpeg_calc_output_dimensions(&cinfo);
}

bool OutputWithinBound(const jpeg_decompress_struct& cinfo) {
    return qint64(cinfo.output_width) * qint64(cinfo.output_height) <= MaxJpegPixels;
}

// QImage::Format_RGB32 holds 0xFFRRGGBB in native byte order.
constexpr J_COLOR_SPACE PixelLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Adobe writes CMYK inverted (0 = full ink); others store it plainly.
inline uchar CmykChannel(int ink, int black, bool inverted) {
    return inverted ? static_cast<uchar>(ink * black / 255)
                    : static_cast<uchar>((255 - ink) * (255 - black) / 255);
}

// The coefficient at each place of the order in which the scans send them (row * 8 + column).
constexpr std::array<int, DCTSIZE2> NaturalOrder{
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Whether libjpeg's reduced inverse transform of that output size reads the coefficient of this
// row or column: at 1 the average alone, at 2 the average and the odd ones, at 4 all but the
// fifth, at 8 all.
bool Reads(int scaledSize, int rowOrColumn) {
    switch (scaledSize) {
    case 1:
        return rowOrColumn == 0;
    case 2:
        return rowOrColumn == 0 || rowOrColumn % 2 == 1;
    case 4:
        return rowOrColumn != 4;
    default:
        return true;
    }
}

// Every coefficient the output reads is final: the scans that follow change only those it
// leaves out. (A chroma component scaled up by its transform reads more than the average.)
bool OutputComplete(const jpeg_decompress_struct& cinfo) {
    for (int c = 0; c < cinfo.num_components; ++c) {
        const int size = cinfo.comp_info[c].DCT_scaled_size;
        for (int k = 0; k < DCTSIZE2; ++k) {
            const int natural = NaturalOrder[std::size_t(k)];
            if (Reads(size, natural / DCTSIZE) && Reads(size, natural % DCTSIZE) &&
                cinfo.coef_bits[c][k] != 0) {
                return false;
            }
        }
    }
    return true;
}

// Reads scans until every coefficient the output reads is final (or the data ends) and sets the
// output to show them. Call only in buffered-image mode.
void ReadWhatTheOutputReads(jpeg_decompress_struct& cinfo) {
    for (;;) {
        const int read = jpeg_consume_input(&cinfo);
        if (cinfo.input_scan_number > MaxJpegScans) {
            ErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
        }
        if (read == JPEG_REACHED_EOI || (read == JPEG_SCAN_COMPLETED && OutputComplete(cinfo))) {
            break;
        }
    }
    jpeg_start_output(&cinfo, cinfo.input_scan_number);
}

// How far a decode goes: the whole picture, or its top rows only (of a progressive picture,
// those its first scan gives).
enum class Reach { Whole, TopRows };

// Where a point of the whole picture lies in the output.
QPoint InOutput(const jpeg_decompress_struct& cinfo, QPoint at) {
    return {int(qint64(at.x()) * cinfo.output_width / cinfo.image_width),
            int(qint64(at.y()) * cinfo.output_height / cinfo.image_height)};
}

// Decodes into *picture: all rows, or with Reach::TopRows the rows of the output down to the one
// where the point at of the whole picture lies; *output (when given) gets the output's size. The
// picture is owned by the caller.
bool DecodeInto(const QByteArray& bytes, QSize cover, Reach reach, QPoint at, QImage* picture,
                QSize* output = nullptr) {
    Decoder decoder{};
    jpeg_decompress_struct& cinfo = decoder.Info;
    if (setjmp(decoder.Errors.Escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    BeginDecoding(decoder, bytes);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Straight into the 32-bit layout the field is drawn in; libjpeg-turbo sets the X byte to
    // 0xFF, so no conversion pass follows.
    cinfo.out_color_space = cmyk ? JCS_CMYK : PixelLayout;
    ReduceToCover(cinfo, cover);
    if (!HasPixels(cinfo) || !OutputWithinBound(cinfo)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.mem->max_memory_to_use = MaxJpegWorkBytes;
    const bool progressive = jpeg_has_multiple_scans(&cinfo) != FALSE;
    // Reduced, the output leaves out the finest coefficients, which most scans of a progressive
    // picture refine.
    const bool inPart = reach == Reach::Whole && progressive && cinfo.scale_denom > 1;
    // Buffered, the scans are read one by one and the output may show them before the last.
    cinfo.buffered_image = (inPart || (reach == Reach::TopRows && progressive)) ? TRUE : FALSE;
    jpeg_start_decompress(&cinfo);
    if (inPart) {
        ReadWhatTheOutputReads(cinfo);
    } else if (cinfo.buffered_image) {
        jpeg_start_output(&cinfo, cinfo.input_scan_number);
    }
    const int height =
        reach == Reach::Whole ? int(cinfo.output_height) : InOutput(cinfo, at).y() + 1;
    if (output != nullptr) {
        *output = QSize(int(cinfo.output_width), int(cinfo.output_height));
    }

    *picture = QImage(int(cinfo.output_width), height, QImage::Format_RGB32);
    if (picture->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    JSAMPARRAY inkRow = nullptr;
    if (cmyk) {
        inkRow = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                            cinfo.output_width * 4, 1);
    }
    const bool inverted = cinfo.saw_Adobe_marker;
    while (int(cinfo.output_scanline) < height) {
        uchar* line = picture->scanLine(int(cinfo.output_scanline));
        if (!cmyk) {
            JSAMPROW row = line;
            jpeg_read_scanlines(&cinfo, &row, 1);
            continue;
        }
        jpeg_read_scanlines(&cinfo, inkRow, 1);
        const JSAMPLE* ink = inkRow[0];
        auto* pixel = reinterpret_cast<QRgb*>(line);
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x, ink += 4) {
            pixel[x] =
                qRgb(CmykChannel(ink[0], ink[3], inverted), CmykChannel(ink[1], ink[3], inverted),
                     CmykChannel(ink[2], ink[3], inverted));
        }
    }
    // The whole of a picture read to its end is checked to its end marker; one read in part
    // needs nothing further.
    if (!cinfo.buffered_image && reach == Reach::Whole) {
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QSize JpegSize(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    Decoder decoder{};
    jpeg_decompress_struct& cinfo = decoder.Info;
    if (setjmp(decoder.Errors.Escape)) {
        jpeg_destroy_decompress(&cinfo);
        return {};
    }
    BeginDecoding(decoder, bytes);
    const QSize size =
        HasPixels(cinfo) ? QSize(int(cinfo.image_width), int(cinfo.image_height)) : QSize();
    jpeg_destroy_decompress(&cinfo);
    return size;
}

QImage DecodeJpeg(const QByteArray& bytes, QSize cover) {
    if (bytes.isEmpty()) {
        return {};
    }
    QImage picture;
    if (!DecodeInto(bytes, cover, Reach::Whole, {}, &picture)) {
        return {};
    }
    return picture;
}

std::optional<QRgb> JpegPixel(const QByteArray& bytes, QSize cover, QPoint at) {
    const QSize size = JpegSize(bytes);
    if (!size.isValid() || !QRect(QPoint(), size).contains(at)) {
        return {};
    }
    QImage top;
    QSize output;
    if (!DecodeInto(bytes, cover, Reach::TopRows, at, &top, &output)) {
        return {};
    }
    const int x = int(qint64(at.x()) * output.width() / size.width());
    return top.pixel(x, top.height() - 1);
}

QImage LoadJpegResource(const QString& name) {
    return DecodeJpeg(ResourceData(name));
}

} // namespace tessalume
