// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/strings.h"

#include "resources/resource_lookup.h"
#include "settings/language.h"

#include <array>
#include <optional>

namespace tessalume {

namespace {

QString Unescape(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n') {
            result += u'\n';
        } else if (next == u't') {
            result += u'\t';
        } else if (next == u'\\') {
            result += u'\\';
        } else {
            // Not an escape the table uses: keep both characters as written.
            result += c;
            result += next;
        }
    }
    return result;
}

// A block is read and parsed at its first use: a game in one language never reads the others.
const QHash<int, QString>& Table(int block) {
    static std::array<std::optional<QHash<int, QString>>, StringBlockCount> tables;
    std::optional<QHash<int, QString>>& table = tables.at(block);
    if (!table) {
        table = ParseStringBlock(ResourceData(StringBlockName(block)), block);
    }
    return *table;
}

} // namespace

QHash<int, QString> ParseStringBlock(const QByteArray& content, int block) {
    QHash<int, QString> entries;
    const QString text = QString::fromUtf8(content);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype tab = line.indexOf(u'\t');
        bool isNumber = false;
        const int id = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
        if (!isNumber || id < block * StringBlockSize || id >= (block + 1) * StringBlockSize) {
            continue;
        }
        if (!entries.contains(id)) {
            entries.insert(id, Unescape(line.mid(tab + 1)));
        }
    }
    return entries;
}

QString StringBlockName(int block) {
    return QStringLiteral("BLOCK%1").arg(block * StringBlockSize);
}

QString LoadStr(int id) {
    if (id < 0 || id >= StringBlockCount * StringBlockSize) {
        return {};
    }
    return Table(id / StringBlockSize).value(id);
}

QString Text(int n) {
    return LoadStr(LanguageOffset + n);
}

} // namespace tessalume
