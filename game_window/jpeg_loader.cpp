#include "game_window/jpeg_loader.h"

#include "resources/resource_lookup.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace tessalume {

namespace {

// libjpeg reports fatal errors through error_exit, which by default ends the process. Ours jumps
// back to the decoder instead; warnings ("Premature end of JPEG file") jump too, because a
// truncated picture would otherwise decode "successfully" with a gray lower part.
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

// QImage::Format_RGB32 holds 0xFFRRGGBB in native byte order.
constexpr J_COLOR_SPACE PixelLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Adobe writes CMYK inverted (0 = full ink); others store it plainly.
inline uchar CmykChannel(int ink, int black, bool inverted) {
    return inverted ? static_cast<uchar>(ink * black / 255)
                    : static_cast<uchar>((255 - ink) * (255 - black) / 255);
}

// Only trivially destructible objects live in this frame, so the longjmp from libjpeg skips no
// destructor. The picture is owned by the caller.
bool DecodeInto(const QByteArray& bytes, QImage* picture) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = ErrorExit;
    errors.Base.emit_message = EmitMessage;
    errors.Base.output_message = OutputMessage;
    if (setjmp(errors.Escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);

    const qint64 pixels = qint64(cinfo.image_width) * qint64(cinfo.image_height);
    if (pixels <= 0 || pixels > MaxJpegPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Straight into the 32-bit layout the field is drawn in; libjpeg-turbo sets the X byte to
    // 0xFF, so no conversion pass follows.
    cinfo.out_color_space = cmyk ? JCS_CMYK : PixelLayout;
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

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    QImage picture;
    if (!DecodeInto(bytes, &picture)) {
        return {};
    }
    return picture;
}

QImage LoadJpegResource(const QString& name) {
    return DecodeJpeg(ResourceData(name));
}

} // namespace tessalume
