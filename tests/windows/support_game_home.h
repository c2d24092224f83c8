// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QWidget;

namespace tessalume {
class TfrmGame;
struct GameSources;

namespace window_test {

// One value of the "Konfiguration" section, written before the game starts.
struct ConfigValue {
    std::string Name;
    std::variant<int, bool, std::string> Value;
};
using ConfigValues = std::vector<ConfigValue>;

// A fresh settings folder for one game: XDG_CONFIG_HOME, XDG_CACHE_HOME and HOME point into a
// temporary folder before anything opens the store, so no test sees the user's settings or
// pictures, or another test's. The
// system language is German, whatever the machine's is.
class GameHome {
public:
    explicit GameHome(const ConfigValues& config = {});
    ~GameHome();
    std::string StoreFile() const;
    // The picture cache of the temporary home.
    QString CacheFolder() const { return dir_.filePath("cache/Varnholt/Tessalume/pictures"); }
    // The desktop folder of the temporary home; it exists.
    QString DesktopFolder() const;
    // The game window with the statistics window, as the program makes them. A message box
    // shown while it starts is answered; its text is kept in StartMessage.
    std::unique_ptr<TfrmGame> StartGame();
    std::unique_ptr<TfrmGame> StartGame(GameSources sources);
    const QString& StartMessage() const { return startMessage_; }

private:
    QTemporaryDir dir_;
    QByteArray oldConfigHome_;
    QByteArray oldCacheHome_;
    QByteArray oldHome_;
    QByteArray oldLanguage_;
    QString startMessage_;
};

// Answers the next message box that opens: records what it said and presses the button of that
// text, or its first button.
class MessageBoxCatcher {
public:
    explicit MessageBoxCatcher(const QString& press = {});
    bool Seen() const { return seen_; }
    QString Title, Text;
    int Icon = 0;

private:
    QTimer poll_;
    bool seen_ = false;
};

// The type and the value of a value of the store's root key, read directly from the file.
struct RootValue {
    int Type = 0;
    QString Data;
    bool Present = false;
};
RootValue ReadRootValue(const std::string& storeFile, const std::string& name);

// Answers the statistics window's name prompt with "Tester", so a record goes in without asking.
void AnswerNamePrompt(TfrmGame& frm);

// With TESSALUME_SHOTS set to a folder, saves the window's picture there under the file name given
// and tells whether that worked; with it unset, does nothing and says true.
bool SaveWindowShot(QWidget& window, const QString& file);

} // namespace window_test
} // namespace tessalume
