// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_launcher.h"

#include "app/program_entry.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <climits>
#include <unistd.h>

namespace tessalume {

namespace {

constexpr const char* LauncherName = "Tessalume";
constexpr const char* InstalledIconName = TESSALUME_APP_ID;
// The largest of the installed icons, looked for from the program's folder.
constexpr const char* InstalledIconFile =
    "../share/icons/hicolor/256x256/apps/" TESSALUME_APP_ID ".png";
// Below the user's data folder, beside nothing of anyone else's.
constexpr const char* OwnIconFile = "Varnholt/Tessalume/tessalume.png";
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

// The program's path as the file system names it, byte for byte: a name that is not UTF-8 would
// not survive its decoding into a QString.
QByteArray ProgramPath() {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length > 0 && static_cast<std::size_t>(length) < buffer.size()) {
        return QByteArray(buffer.data(), length);
    }
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

// The path as a message can show it: what is not UTF-8, or not printable, as a replacement mark.
QString ShownPath(const QString& path) {
    QString shown = path;
    for (QChar& c : shown) {
        if (IsControl(c)) {
            c = QChar::ReplacementCharacter;
        }
    }
    return shown;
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
    // GLib's launcher looks for the first word before it turns "%%" back into "%", and finds no
    // such program: env, found on the search path, is handed the path with its percent restored.
    if (program.contains(QLatin1Char('%'))) {
        quoted.prepend(QStringLiteral("env "));
    }
    return EscapeValue(quoted);
}

QString LauncherRefusal(const QByteArray& program) {
    const QString path = QString::fromUtf8(program);
    // A byte sequence that is not UTF-8 does not come back from its decoding.
    if (path.toUtf8() != program) {
        return Text(TextId::LauncherPathNotUtf8).arg(ShownPath(path));
    }
    if (std::any_of(path.cbegin(), path.cend(), IsControl)) {
        return Text(TextId::LauncherPathControl).arg(ShownPath(path));
    }
    return {};
}

QString LauncherIcon(const QString& programFolder) {
    if (QFileInfo::exists(QDir(programFolder).filePath(QString::fromLatin1(InstalledIconFile)))) {
        return QString::fromLatin1(InstalledIconName);
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        return {};
    }
    const QString file = QDir(data).filePath(QString::fromLatin1(OwnIconFile));
    if (QFileInfo::exists(file)) {
        return file;
    }
    const QPixmap pixmap = ProgramIcon().pixmap(IconSize, IconSize);
    if (pixmap.isNull() || !QDir().mkpath(QFileInfo(file).absolutePath())) {
        return {};
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !pixmap.save(&out, "PNG") || !out.commit()) {
        return {};
    }
    return file;
}

QString CreateLnk(const QByteArray& target, const QString& name, const QString& folder,
                  const QString& icon) {
    if (folder.isEmpty() || !QFileInfo::exists(folder)) {
        return Text(TextId::LauncherNoDesktop).arg(QDir::toNativeSeparators(folder));
    }
    const QString refusal = LauncherRefusal(target);
    if (!refusal.isEmpty()) {
        return refusal;
    }
    const QString program = QString::fromUtf8(target);
    QSaveFile file(QDir(folder).filePath(name + QStringLiteral(".desktop")));
    if (!file.open(QIODevice::WriteOnly)) {
        return QDir::toNativeSeparators(folder) + QStringLiteral(":\n") + file.errorString();
    }
    QString text =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%1\nExec=%2\n"
                       "Path=%3\n")
            .arg(EscapeValue(name), DesktopExecValue(program),
                 EscapeValue(QFileInfo(program).absolutePath()));
    if (!icon.isEmpty()) {
        text += QStringLiteral("Icon=%1\n").arg(EscapeValue(icon));
    }
    text += QStringLiteral("Terminal=false\n");
    file.write(text.toUtf8());
    // A launcher the desktop starts without asking is one its owner may execute.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    if (!file.commit()) {
        return QDir::toNativeSeparators(folder) + QStringLiteral(":\n") + file.errorString();
    }
    return {};
}

void CreateDesktopLauncher(QWidget* parent, LauncherRequest request) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (request == LauncherRequest::Automatic && (folder.isEmpty() || !QFileInfo::exists(folder))) {
        return;
    }
    const QString failure = CreateLnk(ProgramPath(), QString::fromLatin1(LauncherName), folder,
                                      LauncherIcon(QCoreApplication::applicationDirPath()));
    if (!failure.isEmpty()) {
        ShowError(parent, failure);
    }
}

} // namespace tessalume
