// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_game_home.h"

#include "app/window_hooks.h"
#include "settings/store.h"
#include "windows/game/frm_game.h"
#include "windows/stats/frm_stats.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <sqlite3.h>

using namespace tessalume;

namespace tessalume::window_test {

// Runs the game in a throwaway home and answers what would otherwise wait for a user. The
// constructor turns the environment to the temporary folder first, because the store path is
// worked out from it afterwards, both for writing the given settings and in StartGame. A GameHome
// must therefore outlive the games it starts. MessageBoxCatcher polls for a message box while
// other code runs, and ReadRootValue looks into the store file through SQLite, without the game's
// own store class.
GameHome::GameHome(const ConfigValues& config)
    : oldConfigHome_(qgetenv("XDG_CONFIG_HOME")), oldCacheHome_(qgetenv("XDG_CACHE_HOME")),
      oldHome_(qgetenv("HOME")), oldLanguage_(qgetenv("LC_ALL")) {
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", dir_.filePath("cache").toUtf8());
    qputenv("HOME", dir_.filePath("home").toUtf8());
    qputenv("LC_ALL", "de_DE.UTF-8");
    // The first start writes the desktop launcher there.
    QDir().mkpath(DesktopFolder());
    // Without values no store is opened here, so the game meets its home as on a first start.
    if (config.empty()) {
        return;
    }
    TSysComp store(StoreFile());
    store.SetProgRoot(TessalumeRoot);
    for (const ConfigValue& value : config) {
        // get_if gives null for a type the variant does not hold, so each value goes through the
        // call for its own type.
        if (const int* number = std::get_if<int>(&value.Value)) {
            store.SaveRegInt("Konfiguration", value.Name, *number);
        } else if (const bool* flag = std::get_if<bool>(&value.Value)) {
            store.SaveRegBool("Konfiguration", value.Name, *flag);
        } else {
            store.SaveRegStr("Konfiguration", value.Name, std::get<std::string>(value.Value));
        }
    }
}

// This body runs before dir_ is destroyed, so the variables no longer point into the folder when
// it is removed.
GameHome::~GameHome() {
    qputenv("XDG_CONFIG_HOME", oldConfigHome_);
    qputenv("XDG_CACHE_HOME", oldCacheHome_);
    qputenv("HOME", oldHome_);
    qputenv("LC_ALL", oldLanguage_);
}

QString GameHome::DesktopFolder() const {
    return dir_.filePath(QStringLiteral("home/Desktop"));
}

std::string GameHome::StoreFile() const {
    return TSysComp::DefaultStorePath().string();
}

std::unique_ptr<TfrmGame> GameHome::StartGame() {
    return StartGame(GameSources{});
}

std::unique_ptr<TfrmGame> GameHome::StartGame(GameSources sources) {
    // Pictures saved for a comparison of two builds show the same boards in both.
    if (!sources.NewRandom && !sources.FirstBoard &&
        !qEnvironmentVariableIsEmpty("TESSALUME_SHOTS")) {
        sources.FirstBoard = 24;
    }
    // Must exist before the window: a modal box blocks this function, and the timer fires inside
    // the box's event loop.
    const MessageBoxCatcher box;
    auto game =
        std::make_unique<TfrmGame>(TSysComp::DefaultStorePath(), nullptr, std::move(sources));
    ConnectProgramWindows(*game);
    game->CreateStatsWindow();
    // Set on each start, so a start without a box clears the text of an earlier one.
    startMessage_ = box.Seen() ? box.Text : QString();
    return game;
}

MessageBoxCatcher::MessageBoxCatcher(const QString& press) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this, press] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible()) {
                continue;
            }
            seen_ = true;
            Title = box->windowTitle();
            Text = box->text();
            Icon = box->icon();
            // Stopped before the click, so a further box the click leads to is left alone.
            poll_.stop();
            // Needs a box with at least one button. A press text must match the button's whole
            // text, any '&' included.
            QAbstractButton* answer = box->buttons().front();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == press) {
                    answer = button;
                }
            }
            answer->click();
            return;
        }
    });
    poll_.start();
}

RootValue ReadRootValue(const std::string& storeFile, const std::string& name) {
    RootValue result;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it has to be closed.
        sqlite3_close(db);
        return result;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, data FROM reg_values WHERE key = ?1 AND name = ?2", -1,
                           &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, TessalumeRoot, -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            result.Present = true;
            result.Type = sqlite3_column_int(statement, 0);
            // Copied at once, as SQLite's text pointer ends with the statement.
            result.Data =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        }
    }
    // Before the close, which refuses while a statement is open; a null statement is accepted.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

void AnswerNamePrompt(TfrmGame& frm) {
    frm.StatsWindow()->SetNamePrompt(
        [](const std::string&) { return std::optional<std::string>("Tester"); });
}

bool SaveWindowShot(QWidget& window, const QString& file) {
    const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
    if (folder.isEmpty()) {
        return true;
    }
    QDir().mkpath(folder);
    // The suffix of the file name picks the picture format.
    return window.grab().save(folder + u'/' + file);
}

} // namespace tessalume::window_test
