// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the bitmaps and icons of resources/pictures in the form the game draws them from (see
// resources/packed_picture.h), for the build to compile in.
//
//   pack_pictures <outdir> <picture> ...   writes <outdir>/<base name>.pix for each picture
//
// Each picture is read as the format its extension names, the way the game read them before they
// were packed. A picture that cannot be read or packed fails the build.

#include "resources/packed_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: pack_pictures <outdir> <picture> ...\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QFileInfo source(path);
        QImageReader reader(path, source.suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QByteArray packed = tessalume::PackPicture(reader.read());
        QFile out(folder + QLatin1Char('/') + source.completeBaseName() + QStringLiteral(".pix"));
        if (packed.isEmpty() || !out.open(QIODevice::WriteOnly) ||
            out.write(packed) != packed.size() || !out.flush()) {
            std::fprintf(stderr, "pack_pictures: cannot pack %s into %s\n", argv[i], argv[1]);
            return 1;
        }
    }
    return 0;
}
