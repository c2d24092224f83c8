// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/scaled_picture.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tessalume {

// Pictures as decoded for the field, kept between runs so that a photo is decoded once: one
// file per picture file and field in the folder given (by default PictureCacheFolder()). An
// entry serves only while the picture file has the size and modification time it had when the
// entry was written; a stale, damaged or foreign entry is passed over, and the next Keep
// replaces it. Failures to write are silent: the cache only saves work.
class PictureCache {
public:
    explicit PictureCache(QString folder);

    // variant tells apart the decodes of one file for different fields.
    std::optional<ScaledPicture> Find(const QString& path, const QByteArray& variant) const;
    void Keep(const QString& path, const QByteArray& variant, const ScaledPicture& picture) const;

private:
    QString EntryPath(const QString& path, const QByteArray& variant) const;

    QString folder_;
};

// $XDG_CACHE_HOME/Varnholt/Tessalume/pictures (~/.cache when the variable is not set).
QString PictureCacheFolder();

} // namespace tessalume
