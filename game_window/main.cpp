#include "game_window/frm_game.h"
#include "resources/resource_lookup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessalume!"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessalume!"));
    const QImage icon = ResourceImage(QStringLiteral("MAINICON"));
    if (!icon.isNull()) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }

    TfrmGame frmGame;
    frmGame.CreateStatsWindow();
    frmGame.show();
    return QApplication::exec();
}
