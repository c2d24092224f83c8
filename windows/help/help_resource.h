// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

namespace tessalume {

// The largest file the help viewer reads: the help file itself, a page or a picture it shows.
inline constexpr qint64 MaxHelpResourceBytes = 4 * 1024 * 1024;

// What the help viewer shows for a page, a style sheet or a picture named by url (already made
// absolute): the bytes of a regular file below folder (the help file's own folder, symbolic links
// followed first), of at most MaxHelpResourceBytes, a picture decoded within a sane bound. Nothing
// for anything else: another folder, a device, a pipe (which is never waited on), the network.
QVariant LoadHelpResource(int type, const QUrl& url, const QString& folder);

} // namespace tessalume
