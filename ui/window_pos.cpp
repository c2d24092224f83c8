// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_pos.h"

#include "settings/store.h"
#include "settings/window_section.h"

#include <QWidget>

namespace tessalume {

namespace {

// Restores and saves a window's rectangle in the settings store, in a section made from the
// window's object name, so that name must be set before either call. While a restore runs, the
// store's Restoring flag makes saveWindowPos return at once: a save set off by the resize or the
// move would otherwise store a half-restored rectangle.
std::string SectionOf(const QWidget& form) {
    return WindowSection(form.objectName().toStdString());
}

// Clears Restoring however the restore ends.
struct RestoringScope {
    explicit RestoringScope(TSysComp& s) : store(s) { store.Restoring = true; }
    ~RestoringScope() { store.Restoring = false; }
    RestoringScope(const RestoringScope&) = delete;
    RestoringScope& operator=(const RestoringScope&) = delete;
    TSysComp& store;
};

} // namespace

void setWindowPos(TSysComp& store, QWidget& form, const QRect& def) {
    RestoringScope restoring(store);
    const WindowRect r =
        ReadWindowRect(store, SectionOf(form), {def.left(), def.top(), def.width(), def.height()});
    form.resize(r.Width, r.Height);
    form.move(r.Left, r.Top);
}

void saveWindowPos(TSysComp& store, QWidget& form) {
    constexpr Qt::WindowStates NotNormal =
        Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    // In these states the window's size is not its normal one and would overwrite the stored one.
    if (store.Restoring || (form.windowState() & NotNormal))
        return;
    SaveWindowRect(store, SectionOf(form), {form.x(), form.y(), form.width(), form.height()});
}

} // namespace tessalume
