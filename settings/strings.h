#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace tessalume {

// The string table: block B holds the texts B * 1000 + N of one language, each block in the
// resource "BLOCK<B>" (block 0 German, 1 English, 2 French).
inline constexpr int StringBlockCount = 3;
inline constexpr int StringBlockSize = 1000;

// The text stored under the full id (language offset included); empty when there is none.
QString LoadStr(int id);
// Text N of the current language: LoadStr(LanguageOffset + n). While the block of that language
// is not built in, the German text.
QString Text(int n);
// The block file of that language is built in and holds texts.
bool StringBlockPresent(int block);

// The entries of one block file. Lines are "<id>\t<text>" with \n, \t and \\ escaped; comments
// (#), empty lines, malformed lines and ids outside the block are skipped; of an id given twice
// the first line counts.
QHash<int, QString> ParseStringBlock(const QByteArray& content, int block);

} // namespace tessalume
