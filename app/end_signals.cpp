// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/end_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tessalume {

namespace {

// The end the handler writes to; the event loop reads the other.
int wakeFd = -1;

void Wake(int) {
    const int saved = errno;
    const char signal = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = write(wakeFd, &signal, 1);
    errno = saved;
}

} // namespace

void EndOnSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    wakeFd = ends[0];
    auto* notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [fd = ends[1]] {
        char drained[16];
        while (read(fd, drained, sizeof drained) > 0) {
        }
        // Dialogs first: a prompt open over the game ends as if cancelled.
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = Wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace tessalume
