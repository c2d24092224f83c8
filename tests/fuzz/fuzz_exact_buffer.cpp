// SPDX-License-Identifier: GPL-3.0-or-later
// The device the bitmap reader reads a picture file through, driven as the reader drives it:
// seeks and reads of any size in any order, from places inside, at the end of and outside the
// file. It must give exactly the file's bytes, and say that the file ran out exactly when a read
// came back short or a seek went outside it. The first byte of the input is the number of steps,
// three bytes each (a seek or a read and a 16-bit amount); the rest is the file.
#include "fuzz_check.h"
#include "pictures/exact_buffer.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace tessalume;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t steps = std::min<std::size_t>(data[0], (size - 1) / 3);
    const std::uint8_t* step = data + 1;
    const QByteArray file(reinterpret_cast<const char*>(step + 3 * steps),
                          qsizetype(size - 1 - 3 * steps));
    ExactBuffer device(file);
    qint64 at = 0;
    bool ranOut = false;
    std::vector<char> got;
    for (std::size_t s = 0; s < steps; ++s, step += 3) {
        const int amount = step[1] | (step[2] << 8);
        if (step[0] & 1) {
            // Around the file's end as often as inside it, and before its start.
            const qint64 to = (step[0] & 2) ? file.size() + amount - 0x8000 : amount - 0x100;
            const bool inside = to >= 0 && to <= file.size();
            FUZZ_CHECK(device.seek(to) == inside);
            if (inside) {
                at = to;
            }
            ranOut = ranOut || !inside;
        } else {
            got.assign(std::size_t(amount), '\0');
            const qint64 n = device.read(got.data(), amount);
            const qint64 expected = std::min<qint64>(amount, file.size() - at);
            FUZZ_CHECK(n == expected);
            FUZZ_CHECK(std::equal(got.begin(), got.begin() + n, file.constData() + at));
            at += n;
            ranOut = ranOut || n < amount;
        }
        FUZZ_CHECK(device.pos() == at);
        FUZZ_CHECK(device.RanOut() == ranOut);
    }
    return 0;
}
