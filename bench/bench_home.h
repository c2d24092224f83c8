// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/offscreen_screen.h"

#include <QTemporaryDir>

namespace tessalume {

// A home of the benchmark's own, set up before anything opens the store: the settings, the
// picture cache and the desktop folder lie in a temporary folder, never the player's. Offscreen,
// on a screen that holds the largest field, unless the caller asked for a platform.
class BenchHome {
public:
    BenchHome() {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home_.filePath("cache").toUtf8());
        qputenv("HOME", home_.filePath("home").toUtf8());
    }
    QString Path() const { return home_.path(); }
    QString FilePath(const QString& name) const { return home_.filePath(name); }

private:
    QTemporaryDir home_;
    LargeOffscreenScreen screen_;
};

} // namespace tessalume
