// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop launcher: its content for awkward program paths read back by the Desktop Entry
// rules, the validator's verdict, the executable bit, a second write replacing the first, and a
// desktop that cannot be written.
#include "app/desktop_launcher.h"
#include "settings/language.h"
#include "settings/language_switch.h"
#include "settings/store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "support_game_home.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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
        QTest::newRow("letters beyond ASCII") << "Spiele für Ärger";
    }

    // What the file says, read back by the Desktop Entry rules; the validator's verdict; and
    // GLib's launcher, which must start the very program.
    void ContentReadsBack() {
        QFETCH(QString, folderName);
        QTemporaryDir dir;
        const QString programFolder = dir.filePath(folderName);
        QVERIFY(QDir().mkpath(programFolder));
        const QString program = programFolder + QStringLiteral("/tessalume");
        const QString desktop = dir.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir().mkpath(desktop));

        QCOMPARE(CreateLnk(QFile::encodeName(program), QStringLiteral("Tessalume"), desktop,
                           programFolder + QStringLiteral("/tessalume.png")),
                 QString());
        QFile file(desktop + QStringLiteral("/Tessalume.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QCOMPARE(Value(text, QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(Value(text, QStringLiteral("Name")), QStringLiteral("Tessalume"));
        QCOMPARE(Value(text, QStringLiteral("Comment")), QStringLiteral("Tessalume"));
        // A percent is started through env: GLib's launcher looks for the first word as written.
        const QStringList started =
            program.contains(u'%') ? QStringList{"env", program} : QStringList{program};
        QCOMPARE(ExecArguments(Unescape(Value(text, QStringLiteral("Exec")))), started);
        QCOMPARE(Unescape(Value(text, QStringLiteral("Path"))), programFolder);
        QCOMPARE(Unescape(Value(text, QStringLiteral("Icon"))),
                 programFolder + QStringLiteral("/tessalume.png"));
        QVERIFY(file.permissions().testFlag(QFileDevice::ExeOwner));

        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (validator.isEmpty() || gio.isEmpty()) {
            QSKIP("desktop-file-validate or gio is not installed (scripts/install-deps)");
        }
        QProcess validate;
        validate.start(validator, {file.fileName()});
        QVERIFY(validate.waitForFinished());
        // Its one warning: the comment is the name, which is what the launcher is to say.
        const QString verdict =
            QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
        QVERIFY2(!verdict.contains(QStringLiteral("error")), qPrintable(verdict));
        QCOMPARE(validate.exitCode(), 0);

        // A stand-in for the program that leaves a mark where it ran.
        const QString mark = dir.filePath(QStringLiteral("started"));
        QFile standIn(program);
        QVERIFY(standIn.open(QIODevice::WriteOnly));
        standIn.write(QStringLiteral("#!/bin/sh\npwd > '%1'\n").arg(mark).toUtf8());
        standIn.close();
        QVERIFY(standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner));
        QProcess launch;
        launch.start(gio, {QStringLiteral("launch"), file.fileName()});
        QVERIFY(launch.waitForFinished());
        QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
        QTRY_VERIFY(QFileInfo(mark).size() > 0);
        QFile started_(mark);
        QVERIFY(started_.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(started_.readAll()).trimmed(), programFolder);
    }

    // Paths the Desktop Entry rules cannot express are refused with a message in the game's
    // language, and no file is written.
    void OddPathsAreRefused_data() {
        QTest::addColumn<QByteArray>("folderName");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("textId");
        QTest::newRow("not UTF-8")
            << QByteArray("caf\xe9") << GermanOffset << TextId::LauncherPathNotUtf8;
        QTest::newRow("a lone continuation byte, French")
            << QByteArray("jeux\x80") << FrenchOffset << TextId::LauncherPathNotUtf8;
        QTest::newRow("line break")
            << QByteArray("two\nlines") << GermanOffset << TextId::LauncherPathControl;
        QTest::newRow("tab, English")
            << QByteArray("a\tb") << EnglishOffset << TextId::LauncherPathControl;
        QTest::newRow("escape") << QByteArray("a\x1b[31m") << GermanOffset
                                << TextId::LauncherPathControl;
        QTest::newRow("delete") << QByteArray("a\x7f") << FrenchOffset
                                << TextId::LauncherPathControl;
    }
    void OddPathsAreRefused() {
        QFETCH(QByteArray, folderName);
        QFETCH(int, offset);
        QFETCH(int, textId);
        LanguageOffset = offset;
        QTemporaryDir dir;
        const QString desktop = dir.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir().mkpath(desktop));
        const QByteArray program = QFile::encodeName(dir.path()) + '/' + folderName + "/tessalume";

        const QString failure = CreateLnk(program, QStringLiteral("Tessalume"), desktop, {});
        LanguageOffset = GermanOffset;
        const QString text = LoadStr(offset + textId);
        QVERIFY2(failure.startsWith(text.section(QStringLiteral("%1"), 0, 0)) &&
                     failure.endsWith(text.section(QStringLiteral("%1"), 1)),
                 qPrintable(failure));
        // The path is named as far as it can be shown, without the characters that broke it.
        QVERIFY2(failure.contains(dir.path()), qPrintable(failure));
        QVERIFY(!std::any_of(failure.cbegin(), failure.cend(),
                             [](QChar c) { return c.category() == QChar::Other_Control; }));
        QCOMPARE(QDir(desktop).entryList(QDir::Files), QStringList());
    }

    // The launcher's icon: the installed one by its name when the game is installed, otherwise a
    // file the game keeps in the user's data folder; never a file beside the program.
    void IconIsNeverWrittenBesideTheProgram_data() {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("built, not installed") << false;
    }
    void IconIsNeverWrittenBesideTheProgram() {
        QFETCH(bool, installed);
        QTemporaryDir dir;
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QString data = dir.filePath(QStringLiteral("data"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        const QString bin = dir.filePath(QStringLiteral("prefix/bin"));
        QVERIFY(QDir().mkpath(bin));
        if (installed) {
            const QString apps =
                dir.filePath(QStringLiteral("prefix/share/icons/hicolor/256x256/apps"));
            QVERIFY(QDir().mkpath(apps));
            QFile icon(apps + QStringLiteral("/example.varnholt.Tessalume.png"));
            QVERIFY(icon.open(QIODevice::WriteOnly));
        }

        const QString icon = LauncherIcon(bin);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        if (installed) {
            QCOMPARE(icon, QStringLiteral("example.varnholt.Tessalume"));
            QVERIFY(!QFileInfo::exists(data));
            return;
        }
        QCOMPARE(icon, data + QStringLiteral("/Varnholt/Tessalume/tessalume.png"));
        QImage picture(icon);
        QCOMPARE(picture.size(), QSize(256, 256));
    }

    // L twice: one file, the second replacing the first. The built game names the icon it
    // keeps in the user's data folder and writes nothing beside the program.
    void LTwiceGivesOneFile() {
        GameHome home;
        const QString beside =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessalume.png"));
        // What an earlier build left there.
        QFile::remove(beside);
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
        const QString icon = Unescape(Value(text, QStringLiteral("Icon")));
        QCOMPARE(icon, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Varnholt/Tessalume/tessalume.png"));
        QVERIFY(QFileInfo(icon).size() > 0);
        QVERIFY(!QFile::exists(beside));
    }

    // The key L tells in the game's language what kept the launcher from being written.
    void DesktopThatCannotBeWritten_data() {
        QTest::addColumn<bool>("fileInItsPlace");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("title");
        QTest::newRow("missing") << false << GermanOffset << "Fehler";
        QTest::newRow("missing, French") << false << FrenchOffset << "Erreur";
        QTest::newRow("a file in its place") << true << EnglishOffset << "Error";
    }

    void DesktopThatCannotBeWritten() {
        QFETCH(bool, fileInItsPlace);
        QFETCH(int, offset);
        GameHome home;
        const auto frm = home.StartGame();
        SwitchLanguage(frm->SysComp(), offset);
        const QString folder = home.DesktopFolder();
        QVERIFY(QDir(folder).removeRecursively());
        if (fileInItsPlace) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MessageBoxCatcher box;
        QTest::keyClick(frm.get(), Qt::Key_L);
        QVERIFY(box.Seen());
        QTEST(box.Title, "title");
        if (fileInItsPlace) {
            QVERIFY2(box.Text.startsWith(folder + QStringLiteral(":\n")), qPrintable(box.Text));
            QVERIFY(box.Text.size() > folder.size() + 2);
        } else {
            QCOMPARE(box.Text, LoadStr(offset + TextId::LauncherNoDesktop).arg(folder));
        }
        QCOMPARE(QFileInfo(folder).isFile(), fileInItsPlace);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/Tessalume.desktop")));
        // The game goes on.
        QVERIFY(frm->CurrentGame() != nullptr);
        SwitchLanguage(frm->SysComp(), GermanOffset);
    }

    // The game's own writes (here after a change of the store's layout) pass over a desktop
    // folder that does not exist without a word, and write the launcher where there is one.
    void AutomaticWriteWithoutADesktopSaysNothing_data() {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("no desktop folder") << false;
        QTest::newRow("a desktop folder") << true;
    }
    void AutomaticWriteWithoutADesktopSaysNothing() {
        QFETCH(bool, desktop);
        GameHome home;
        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegInt("", "Version", 2);
        }
        if (!desktop) {
            QVERIFY(QDir(home.DesktopFolder()).removeRecursively());
        }
        const auto frm = home.StartGame();
        QVERIFY(frm->VersionChanged());
        MessageBoxCatcher box;
        frm->FormActivate();
        QTest::qWait(50);
        QVERIFY2(!box.Seen(), qPrintable(box.Text));
        QCOMPARE(QFile::exists(home.DesktopFolder() + QStringLiteral("/Tessalume.desktop")),
                 desktop);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->hide();
        }
    }
};

QTEST_MAIN(LauncherTest)
#include "qtest_launcher.moc"
