// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tessalume {

// The game's resources by the names it uses ("SB_NEU", "KACHEL3", "SND_HIT", "JPG_BACK", ...).
// Names are matched without regard to case. A name that is not there gives a null image or an
// empty array.

// The raw bytes of a resource (pictures, sounds, the string tables).
QByteArray ResourceData(const QString& name);
// A bitmap or icon resource, as its picture file decodes (no conversion); null for a name that
// is no such picture (the built-in JPEG is raw data).
QImage ResourceImage(const QString& name);
// The same for a picture the game cannot do without: throws std::runtime_error when it is not
// there.
QImage RequiredImage(const QString& name);
// The same picture drawn scale times as large (2 for screens of more than one device pixel per
// pixel; the stone pictures also 4, for large stones): the resource of the name followed by
// "_2X" or "_4X", null where there is none. Scale 1 is the picture itself.
QImage ResourceImageAtScale(const QString& name, int scale);
// ResourceImageAtScale(name, 2).
QImage DoubleSizeImage(const QString& name);

} // namespace tessalume
