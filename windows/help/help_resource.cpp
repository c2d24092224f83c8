// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/help/help_resource.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessalume {

namespace {

// A picture of the help file never needs more memory than this once decoded.
constexpr int MaxHelpPictureMb = 64;

bool IsBelow(const QString& path, const QString& folder) {
    const QString root = QDir(folder).canonicalPath();
    return !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

// The bytes of a regular file of at most MaxHelpResourceBytes; empty otherwise.
QByteArray RegularFileBytes(const QString& path) {
    // Opened without waiting, so that a pipe put in a file's place cannot hold the game; what
    // was opened is checked, not what the name pointed to a moment before.
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxHelpResourceBytes) {
        bytes.resize(static_cast<qsizetype>(info.st_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        bytes.truncate(done);
    }
    close(fd);
    return bytes;
}

} // namespace

QVariant LoadHelpResource(int type, const QUrl& url, const QString& folder) {
    if (!url.isLocalFile())
        return {};
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (path.isEmpty() || !IsBelow(path, folder))
        return {};
    QByteArray bytes = RegularFileBytes(path);
    if (bytes.isEmpty())
        return {};
    if (type != QTextDocument::ImageResource)
        return bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    reader.setAllocationLimit(MaxHelpPictureMb);
    const QImage picture = reader.read();
    return picture.isNull() ? QVariant() : QVariant(picture);
}

} // namespace tessalume
