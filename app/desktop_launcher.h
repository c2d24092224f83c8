// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace tessalume {

// The value of a Desktop Entry "Exec" key that starts the program at this path with no
// arguments: quoted, with the characters the quoting reserves and the field-code percent escaped
// (a path with a percent is started through env).
QString DesktopExecValue(const QString& program);

// Why a program at this path (as the file system names it) cannot be named in a launcher, in
// the game's language: a path that is not UTF-8, or one with a control character, has no value
// the Desktop Entry rules can express. Empty when it can be named.
QString LauncherRefusal(const QByteArray& program);

// The launcher's "Icon": the installed icon's name when the game is installed in this program
// folder (its icons under ../share/icons), otherwise the program's icon as a file in the user's
// data folder, written there when it is missing. Empty when neither is to be had.
QString LauncherIcon(const QString& programFolder);

// Writes folder/name.desktop, a launcher that starts target in its own folder, described as
// name, with that icon (a name or a file). A file of that name is replaced whole or not at all;
// a target the launcher cannot name writes nothing. Empty on success, otherwise why it failed,
// in the game's language.
QString CreateLnk(const QByteArray& target, const QString& name, const QString& folder,
                  const QString& icon);

// Why the launcher is written: the key L, or the program's own writes (first start, a change of
// the store's layout), which pass over a desktop folder that does not exist without a word.
enum class LauncherRequest { Asked, Automatic };

// The launcher "Tessalume" of this program on the user's desktop; what keeps it from being
// written is reported in an error box and nothing is written.
void CreateDesktopLauncher(QWidget* parent, LauncherRequest request);

} // namespace tessalume
