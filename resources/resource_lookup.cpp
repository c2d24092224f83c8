#include "resources/resource_lookup.h"

#include <QFile>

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
    return path.isEmpty() ? QImage() : QImage(path);
}

} // namespace tessalume
