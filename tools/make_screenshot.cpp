// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the screenshot that software centres show: the game window as the program makes it, at
// its first start in English, on a field wide enough to fill a software centre's frame (about
// 16:9), saved as PNG once the window has painted its field.
//
//   make_screenshot <screenshot.png>
//
// The settings live in a throw-away folder for the run: the player's own are never read.

#include "app/program_entry.h"
#include "settings/store.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// 30 x 15 stones of 32 x 32 pixels: with the tool bar and the status bar about 960 x 540.
struct FieldSetting {
    const char* name;
    int value;
};
constexpr FieldSetting Field[] = {
    {"Anzahl Spalten", 30},
    {"Anzahl Zeilen", 15},
    {"Stein Breite", 32},
    {"Stein Höhe", 32},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_screenshot <screenshot.png>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "make_screenshot: no temporary folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("HOME", home.filePath(QStringLiteral("home")).toUtf8());
    // The first start takes its language from the locale.
    qputenv("LC_ALL", "en_US.UTF-8");

    QApplication app(argc, argv);
    tessalume::SetUpApplication();
    {
        tessalume::TSysComp store;
        store.SetProgRoot(tessalume::TessalumeRoot);
        for (const FieldSetting& setting : Field) {
            store.SaveRegInt("Konfiguration", setting.name, setting.value);
        }
        // Else the field takes the proportions of the background picture.
        store.SaveRegBool("Konfiguration", "Fenster anpassen", false);
    }

    const QString path = QString::fromLocal8Bit(argv[1]);
    int result = 1;
    tessalume::TfrmGame frmGame;
    QObject::connect(&frmGame, &tessalume::TfrmGame::FirstPaintShown, &frmGame, [&] {
        const QImage shot = frmGame.grab().toImage();
        if (shot.save(path, "PNG")) {
            std::printf("make_screenshot: %s, %d x %d\n", argv[1], shot.width(), shot.height());
            result = 0;
        } else {
            std::fprintf(stderr, "make_screenshot: cannot write %s\n", argv[1]);
        }
        QApplication::quit();
    });
    frmGame.show();
    QApplication::exec();
    return result;
}
