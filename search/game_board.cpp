// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/game_board.h"

#include <algorithm>

namespace tessalume {

namespace {

// Translates between the game's board, whose rows count from 1 at the top, and the search's, whose
// cells run column by column from the bottom up. Special stones map to fixed codes, while colours
// are numbered as they are met; the Empty returned here for a normal stone is replaced by its
// colour code. GameCellOf turns a move back into a cell of the game.
CellCode SpecialCode(StoneKind kind) {
    switch (kind) {
    case StoneKind::Bomb:
        return cell_code::Bomb;
    case StoneKind::RocketRight:
        return cell_code::RocketRight;
    case StoneKind::RocketDown:
        return cell_code::RocketDown;
    case StoneKind::RocketLeft:
        return cell_code::RocketLeft;
    case StoneKind::Rock:
        return cell_code::Rock;
    case StoneKind::Normal:
        break;
    }
    return cell_code::Empty;
}

} // namespace

SearchBoard SearchBoardOfGame(const Board& board) {
    const int columns = board.ColumnCount;
    const int rows = board.RowCount;
    std::vector<CellCode> cells(static_cast<std::size_t>(columns * rows), cell_code::Empty);
    std::vector<ColourValue> colours;
    for (int column = 0; column < columns; ++column) {
        // The stones of a column from the bottom up, packed: a gap the game never leaves would
        // otherwise break the search's board.
        int height = 0;
        for (int row = rows; row >= 1; --row) {
            const Stone& stone =
                board.Stones[static_cast<std::size_t>(board.IndexOfCell(row, column + 1))];
            if (!stone.Present) {
                continue;
            }
            CellCode code = SpecialCode(stone.Kind);
            if (stone.Kind == StoneKind::Normal) {
                // The position in colours plus 1 is the code: stones met as blue, red, blue become
                // 1, 2, 1. Once MaxColour colours are known, any further one gets the code
                // MaxColour.
                auto at = std::find(colours.begin(), colours.end(), stone.Colour);
                if (at == colours.end() && colours.size() < cell_code::MaxColour) {
                    colours.push_back(stone.Colour);
                    // The push may have moved the vector's storage, so the iterator is taken anew.
                    at = colours.end() - 1;
                }
                code = static_cast<CellCode>(
                    1 + std::min<std::ptrdiff_t>(at - colours.begin(), cell_code::MaxColour - 1));
            }
            // With 10 rows, the fourth stone of column 2 (counted from 0) lands at 2 * 10 + 3 =
            // 23.
            cells[static_cast<std::size_t>(column * rows + height++)] = code;
        }
    }
    return SearchBoard(columns, rows, std::move(cells));
}

int GameCellOf(const Board& board, const LineMove& move) {
    // With 10 rows, row 1 of the move is the game's row 10.
    return board.IndexOfCell(board.RowCount - move.Row + 1, move.Column);
}

} // namespace tessalume
