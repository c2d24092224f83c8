// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace tessalume {

class Game;
class Board;
struct Stone;

namespace window_test {

// What is wrong with the board (see BoardInconsistency); empty when all holds.
QString Inconsistency(const Board& board);
// Where the field as shown differs from a full repaint of it; empty when it doesn't.
QString FirstDifference(const QImage& shown, const QImage& repainted);
// A stone a left click takes away: a bomb or rocket, or a normal stone of a group.
bool IsPlayable(const Stone& stone);
// The middle of the cell, where a test clicks it.
QPoint CellCentre(const Game& game, int cell);
// The number of a stone of the board's own.
int CellOf(const Board& board, const Stone& stone);

} // namespace window_test
} // namespace tessalume
