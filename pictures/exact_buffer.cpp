// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/exact_buffer.h"

namespace tessalume {

ExactBuffer::ExactBuffer(const QByteArray& bytes) {
    setData(bytes);
    // Unbuffered, since QIODevice's read-ahead would ask readData for more than the caller wants
    // and so set ranOut_ on a complete file.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool ExactBuffer::seek(qint64 pos) {
    if (pos < 0 || pos > size()) {
        ranOut_ = true;
        return false;
    }
    return QBuffer::seek(pos);
}

qint64 ExactBuffer::readData(char* data, qint64 maxSize) {
    const qint64 got = QBuffer::readData(data, maxSize);
    // Once set it stays set: a later full read does not hide an earlier short one.
    ranOut_ = ranOut_ || got < maxSize;
    return got;
}

} // namespace tessalume
