// The desktop launcher: its content for awkward program paths read back by the Desktop Entry
// rules, the validator's verdict, the executable bit, a second write replacing the first, and a
// desktop that cannot be written.
#include "app/desktop_launcher.h"
#include "support_game_home.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tessalume;
using namespace tessalume::window_test;

namespace {

// The value of a key as the file holds it.
QString Value(const QString& text, const QString& key) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('='))) {
            return line.mid(key.size() + 1);
        }
    }
    return {};
}

// The string escapes of every value undone.
QString Unescape(const QString& value) {
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            out += next == QLatin1Char('n')   ? QChar('\n')
                   : next == QLatin1Char('t') ? QChar('\t')
                   : next == QLatin1Char('r') ? QChar('\r')
                   : next == QLatin1Char('s') ? QChar(' ')
                                              : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The arguments of an Exec value after its string escapes are undone: quoted arguments with
// their backslash escapes, "%%" as one percent.
QStringList ExecArguments(const QString& exec) {
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool any = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            current += exec[++i];
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec[i + 1] == c) {
            current += exec[++i];
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (any || !current.isEmpty()) {
                arguments << current;
            }
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty()) {
        arguments << current;
    }
    return arguments;
}

} // namespace

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void ContentReadsBack_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "bin";
        QTest::newRow("space, quote and percent") << "my \"games\" 100%";
        QTest::newRow("backslash, dollar and backquote") << "a\\b $HOME `x`";
    }

    void ContentReadsBack() {
        QFETCH(QString, folderName);
        QTemporaryDir dir;
        const QString programFolder = dir.filePath(folderName);
        QVERIFY(QDir().mkpath(programFolder));
        const QString program = programFolder + QStringLiteral("/tessalume");
        const QString desktop = dir.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir().mkpath(desktop));

        QCOMPARE(CreateLnk(program, QStringLiteral("Tessalume"), desktop,
                           programFolder + QStringLiteral("/tessalume.png")),
                 QString());
        QFile file(desktop + QStringLiteral("/Tessalume.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QCOMPARE(Value(text, QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(Value(text, QStringLiteral("Name")), QStringLiteral("Tessalume"));
        QCOMPARE(Value(text, QStringLiteral("Comment")), QStringLiteral("Tessalume"));
        QCOMPARE(ExecArguments(Unescape(Value(text, QStringLiteral("Exec")))),
                 QStringList{program});
        QCOMPARE(Unescape(Value(text, QStringLiteral("Path"))), programFolder);
        QCOMPARE(Unescape(Value(text, QStringLiteral("Icon"))),
                 programFolder + QStringLiteral("/tessalume.png"));
        QVERIFY(file.permissions().testFlag(QFileDevice::ExeOwner));

        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty()) {
            QSKIP("desktop-file-validate is not installed (scripts/install-deps)");
        }
        QProcess validate;
        validate.start(validator, {file.fileName()});
        QVERIFY(validate.waitForFinished());
        // Its one warning: the comment is the name, which is what the launcher is to say.
        const QString verdict =
            QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
        QVERIFY2(!verdict.contains(QStringLiteral("error")), qPrintable(verdict));
        QCOMPARE(validate.exitCode(), 0);
    }

    // L twice: one file, the second replacing the first.
    void LTwiceGivesOneFile() {
        GameHome home;
        const auto frm = home.StartGame();
        const QDir desktop(home.DesktopFolder());
        QFile::remove(desktop.filePath(QStringLiteral("Tessalume.desktop")));
        QTest::keyClick(frm.get(), Qt::Key_L);
        QFile file(desktop.filePath(QStringLiteral("Tessalume.desktop")));
        QVERIFY(file.exists());
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write("broken");
        file.close();
        QTest::keyClick(frm.get(), Qt::Key_L);
        QCOMPARE(desktop.entryList(QDir::Files), QStringList{"Tessalume.desktop"});
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QCOMPARE(ExecArguments(Unescape(Value(text, QStringLiteral("Exec")))),
                 QStringList{QCoreApplication::applicationFilePath()});
    }

    void DesktopThatCannotBeWritten_data() {
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::newRow("missing") << false;
        QTest::newRow("a file in its place") << true;
    }

    void DesktopThatCannotBeWritten() {
        QFETCH(bool, fileInItsPlace);
        GameHome home;
        const auto frm = home.StartGame();
        const QString folder = home.DesktopFolder();
        QVERIFY(QDir(folder).removeRecursively());
        if (fileInItsPlace) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MessageBoxCatcher box;
        QTest::keyClick(frm.get(), Qt::Key_L);
        QVERIFY(box.Seen());
        QCOMPARE(box.Title, QStringLiteral("Fehler"));
        QVERIFY2(box.Text.startsWith(folder + QStringLiteral(":\n")), qPrintable(box.Text));
        QVERIFY(box.Text.size() > folder.size() + 2);
        QCOMPARE(QFileInfo(folder).isFile(), fileInItsPlace);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/Tessalume.desktop")));
        // The game goes on.
        QVERIFY(frm->CurrentGame() != nullptr);
    }
};

QTEST_MAIN(LauncherTest)
#include "qtest_launcher.moc"
