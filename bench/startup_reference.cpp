// SPDX-License-Identifier: GPL-3.0-or-later
// The bare program the start-up of the game is measured against: Qt Widgets and nothing of the
// game's, a main window with a status bar of the game window's default client size (203 x 391).
// It ends as the game does with TESSALUME_EXIT_AFTER_FIRST_PAINT: once its first paint has been
// flushed and the display server has taken it.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <cstdlib>

namespace {

class ExitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                QGuiApplication::sync();
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    window.statusBar()->showMessage(QStringLiteral("Lege los!"));
    window.setFixedSize(203, 391);
    ExitAfterFirstPaint exit;
    window.installEventFilter(&exit);
    window.show();
    return QApplication::exec();
}
