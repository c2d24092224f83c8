// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/stone_tint.h"

#include <array>
#include <cstring>

namespace tessalume {

#if defined(__x86_64__) && defined(__GNUC__) && __has_include(<sys/platform/x86.h>)
#include <immintrin.h>
#include <sys/platform/x86.h>
#define TESSALUME_SHUFFLE 1
#endif

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are read as bytes blue first");

namespace {

constexpr QRgb Opaque = 0xFF000000;

// The distance of each channel from 255 - s: bytes blue, green, red.
std::array<uchar, 3> Inverse(QRgb brush) {
    return {static_cast<uchar>(255 - qBlue(brush)), static_cast<uchar>(255 - qGreen(brush)),
            static_cast<uchar>(255 - qRed(brush))};
}

void TintPlain(const QRgb* texture, uchar* stone, QRgb* canvas, int from, int width,
               const std::array<uchar, 3>& inverse) {
    const auto* tex = reinterpret_cast<const uchar*>(texture);
    for (int i = from; i < width; ++i) {
        for (int c = 0; c < 3; ++c) {
            const uchar t = tex[4 * i + c];
            const uchar k = inverse[static_cast<std::size_t>(c)];
            stone[3 * i + c] = static_cast<uchar>(t > k ? t - k : k - t);
        }
        canvas[i] =
            Opaque | (QRgb{stone[3 * i + 2]} << 16) | (QRgb{stone[3 * i + 1]} << 8) | stone[3 * i];
    }
}

#ifdef TESSALUME_SHUFFLE

// Four pixels at a time; returns how many were done, the rest of the row goes the plain way.
__attribute__((target("ssse3"))) int TintShuffled(const QRgb* texture, uchar* stone, QRgb* canvas,
                                                  int width, const std::array<uchar, 3>& inverse) {
    const auto kb = static_cast<char>(inverse[0]);
    const auto kg = static_cast<char>(inverse[1]);
    const auto kr = static_cast<char>(inverse[2]);
    const __m128i k = _mm_setr_epi8(kb, kg, kr, 0, kb, kg, kr, 0, kb, kg, kr, 0, kb, kg, kr, 0);
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(Opaque));
    int i = 0;
    for (; i + 4 <= width; i += 4) {
        uchar* bytes = stone + 3 * i;
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texture + i));
        const __m128i distance = _mm_or_si128(_mm_subs_epu8(t, k), _mm_subs_epu8(k, t));
        const __m128i packed = _mm_shuffle_epi8(distance, pack);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes), packed);
        const int high = _mm_cvtsi128_si32(_mm_srli_si128(packed, 8));
        std::memcpy(bytes + 8, &high, sizeof high);
        // The distances already stand in the canvas's byte order; only the alpha byte is set.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(canvas + i), _mm_or_si128(distance, alpha));
    }
    return i;
}

// The C library asked the processor at its own start; asking again (the compiler's own check
// runs cpuid from a constructor) costs every start tens of microseconds in a virtual machine.
const bool HasShuffle = CPU_FEATURE_ACTIVE(SSSE3);

#endif

} // namespace

void TintStoneRow(const QRgb* texture, uchar* stone, QRgb* canvas, int width, QRgb brush) {
    const std::array<uchar, 3> inverse = Inverse(brush);
    int done = 0;
#ifdef TESSALUME_SHUFFLE
    if (HasShuffle) {
        done = TintShuffled(texture, stone, canvas, width, inverse);
    }
#endif
    TintPlain(texture, stone, canvas, done, width, inverse);
}

} // namespace tessalume
