// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace tessalume {

// The offscreen platform's own screen is 800 x 600, and the game window is fitted onto its screen:
// a field of 40 x 40 stones of 50 x 50 would be measured with its stones shrunk to a sixth. The
// benchmarks get a screen on which the largest field they open (100 x 100 stones of 50 x 50, with
// the tool bar and the status bar) keeps its stones. Another platform asked for is left as it is;
// the programs a benchmark starts inherit the screen.
class LargeOffscreenScreen {
public:
    LargeOffscreenScreen() {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && platform != "offscreen") {
            return;
        }
        const QString path = folder_.filePath(QStringLiteral("screen.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 5400,
                "height": 5400, "logicalDpi": 96, "dpr": 1}]})") < 0) {
            return;
        }
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
    }

private:
    QTemporaryDir folder_;
};

} // namespace tessalume
