#include "game_window/program_entry.h"

#include <QApplication>
#include <QTest>

using namespace tessalume;

class ProgramEntryTest : public QObject {
    Q_OBJECT
private slots:
    void ApplicationCarriesTitleAndIcon() {
        SetUpApplication();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tessalume!"));
        QVERIFY(!QApplication::windowIcon().isNull());
        // The desktop platforms append a display name of its own to the title of every window
        // that does not end with it: message boxes must read "Fehler", not "Fehler — …". With
        // no display name of its own, the display name follows the application name.
        QCoreApplication::setApplicationName(QStringLiteral("Probe"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Probe"));
    }
};

QTEST_MAIN(ProgramEntryTest)
#include "qtest_program_entry.moc"
