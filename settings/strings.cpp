// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/strings.h"

#include "resources/resource_lookup.h"
#include "settings/language.h"

#include <QByteArrayView>
#include <array>
#include <optional>

namespace tessalume {

namespace {

// Escapes are plain ASCII, so they are undone on the UTF-8 bytes and each text is decoded once;
// most texts have none and go straight to the decoder.
QString Unescape(QByteArrayView text) {
    if (!text.contains('\\')) {
        return QString::fromUtf8(text);
    }
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const char next = text[++i];
        if (next == 'n') {
            result += '\n';
        } else if (next == 't') {
            result += '\t';
        } else if (next == '\\') {
            result += '\\';
        } else {
            // Not an escape the table uses: keep both characters as written.
            result += c;
            result += next;
        }
    }
    return QString::fromUtf8(result);
}

// The lines of a block by id, each text still as written (UTF-8 with its escapes).
QHash<int, QByteArrayView> BlockLines(QByteArrayView text, int block) {
    QHash<int, QByteArrayView> lines;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            end = text.size();
        }
        QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const qsizetype tab = line.indexOf('\t');
        bool isNumber = false;
        const int id = tab > 0 ? line.first(tab).toInt(&isNumber) : 0;
        if (!isNumber || id < block * StringBlockSize || id >= (block + 1) * StringBlockSize) {
            continue;
        }
        if (!lines.contains(id)) {
            lines.insert(id, line.sliced(tab + 1));
        }
    }
    return lines;
}

// A block is read and indexed at its first use, and a text decoded when it is asked for: a game
// in one language never reads the others, and a start shows few of its texts.
struct Block {
    QByteArray Content;
    QHash<int, QByteArrayView> Lines;
};

const Block& Table(int block) {
    static std::array<std::optional<Block>, StringBlockCount> tables;
    std::optional<Block>& table = tables.at(block);
    if (!table) {
        table.emplace();
        table->Content = ResourceData(StringBlockName(block));
        table->Lines = BlockLines(table->Content, block);
    }
    return *table;
}

} // namespace

QHash<int, QString> ParseStringBlock(const QByteArray& content, int block) {
    QHash<int, QString> entries;
    const QHash<int, QByteArrayView> lines = BlockLines(content, block);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        entries.insert(line.key(), Unescape(line.value()));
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
    const QHash<int, QByteArrayView>& lines = Table(id / StringBlockSize).Lines;
    const auto line = lines.find(id);
    return line == lines.end() ? QString() : Unescape(*line);
}

QString Text(int n) {
    return LoadStr(LanguageOffset + n);
}

} // namespace tessalume
