#include "game_window/program_entry.h"

#include "resources/picture_names.h"
#include "resources/resource_lookup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace tessalume {

void SetUpApplication() {
    // Only the name: a display name of its own would be appended by the desktop platforms to the
    // title of every other window and message box ("Fehler — Tessalume!").
    QApplication::setApplicationName(QStringLiteral("Tessalume!"));
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const char* name : PictureName::ProgramIcons) {
        const QImage picture = ResourceImage(name);
        if (!picture.isNull()) {
            icon.addPixmap(QPixmap::fromImage(picture));
        }
    }
    return icon;
}

} // namespace tessalume
