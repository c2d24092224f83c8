// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/boss_key.h"

#include "resources/picture_names.h"
#include "resources/resource_lookup.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace tessalume {

namespace {

// Swaps the window's title and both the window's and the application's icon for a document's, then
// minimizes; TakeOff puts the given title and the program's icon back.
constexpr const char* DisguiseTitle = "Microsoft Word - Document 1";

void ShowAs(QWidget& window, const QString& title, const QIcon& icon) {
    window.setWindowTitle(title);
    window.setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

} // namespace

void BossKeyDisguise::PutOn(QWidget& window) {
    QIcon disguise(QPixmap::fromImage(ResourceImage(PictureName::WordIcon)));
    // With two sizes in the icon, QIcon can pick the closer one instead of enlarging the small
    // image.
    disguise.addPixmap(QPixmap::fromImage(DoubleSizeImage(PictureName::WordIcon)));
    ShowAs(window, QString::fromLatin1(DisguiseTitle), disguise);
    active_ = true;
    window.showMinimized();
}

bool BossKeyDisguise::TakeOff(QWidget& window, const QString& title) {
    if (!active_) {
        return false;
    }
    // Calling an empty std::function would throw, so without a supplier a null icon is set.
    ShowAs(window, title, programIcon_ ? programIcon_() : QIcon());
    return true;
}

} // namespace tessalume
