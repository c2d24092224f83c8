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
#include <sys/mman.h>
#include <sys/stat.h>

namespace tessalume {

namespace {

// The form of the entries; one of an earlier form does not match and is written anew.
constexpr std::array<char, 8> Magic{'T', 'S', 'L', 'P', 'I', 'C', '4', '\n'};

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

// Fletcher's sums over 8-byte words in eight interleaved lanes, two to a vector register: any
// word changed, and most words swapped, change it. A fraction of the cost of reading the entry;
// not meant against tampering.
class Checksum {
public:
    void Add(const uchar* bytes, qint64 count) {
        // Kept in registers: the bytes could alias the members, which would be stored each step.
        Step sum = sum_;
        Step sumOfSums = sumOfSums_;
        qint64 i = 0;
        for (; i + qint64(sizeof(Step)) <= count; i += qint64(sizeof(Step))) {
            for (std::size_t v = 0; v < Vectors; ++v) {
                Pair word;
                std::memcpy(&word, bytes + i + v * sizeof(Pair), sizeof word);
                sum[v] += word;
                sumOfSums[v] += sum[v];
            }
        }
        for (; i < count; ++i) {
            sum[0][0] += bytes[i];
            sumOfSums[0][0] += sum[0][0];
        }
        sum_ = sum;
        sumOfSums_ = sumOfSums;
    }
    quint64 Value() const {
        quint64 value = 0;
        for (std::size_t v = 0; v < Vectors; ++v) {
            for (int lane = 0; lane < 2; ++lane) {
                value = (value << 7 | value >> 57) ^ sum_[v][lane] ^ (sumOfSums_[v][lane] << 1);
            }
        }
        return value;
    }

private:
    using Pair = quint64 __attribute__((vector_size(16)));
    static constexpr std::size_t Vectors = 4;
    using Step = std::array<Pair, Vectors>;
    Step sum_{};
    Step sumOfSums_{};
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

struct Mapping {
    void* Memory;
    std::size_t Bytes;
};

void Unmap(void* mapping) {
    const auto* m = static_cast<Mapping*>(mapping);
    munmap(m->Memory, m->Bytes);
    delete m;
}

// An RGB32 image whose memory is mapped in one go with its pages present, before the entry is
// read into it: a picture of the field's size is some hundred pages, and taking each at its
// first touch costs the start more than reading them. Null when it cannot be had.
QImage PrefaultedImage(qint32 width, qint32 height) {
    const auto bytes = std::size_t(PixelBytes(width, height));
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED) {
        return {};
    }
    QImage image(static_cast<uchar*>(memory), width, height, qsizetype(width) * 4,
                 QImage::Format_RGB32, Unmap, new Mapping{memory, bytes});
    if (image.isNull()) {
        munmap(memory, bytes);
    }
    return image;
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
    QImage pixels = PrefaultedImage(header.HeldWidth, header.HeldHeight);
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
