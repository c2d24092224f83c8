// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_lookup.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace tessalume {

namespace {

// Every resource is stored under its upper-case name in one of these folders; a name is looked
// for in this order of folders, and within a folder in this order of extensions.
constexpr const char* Folders[] = {":/pictures/", ":/sounds/", ":/strings/"};
constexpr const char* Extensions[] = {"", ".bmp", ".png", ".jpg", ".wav", ".txt", ".ico"};

// Every resource the build compiled in, as the build listed them.
constexpr const char* Paths[] = {
#include "resource_paths.inc"
};

// The path of every name that can be found, indexed once from the build's list: asking the
// resource tree whether each folder and extension holds a name costs more, at the start, than
// reading the pictures themselves.
QHash<QString, QString> ResourceIndex() {
    QHash<QString, QString> index;
    for (const char* folder : Folders) {
        for (const char* ext : Extensions) {
            for (const char* path : Paths) {
                const std::string_view file(path);
                if (!file.starts_with(folder) || !file.ends_with(ext)) {
                    continue;
                }
                // The first folder and extension that holds a name is the one it stands for.
                const std::string_view name = file.substr(
                    std::strlen(folder), file.size() - std::strlen(folder) - std::strlen(ext));
                const QString key = QString::fromLatin1(name);
                if (!name.empty() && name.find('/') == std::string_view::npos &&
                    !index.contains(key)) {
                    index.insert(key, QString::fromLatin1(file));
                }
            }
        }
    }
    return index;
}

QString FindResource(const QString& name) {
    static const QHash<QString, QString> index = ResourceIndex();
    return index.value(name.toUpper());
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

QImage RequiredImage(const QString& name) {
    QImage picture = ResourceImage(name);
    if (picture.isNull()) {
        throw std::runtime_error("missing picture " + name.toStdString());
    }
    return picture;
}

QImage ResourceImageAtScale(const QString& name, int scale) {
    return scale == 1 ? ResourceImage(name)
                      : ResourceImage(name + QStringLiteral("_%1X").arg(scale));
}

QImage DoubleSizeImage(const QString& name) {
    return ResourceImageAtScale(name, 2);
}

} // namespace tessalume
