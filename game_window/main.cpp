/*
 * Sets the program's name and icon on the application object, opens the game window and runs the
 * event loop until the program ends.
 */
#include "game_window/frm_game.h"
#include "resources/resource_lookup.h"
#include "settings/play_wave.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessalume!"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessalume!"));
    QIcon icon;
    for (const char* name :
         {"MAINICON", "MAINICON16", "MAINICON48", "MAINICON64", "MAINICON128", "MAINICON256"}) {
        // A picture that cannot be loaded is left out; the icon keeps the others.
        const QImage picture = ResourceImage(QString::fromLatin1(name));
        if (!picture.isNull()) {
            icon.addPixmap(QPixmap::fromImage(picture));
        }
    }
    QApplication::setWindowIcon(icon);

    TfrmGame frmGame;
    frmGame.CreateStatsWindow();
    frmGame.show();
    const int result = QApplication::exec();
    CloseWaveOutput();
    return result;
}
