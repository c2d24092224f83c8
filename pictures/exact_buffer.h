// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>

namespace tessalume {

// Qt's bitmap reader fills what a file cut short leaves out with black and calls that a
// success. It reads exactly the bytes it needs, so a read that comes back short means the file
// ended before the picture did; so does a seek outside the file, which a header may ask for.
class ExactBuffer : public QBuffer {
public:
    explicit ExactBuffer(const QByteArray& bytes);
    bool RanOut() const { return ranOut_; }
    // A place past the end or before the start is the end of the file, and no warning.
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    bool ranOut_ = false;
};

} // namespace tessalume
