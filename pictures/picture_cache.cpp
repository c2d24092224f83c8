// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_cache.h"

#include "pictures/jpeg_loader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>
#include <cstring>
#include <sys/stat.h>

namespace tessalume {

namespace {

constexpr std::array<char, 8> Magic{'T', 'S', 'L', 'P', 'I', 'C', '3', '\n'};

// What the entry was made from and what it holds; the key and the pixels follow it.
struct Header {
    std::array<char, 8> Magic;
    qint64 FileBytes;
    qint64 ModifiedNs;
    qint32 FullWidth;
    qint32 FullHeight;
    qint32 HeldWidth;
    qint32 HeldHeight;
    qint64 KeyBytes;
    // Of the pixels, so that an entry damaged in place is passed over too.
    quint64 Checksum;
};

// Fletcher's sums over 8-byte words: any word changed, and most words swapped, change it. Cheap
// next to reading the entry; not meant against tampering.
class Checksum {
public:
    void Add(const uchar* bytes, qint64 count) {
        qint64 i = 0;
        for (; i + 8 <= count; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes + i, sizeof word);
            Mix(word);
        }
        for (; i < count; ++i) {
            Mix(bytes[i]);
        }
    }
    quint64 Value() const { return sum_ ^ (sumOfSums_ << 1); }

private:
    void Mix(quint64 word) {
        sum_ += word;
        sumOfSums_ += sum_;
    }
    quint64 sum_ = 0;
    quint64 sumOfSums_ = 0;
};

struct FileStamp {
    qint64 Bytes;
    qint64 ModifiedNs;
};

std::optional<FileStamp> StampOf(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    return FileStamp{qint64(info.st_size),
                     qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec)};
}

QByteArray KeyOf(const QString& path, const QByteArray& variant) {
    return path.toUtf8() + '\0' + variant;
}

qint64 PixelBytes(qint32 width, qint32 height) {
    return qint64(width) * qint64(height) * qint64(sizeof(QRgb));
}

bool Plausible(const Header& h, const FileStamp& stamp, qint64 keyBytes) {
    return h.Magic == Magic && h.FileBytes == stamp.Bytes && h.ModifiedNs == stamp.ModifiedNs &&
           h.KeyBytes == keyBytes && h.HeldWidth > 0 && h.HeldHeight > 0 &&
           h.HeldWidth <= h.FullWidth && h.HeldHeight <= h.FullHeight &&
           qint64(h.HeldWidth) * h.HeldHeight <= MaxJpegPixels;
}

} // namespace

PictureCache::PictureCache(QString folder) : folder_(std::move(folder)) {}

QString PictureCache::EntryPath(const QString& path, const QByteArray& variant) const {
    const QByteArray name =
        QCryptographicHash::hash(KeyOf(path, variant), QCryptographicHash::Sha1).toHex();
    return QDir(folder_).filePath(QString::fromLatin1(name));
}

std::optional<ScaledPicture> PictureCache::Find(const QString& path,
                                                const QByteArray& variant) const {
    const std::optional<FileStamp> stamp = StampOf(path);
    QFile entry(EntryPath(path, variant));
    if (!stamp || !entry.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray key = KeyOf(path, variant);
    Header header{};
    if (entry.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        !Plausible(header, *stamp, key.size()) ||
        entry.size() !=
            qint64(sizeof header) + key.size() + PixelBytes(header.HeldWidth, header.HeldHeight) ||
        entry.read(key.size()) != key) {
        return {};
    }
    QImage pixels(header.HeldWidth, header.HeldHeight, QImage::Format_RGB32);
    if (pixels.isNull()) {
        return {};
    }
    // 32-bit rows need no padding: the pixels lie in the image as in the entry.
    const qint64 bytes = PixelBytes(header.HeldWidth, header.HeldHeight);
    uchar* bits = pixels.bits();
    if (entry.read(reinterpret_cast<char*>(bits), bytes) != bytes) {
        return {};
    }
    Checksum sum;
    sum.Add(bits, bytes);
    if (sum.Value() != header.Checksum) {
        return {};
    }
    return ScaledPicture(std::move(pixels), QSize(header.FullWidth, header.FullHeight));
}

void PictureCache::Keep(const QString& path, const QByteArray& variant,
                        const ScaledPicture& picture) const {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp || picture.IsNull() || !QDir().mkpath(folder_)) {
        return;
    }
    const QImage pixels = picture.Pixels.convertToFormat(QImage::Format_RGB32);
    const QByteArray key = KeyOf(path, variant);
    Header header{};
    header.Magic = Magic;
    header.FileBytes = stamp->Bytes;
    header.ModifiedNs = stamp->ModifiedNs;
    header.FullWidth = picture.Size.width();
    header.FullHeight = picture.Size.height();
    header.HeldWidth = pixels.width();
    header.HeldHeight = pixels.height();
    header.KeyBytes = key.size();
    const qint64 bytes = PixelBytes(header.HeldWidth, header.HeldHeight);
    Checksum sum;
    sum.Add(pixels.constBits(), bytes);
    header.Checksum = sum.Value();
    // Written aside and renamed over the old entry, so that a reader never meets half of one.
    QSaveFile entry(EntryPath(path, variant));
    if (!entry.open(QIODevice::WriteOnly)) {
        return;
    }
    entry.write(reinterpret_cast<const char*>(&header), sizeof header);
    entry.write(key);
    entry.write(reinterpret_cast<const char*>(pixels.constBits()), bytes);
    entry.commit();
}

QString PictureCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Varnholt/Tessalume/pictures");
}

} // namespace tessalume
