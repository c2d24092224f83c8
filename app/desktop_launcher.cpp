#include "app/desktop_launcher.h"

#include "app/program_entry.h"
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>

namespace tessalume {

namespace {

constexpr const char* LauncherName = "Tessalume";
constexpr const char* IconName = "tessalume";
constexpr const char* IconFileName = "tessalume.png";
constexpr int IconSize = 256;

// Any value of the file: a backslash and the control characters a line cannot hold are escaped.
QString EscapeValue(const QString& value) {
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The program's icon beside it; empty when it cannot be written there.
QString ProgramIconFile() {
    const QString file =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(IconFileName));
    if (QFileInfo::exists(file)) {
        return file;
    }
    const QPixmap pixmap = ProgramIcon().pixmap(IconSize, IconSize);
    return !pixmap.isNull() && pixmap.save(file, "PNG") ? file : QString();
}

} // namespace

QString DesktopExecValue(const QString& program) {
    // Inside double quotes these four are escaped with a backslash; a percent is a field code
    // unless doubled, quoted or not.
    QString quoted = QStringLiteral("\"");
    for (QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        } else if (c == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return EscapeValue(quoted);
}

QString CreateLnk(const QString& target, const QString& name, const QString& folder,
                  const QString& iconFile) {
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir()) {
        return QStringLiteral("Der Ordner existiert nicht.");
    }
    QSaveFile file(QDir(folder).filePath(name + QStringLiteral(".desktop")));
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const QString text =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%1\nExec=%2\n"
                       "Path=%3\nIcon=%4\nTerminal=false\n")
            .arg(EscapeValue(name), DesktopExecValue(target),
                 EscapeValue(QFileInfo(target).absolutePath()),
                 EscapeValue(iconFile.isEmpty() ? QString::fromLatin1(IconName) : iconFile));
    file.write(text.toUtf8());
    // A launcher the desktop starts without asking is one its owner may execute.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

void CreateDesktopLauncher(QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString failure = CreateLnk(QCoreApplication::applicationFilePath(),
                                      QString::fromLatin1(LauncherName), folder, ProgramIconFile());
    if (!failure.isEmpty()) {
        ShowError(parent, QDir::toNativeSeparators(folder) + QStringLiteral(":\n") + failure);
    }
}

} // namespace tessalume
