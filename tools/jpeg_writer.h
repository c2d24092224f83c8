// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes JPEGs with libjpeg itself, so that every colour space and coding the decoder meets can
// be made: CMYK and YCCK, progressive with a scan script of our own, restart markers, arithmetic
// coding. Used by the seed generator of the fuzz targets, by the tests and by the benchmarks.

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <vector>

namespace pictures {

struct JpegCoding {
    // The colour space of the samples handed in and the one stored in the file.
    J_COLOR_SPACE Input = JCS_RGB;
    int Components = 3;
    J_COLOR_SPACE Stored = JCS_YCbCr;
    int Quality = 90;
    bool Progressive = false;
    // A scan script of our own (progressive); libjpeg's standard one when empty.
    std::vector<jpeg_scan_info> Scans;
    bool Arithmetic = false;
    // A restart marker after every this many MCU rows; none with 0.
    int RestartRows = 0;
};

// fillRow(y, row) writes the width x components samples of row y.
using RowFiller = std::function<void(int y, JSAMPLE* row)>;

inline QByteArray WriteJpeg(int width, int height, const JpegCoding& coding,
                            const RowFiller& fillRow) {
    // libjpeg's own error handler: a script it refuses is a mistake in the caller, and ends the
    // program with libjpeg's message.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = coding.Components;
    cinfo.in_color_space = coding.Input;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, coding.Stored);
    jpeg_set_quality(&cinfo, coding.Quality, TRUE);
    if (coding.Progressive) {
        jpeg_simple_progression(&cinfo);
        if (!coding.Scans.empty()) {
            cinfo.scan_info = coding.Scans.data();
            cinfo.num_scans = int(coding.Scans.size());
        }
    }
    cinfo.arith_code = coding.Arithmetic ? TRUE : FALSE;
    cinfo.restart_in_rows = coding.RestartRows;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * std::size_t(coding.Components));
    while (cinfo.next_scanline < cinfo.image_height) {
        fillRow(int(cinfo.next_scanline), row.data());
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// A picture of one colour; pixel holds one sample per component of coding.Input.
inline QByteArray WriteFlatJpeg(int width, int height, const JpegCoding& coding,
                                const std::vector<JSAMPLE>& pixel) {
    return WriteJpeg(width, height, coding, [&](int, JSAMPLE* row) {
        for (int x = 0; x < width; ++x) {
            for (std::size_t c = 0; c < pixel.size(); ++c) {
                row[std::size_t(x) * pixel.size() + c] = pixel[c];
            }
        }
    });
}

// The RGB pixels of a picture, stored as coding.Stored.
inline QByteArray WriteImageJpeg(const QImage& picture, JpegCoding coding = {}) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    coding.Input = JCS_RGB;
    coding.Components = 3;
    return WriteJpeg(rgb.width(), rgb.height(), coding, [&rgb](int y, JSAMPLE* row) {
        std::copy_n(rgb.constScanLine(y), std::size_t(rgb.width()) * 3, row);
    });
}

// A valid progressive scan script of exactly count scans (2 to 127) for a gray picture: the DC
// coefficient, then single AC coefficients in turn, then their refinement by one bit.
inline std::vector<jpeg_scan_info> ManyGrayScans(int count) {
    std::vector<jpeg_scan_info> scans;
    const auto add = [&scans](int ss, int se, int ah, int al) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.component_index[0] = 0;
        scan.Ss = ss;
        scan.Se = se;
        scan.Ah = ah;
        scan.Al = al;
        scans.push_back(scan);
    };
    constexpr int AcCoefficients = 63;
    add(0, 0, 0, 0);
    const int firstPasses = std::min(count - 1, AcCoefficients);
    const int shift = count - 1 > AcCoefficients ? 1 : 0;
    for (int k = 1; k <= firstPasses; ++k) {
        add(k, k, 0, shift);
    }
    for (int k = 1; k <= count - 1 - firstPasses; ++k) {
        add(k, k, 1, 0);
    }
    return scans;
}

} // namespace pictures
