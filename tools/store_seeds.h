// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Seeds of the store reader's fuzz target: a store of the game's own layout as SQLite writes it,
// and the shapes of file that were taken for one wrongly or nearly so (none at all, cut short
// below a page, a header alone, a schema of someone else's).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace store_seeds {

// A database without tables in pages of 512 bytes, as SQLite writes one when asked for nothing
// but a header value.
inline QByteArray EmptyDatabaseBytes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.sqlite"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "PRAGMA page_size=512; PRAGMA user_version=1;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline QByteArray StoreBytes(const char* extraSql) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed.sqlite"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE reg_keys (path TEXT PRIMARY KEY COLLATE NOCASE);"
                 "CREATE TABLE reg_values (key TEXT NOT NULL COLLATE NOCASE,"
                 " name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data,"
                 " PRIMARY KEY (key, name));"
                 "INSERT INTO reg_keys VALUES ('\\SOFTWARE'), ('\\SOFTWARE\\Varnholt'),"
                 " ('\\SOFTWARE\\Varnholt\\Tessalume'),"
                 " ('\\SOFTWARE\\Varnholt\\Tessalume\\Konfiguration');"
                 "INSERT INTO reg_values VALUES"
                 " ('\\SOFTWARE\\Varnholt\\Tessalume', 'Version', 4, 3),"
                 " ('\\SOFTWARE\\Varnholt\\Tessalume\\Konfiguration', 'Farben', 4, 5),"
                 " ('\\SOFTWARE\\Varnholt\\Tessalume\\Konfiguration', 'Name0', 1, 'Anna'),"
                 " ('\\SOFTWARE\\Varnholt\\Tessalume\\Konfiguration', 'F', 3,"
                 " x'000000000000F03F');",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, extraSql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline std::vector<std::pair<QString, QByteArray>> StoreSeeds() {
    const QByteArray store = StoreBytes("");
    return {
        {QStringLiteral("store"), store},
        {QStringLiteral("no_bytes"), QByteArray()},
        {QStringLiteral("shorter_than_a_page"), store.left(427)},
        {QStringLiteral("header_only"), store.left(100)},
        {QStringLiteral("empty_database"), EmptyDatabaseBytes()},
        {QStringLiteral("empty_database_cut_short"), EmptyDatabaseBytes().left(427)},
        {QStringLiteral("with_a_trigger"),
         StoreBytes("CREATE TRIGGER t AFTER INSERT ON reg_values BEGIN"
                    " DELETE FROM reg_values; END;")},
        {QStringLiteral("with_another_table"), StoreBytes("CREATE TABLE other (x);")},
    };
}

} // namespace store_seeds
