// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_paint_exit.h"

#include <QGuiApplication>
#include <cstdlib>

namespace tessalume {

void ExitIfOnlyTheStartWasAsked() {
    if (!qEnvironmentVariableIsSet(ExitAfterFirstPaintVariable)) {
        return;
    }
    // A round trip to the X server: the picture of the flush has been drawn when it returns.
    QGuiApplication::sync();
    std::_Exit(EXIT_SUCCESS);
}

} // namespace tessalume
