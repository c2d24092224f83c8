#include "pictures/jpeg_loader.h"

#include "resources/resource_lookup.h"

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

bool WithinBound(const jpeg_decompress_struct& cinfo) {
    const qint64 pixels = qint64(cinfo.image_width) * qint64(cinfo.image_height);
    return pixels > 0 && pixels <= MaxJpegPixels;
}

// Reduced by the largest of 8, 4 and 2 at which the output still covers cover; libjpeg then
// leaves out the fine detail of each block instead of computing and throwing it away.
void ReduceToCover(jpeg_decompress_struct& cinfo, QSize cover) {
    if (cover.isEmpty()) {
        return;
    }
    for (const unsigned denominator : {8U, 4U, 2U}) {
        cinfo.scale_num = 1;
        cinfo.scale_denom = denominator;
        jpeg_calc_output_dimensions(&cinfo);
        if (cinfo.output_width >= JDIMENSION(cover.width()) &&
            cinfo.output_height >= JDIMENSION(cover.height())) {
            return;
        }
    }
    cinfo.scale_denom = 1;
}

// QImage::Format_RGB32 holds 0xFFRRGGBB in native byte order.
constexpr J_COLOR_SPACE PixelLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Adobe writes CMYK inverted (0 = full ink); others store it plainly.
inline uchar CmykChannel(int ink, int black, bool inverted) {
    return inverted ? static_cast<uchar>(ink * black / 255)
                    : static_cast<uchar>((255 - ink) * (255 - black) / 255);
}

// The picture is owned by the caller.
bool DecodeInto(const QByteArray& bytes, QSize cover, QImage* picture) {
    Decoder decoder{};
    jpeg_decompress_struct& cinfo = decoder.Info;
    if (setjmp(decoder.Errors.Escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    BeginDecoding(decoder, bytes);
    if (!WithinBound(cinfo)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Straight into the 32-bit layout the field is drawn in; libjpeg-turbo sets the X byte to
    // 0xFF, so no conversion pass follows.
    cinfo.out_color_space = cmyk ? JCS_CMYK : PixelLayout;
    ReduceToCover(cinfo, cover);
    jpeg_start_decompress(&cinfo);

    *picture = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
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
    while (cinfo.output_scanline < cinfo.output_height) {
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
    jpeg_finish_decompress(&cinfo);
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
        WithinBound(cinfo) ? QSize(int(cinfo.image_width), int(cinfo.image_height)) : QSize();
    jpeg_destroy_decompress(&cinfo);
    return size;
}

QImage DecodeJpeg(const QByteArray& bytes, QSize cover) {
    if (bytes.isEmpty()) {
        return {};
    }
    QImage picture;
    if (!DecodeInto(bytes, cover, &picture)) {
        return {};
    }
    return picture;
}

QImage LoadJpegResource(const QString& name) {
    return DecodeJpeg(ResourceData(name));
}

} // namespace tessalume
