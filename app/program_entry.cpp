// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_entry.h"

#include "app/first_paint_exit.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <span>

namespace tessalume {

namespace {

const std::span<const char* const> AllIcons(PictureName::ProgramIcons);
const std::span<const char* const> SmallIcons = AllIcons.first(PictureName::SmallProgramIcons);
const std::span<const char* const> LargeIcons = AllIcons.subspan(PictureName::SmallProgramIcons);

void AddIcons(QIcon& icon, std::span<const char* const> names) {
    for (const char* name : names) {
        const QImage picture = ResourceImage(name);
        if (!picture.isNull()) {
            icon.addPixmap(QPixmap::fromImage(picture));
        }
    }
}

} // namespace

void SetUpApplication() {
    // Only the name: a display name of its own would be appended by the desktop platforms to the
    // title of every other window and message box ("Fehler — Tessalume!").
    QApplication::setApplicationName(QStringLiteral("Tessalume!"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSALUME_APP_ID));
    QIcon icon;
    AddIcons(icon, SmallIcons);
    QApplication::setWindowIcon(icon);
}

void FinishAfterFirstPaint(TfrmGame& window) {
    QObject::connect(&window, &TfrmGame::FirstPaintShown, &window, [&window] {
        ExitIfOnlyTheStartWasAsked();
        // Hidden until the info button: nothing can reach it before the player sees the field.
        window.CreateStatsWindow();
        // The large sizes cost more to decode than all the small ones and the first frame needs
        // none of them.
        QIcon icon = QApplication::windowIcon();
        AddIcons(icon, LargeIcons);
        QApplication::setWindowIcon(icon);
    });
}

QIcon ProgramIcon() {
    QIcon icon;
    AddIcons(icon, AllIcons);
    return icon;
}

} // namespace tessalume
