#pragma once

#include <QImage>
#include <QString>

class Board;

namespace window_test {

// Stones packed to the bottom, no empty column left of a filled one, and every counter as a
// fresh recount of the same board gives it. Empty when all holds.
QString Inconsistency(const Board& board);
// Where the field as shown differs from a full repaint of it; empty when it doesn't.
QString FirstDifference(const QImage& shown, const QImage& repainted);

} // namespace window_test
