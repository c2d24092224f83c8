// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace tessalume {

// A picture kept in the exact form its QImage holds it: format, size, colour table, resolution
// and the bytes of its lines as they lie in memory. The build packs every bitmap and icon of the
// resources so (tools/pack_pictures) and the game reads them back with one copy, where decoding
// a bitmap or a PNG at each start would inflate and convert them all again.
//
// The packed bytes of picture; empty for a null picture or one with what the form cannot keep
// (texts, a colour space).
QByteArray PackPicture(const QImage& picture);
// The picture again; a null image when packed is not such a picture or is cut short.
QImage UnpackPicture(QByteArrayView packed);
// The same picture drawn from packed's bytes where they lie, which must outlive every copy of it
// (compiled-in data): nothing is copied until the picture is changed, which copies it first.
QImage PictureInPlace(QByteArrayView packed);

} // namespace tessalume
