// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_lookup.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tessalume {

namespace {

// Every resource is stored under its upper-case name in one of these folders.
constexpr const char* Folders[] = {":/pictures/", ":/sounds/", ":/strings/"};
constexpr const char* Extensions[] = {"", ".bmp", ".png", ".jpg", ".wav", ".txt", ".ico"};

QString FindResource(const QString& name) {
    const QString upper = name.toUpper();
    for (const char* folder : Folders) {
        for (const char* ext : Extensions) {
            const QString path = QString::fromLatin1(folder) + upper + QString::fromLatin1(ext);
            if (QFile::exists(path)) {
                return path;
            }
        }
    }
    return {};
}

} // namespace

QByteArray ResourceData(const QString& name) {
    const QString path = FindResource(name);
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QImage ResourceImage(const QString& name) {
    const QString path = FindResource(name);
    if (path.isEmpty()) {
        return {};
    }
    // Read as the format its extension names. Guessing would first ask every image plugin
    // installed whether it reads the file, which loads them all: most of a millisecond at the
    // start, for pictures that Qt's own readers take.
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

QImage ResourceImageAtScale(const QString& name, int scale) {
    return scale == 1 ? ResourceImage(name)
                      : ResourceImage(name + QStringLiteral("_%1X").arg(scale));
}

QImage DoubleSizeImage(const QString& name) {
    return ResourceImageAtScale(name, 2);
}

} // namespace tessalume
