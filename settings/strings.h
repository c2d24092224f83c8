// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace tessalume {

// The string table: block B holds the texts B * 1000 + N of one language, each block in the
// resource named after its first id: "BLOCK0" German, "BLOCK1000" English, "BLOCK2000" French.
inline constexpr int StringBlockCount = 3;
inline constexpr int StringBlockSize = 1000;

// The text stored under the full id (language offset included); empty when there is none.
QString LoadStr(int id);
// Text N of the current language: LoadStr(LanguageOffset + n).
QString Text(int n);
// The resource that holds block B.
QString StringBlockName(int block);

// The entries of one block file. Lines are "<id>\t<text>" with \n, \t and \\ escaped; comments
// (#), empty lines, malformed lines and ids outside the block are skipped; of an id given twice
// the first line counts.
QHash<int, QString> ParseStringBlock(const QByteArray& content, int block);

} // namespace tessalume
