// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/scaled_picture.h"

#include <QSize>
#include <QString>
#include <functional>

namespace tessalume {

// The size at which a picture of pictureSize will be drawn. A JPEG much larger than that is
// decoded reduced, but never below it; an empty size asks for the whole picture.
using DrawnSizeFor = std::function<QSize(QSize pictureSize)>;

// Files larger than this are not read: no picture the game accepts comes near it.
inline constexpr qint64 MaxPictureFileBytes = 256LL * 1024 * 1024;

// Whether LoadPictureFile reads the file as a Windows bitmap: its name ends in ".bmp", in any case.
bool IsBitmapFileName(const QString& path);

// A background picture file: a Windows bitmap when its name ends in ".bmp" (in any case), a JPEG
// otherwise. Null when the path is no regular file or the file cannot be read as that kind of
// picture in full, for whatever reason. (Qt's bitmap reader may warn about a broken file on
// stderr; nothing else is printed.)
ScaledPicture LoadPictureFile(const QString& path, const DrawnSizeFor& drawnSize = {});

} // namespace tessalume
