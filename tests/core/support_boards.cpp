#include "core/support_boards.h"

#include <ostream>

namespace {

constexpr int ColourShift = 16;

struct KindSymbol {
    char Symbol;
    StoneKind Kind;
};
constexpr KindSymbol KindSymbols[] = {
    {'*', StoneKind::Bomb},       {'>', StoneKind::RocketRight}, {'v', StoneKind::RocketDown},
    {'<', StoneKind::RocketLeft}, {'#', StoneKind::Rock},
};

} // namespace

int ScriptedRandom::Uniform(int n) {
    Asked.push_back(n);
    if (next_ >= values_.size()) {
        return 0;
    }
    return values_[next_++] % n;
}

ColourValue ColourOfLetter(char letter) {
    return static_cast<ColourValue>(letter - 'A' + 1) << ColourShift;
}

void SetBoard(Board& board, const std::vector<std::string>& rows) {
    const int rowCount = static_cast<int>(rows.size());
    const int columnCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    board.MakeEmpty(columnCount, rowCount, board.StoneWidth, board.StoneHeight);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const char symbol = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            Stone& stone = board.Stones[static_cast<std::size_t>(board.IndexOfCell(r + 1, c + 1))];
            if (symbol == '.') {
                continue;
            }
            stone.Present = true;
            stone.Kind = StoneKind::Normal;
            stone.Colour = ColourOfLetter(symbol);
            for (const KindSymbol& k : KindSymbols) {
                if (k.Symbol == symbol) {
                    stone.Kind = k.Kind;
                    stone.Colour = ActionColour;
                }
            }
        }
    }
    board.RecountBoard();
}

std::vector<std::string> BoardRows(const Board& board) {
    std::vector<std::string> rows;
    for (int r = 1; r <= board.RowCount; ++r) {
        std::string row;
        for (int c = 1; c <= board.ColumnCount; ++c) {
            const Stone& stone = board.Stones[static_cast<std::size_t>(board.IndexOfCell(r, c))];
            char symbol = '.';
            if (stone.Present) {
                symbol = static_cast<char>('A' - 1 + static_cast<int>(stone.Colour >> ColourShift));
                for (const KindSymbol& k : KindSymbols) {
                    if (k.Kind == stone.Kind) {
                        symbol = k.Symbol;
                    }
                }
            }
            row.push_back(symbol);
        }
        rows.push_back(row);
    }
    return rows;
}

::testing::AssertionResult CheckConsistency(const Board& board) {
    bool emptyColumnSeen = false;
    for (int c = 1; c <= board.ColumnCount; ++c) {
        bool stoneSeen = false;
        for (int r = 1; r <= board.RowCount; ++r) {
            const bool present =
                board.Stones[static_cast<std::size_t>(board.IndexOfCell(r, c))].Present;
            if (stoneSeen && !present) {
                return ::testing::AssertionFailure()
                       << "hole below a stone at row " << r << ", column " << c;
            }
            stoneSeen = stoneSeen || present;
        }
        if (stoneSeen && emptyColumnSeen) {
            return ::testing::AssertionFailure() << "column " << c << " right of an empty column";
        }
        emptyColumnSeen = emptyColumnSeen || !stoneSeen;
    }
    Board recount = board;
    recount.RecountBoard(true);
    if (recount.Stones != board.Stones) {
        return ::testing::AssertionFailure() << "neighbour counts differ from a recount";
    }
    if (recount.StonesLeft != board.StonesLeft || recount.GroupStones != board.GroupStones ||
        recount.ActionStones != board.ActionStones) {
        return ::testing::AssertionFailure()
               << "counters " << board.StonesLeft << "/" << board.GroupStones << "/"
               << board.ActionStones << ", recount " << recount.StonesLeft << "/"
               << recount.GroupStones << "/" << recount.ActionStones;
    }
    return ::testing::AssertionSuccess();
}

int CellX(const Board& board, int column) {
    return (column - 1) * board.StoneWidth + board.StoneWidth / 2;
}
int CellY(const Board& board, int row) {
    return (row - 1) * board.StoneHeight + board.StoneHeight / 2;
}

void ClickCell(Game& game, int row, int column, MouseButton button) {
    game.imgMainMouseUp(button, CellX(game.GetBoard(), column), CellY(game.GetBoard(), row));
}

BoardState StateOf(const Board& board) {
    return {board.Stones, board.StonesLeft, board.GroupStones, board.ActionStones, board.Score};
}

void PrintTo(const BoardState& state, std::ostream* os) {
    *os << "{left " << state.StonesLeft << ", groups " << state.GroupStones << ", actions "
        << state.ActionStones << ", score " << state.Score << "}";
}

TestGame::TestGame(const std::vector<std::string>& rows, GameSettings settings) {
    const int columns = rows.empty() ? 1 : static_cast<int>(rows.front().size());
    G = std::make_unique<Game>(settings, columns, static_cast<int>(rows.size()), View, Random);
    SetBoard(G->GetBoard(), rows);
}
