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
// A bitmap or icon resource, decoded as it is stored (no conversion).
QImage ResourceImage(const QString& name);

} // namespace tessalume
