#pragma once

#include <QString>

class QWidget;

namespace tessalume {

// The value of a Desktop Entry "Exec" key that starts the program at this path with no
// arguments: quoted, with the characters the quoting reserves and the field-code percent escaped.
QString DesktopExecValue(const QString& program);

// Writes folder/name.desktop, a launcher that starts target in its own folder, described as
// name, with the icon at iconFile (an icon name when empty). A file of that name is replaced
// whole or not at all. Empty on success, otherwise why it failed.
QString CreateLnk(const QString& target, const QString& name, const QString& folder,
                  const QString& iconFile);

// The launcher "Tessalume" of this program on the user's desktop; a folder that cannot be
// written is reported in an error box and nothing is written.
void CreateDesktopLauncher(QWidget* parent);

} // namespace tessalume
