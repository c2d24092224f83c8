// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_lookup.h"

#include "resources/packed_picture.h"

#include <QFile>
#include <QHash>
#include <QResource>
#include <cstring>
#include <string_view>

namespace tessalume {

namespace {

// Every resource is stored under its upper-case name in one of these folders; a name is looked
// for in this order of folders, and within a folder in this order of extensions.
constexpr const char* Folders[] = {":/pictures/", ":/sounds/", ":/strings/"};
constexpr const char* Extensions[] = {"", ".pix", ".jpg", ".wav", ".txt"};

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
    if (!path.endsWith(QLatin1String(".pix"))) {
        return {};
    }
    // Compiled in uncompressed: the picture is copied from where its bytes lie.
    const QResource packed(path);
    return packed.compressionAlgorithm() == QResource::NoCompression
               ? UnpackPicture(QByteArrayView(packed.data(), packed.size()))
               : UnpackPicture(packed.uncompressedData());
}

QImage ResourceImageAtScale(const QString& name, int scale) {
    return scale == 1 ? ResourceImage(name)
                      : ResourceImage(name + QStringLiteral("_%1X").arg(scale));
}

QImage DoubleSizeImage(const QString& name) {
    return ResourceImageAtScale(name, 2);
}

} // namespace tessalume
