// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support_boards.h"

#include "core/move.h"

#include <cctype>
#include <ostream>

namespace tessalume {

namespace {

// Lets tests write boards as rows of characters and compare the course of a game as lines of text.
// MakeBoard and BoardRows translate in opposite directions through one symbol table, and
// Transcript makes a line of each step through StepLine. TestGame plays on such a board and
// appends the lines of clicks and undos to Events, which Matching filters by prefix. StateOf
// gathers the stones and counters of a board for comparison.
constexpr int ColourShift = 16;

struct KindSymbol {
    char Symbol;
    StoneKind Kind;
};
// Used in both directions, so each symbol and each kind may stand here once. A symbol must be
// neither the dot of an empty cell nor a capital letter, which stands for a colour.
constexpr KindSymbol KindSymbols[] = {
    {'*', StoneKind::Bomb},       {'>', StoneKind::RocketRight}, {'v', StoneKind::RocketDown},
    {'<', StoneKind::RocketLeft}, {'#', StoneKind::Rock},
};

const char* StageName(Stage stage) {
    switch (stage) {
    case Stage::Marked:
        return "marked";
    case Stage::Fallen:
        return "fallen";
    case Stage::Final:
        // Final shares the return below with any value outside the cases, so every path gives a
        // string.
        break;
    }
    return "final";
}

// A visitor for std::visit, which does not compile if a step type has no overload that takes it; a
// new step type therefore needs its line here.
struct StepLine {
    std::string operator()(const step::DrawCell& s) const {
        return "draw " + std::to_string(s.Cell) + " dx=" + std::to_string(s.Dx) +
               " dy=" + std::to_string(s.Dy);
    }
    std::string operator()(const step::DrawAll& s) const {
        return std::string("draw-all ") + StageName(s.Board);
    }
    std::string operator()(const step::CopyGround& s) const {
        return "ground " + std::to_string(s.Cell) + " dy=" + std::to_string(s.Dy) + " " +
               std::to_string(s.Width) + "x" + std::to_string(s.Height);
    }
    std::string operator()(const step::DrawBreak& s) const {
        return "break " + std::to_string(s.Frame) + " " + std::to_string(s.Cell);
    }
    std::string operator()(const step::Tick& s) const {
        return "tick " + std::to_string(s.IntervalMs);
    }
    std::string operator()(const step::Message& s) const {
        return "msg " + std::to_string(s.TextId);
    }
    std::string operator()(const step::Sound& s) const { return std::string("sound ") + s.Name; }
    std::string operator()(const step::Beep&) const { return "beep"; }
    std::string operator()(const step::Counts&) const { return "counts"; }
    std::string operator()(const step::Points& s) const {
        return "points " + std::to_string(s.Value);
    }
    std::string operator()(const step::StopCountDown&) const { return "stop-countdown"; }
    std::string operator()(const step::RecordResult&) const { return "register"; }
    std::string operator()(const step::ClearRamp&) const { return "clear-ramp"; }
};

} // namespace

// Replays the scripted values in order and gives 0 once they run out; n is logged in Asked either
// way. The remainder brings a value into range: a scripted 7 asked for with n = 5 gives 2.
int ScriptedRandom::Uniform(int n) {
    Asked.push_back(n);
    if (next_ >= values_.size()) {
        return 0;
    }
    return values_[next_++] % n;
}

ColourValue ColourOfLetter(char letter) {
    // 'A' gives 1 << 16 and 'C' gives 3 << 16, so no capital letter gets colour 0, which
    // VisibleStones gives to absent stones.
    return static_cast<ColourValue>(letter - 'A' + 1) << ColourShift;
}

Board MakeBoard(const std::vector<std::string>& rows) {
    Board board;
    const int rowCount = static_cast<int>(rows.size());
    // The first row sets the width. The other rows must be at least as long, and characters beyond
    // that width are ignored.
    const int columnCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    board.MakeEmpty(columnCount, rowCount);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const char symbol = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // The rows here count from 0, IndexOfCell counts rows and columns from 1.
            Stone& stone = board.Stones[static_cast<std::size_t>(board.IndexOfCell(r + 1, c + 1))];
            if (symbol == '.') {
                continue;
            }
            stone.Present = true;
            stone.Kind = StoneKind::Normal;
            // Set for every symbol at first; a match in the table below replaces both values, so
            // '*' ends as a Bomb with ActionColour.
            stone.Colour = ColourOfLetter(symbol);
            for (const KindSymbol& k : KindSymbols) {
                if (k.Symbol == symbol) {
                    stone.Kind = k.Kind;
                    stone.Colour = ActionColour;
                }
            }
        }
    }
    // Needed after the last cell, because the loop changes Stones directly.
    board.RecountBoard();
    return board;
}

std::vector<std::string> BoardRows(const Board& board) {
    std::vector<std::string> rows;
    for (int r = 1; r <= board.RowCount; ++r) {
        std::string row;
        for (int c = 1; c <= board.ColumnCount; ++c) {
            const Stone& stone = board.Stones[static_cast<std::size_t>(board.IndexOfCell(r, c))];
            char symbol = '.';
            if (stone.Present) {
                // Reverses ColourOfLetter: 3 << 16 shifts back to 3, and 'A' - 1 + 3 is 'C'. For
                // kinds in the table the symbol below takes its place.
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

std::vector<std::string> Transcript(const std::vector<Step>& steps) {
    std::vector<std::string> lines;
    lines.reserve(steps.size());
    for (const Step& s : steps) {
        lines.push_back(std::visit(StepLine{}, s));
    }
    return lines;
}

std::string TestNameOf(std::string words) {
    for (char& c : words) {
        // The cast is needed because isalnum is undefined for negative char values. "two rows,
        // 3x3" becomes "two_rows__3x3".
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return words;
}

// Gives absent stones one fixed kind and colour in a copy, so what a removed stone left behind in
// these does not make two boards differ.
std::vector<Stone> VisibleStones(const Board& board) {
    std::vector<Stone> stones = board.Stones;
    for (Stone& stone : stones) {
        if (!stone.Present) {
            stone.Kind = StoneKind::Normal;
            stone.Colour = 0;
        }
    }
    return stones;
}

BoardState StateOf(const Board& board) {
    return {VisibleStones(board), board.StonesLeft, board.GroupStones,
            board.ActionStones,   board.Score,      board.LastMovePoints};
}

// Prints the counters without the stones, so two states that differ in their stones alone look the
// same here.
void PrintTo(const BoardState& state, std::ostream* os) {
    *os << "{left " << state.StonesLeft << ", groups " << state.GroupStones << ", actions "
        << state.ActionStones << ", score " << state.Score << ", last " << state.LastMovePoints
        << "}";
}

TestGame::TestGame(const std::vector<std::string>& rows, GameSettings settings)
    : G(std::make_unique<Game>(settings, MakeBoard(rows))) {}

// Row and column count from 1. The lines go to the end of Events, which keeps clicks and undos in
// the order they were made.
Move TestGame::Click(int row, int column) {
    Move move = G->Click(G->GetBoard().IndexOfCell(row, column));
    const std::vector<std::string> lines = Transcript(move.Steps);
    Events.insert(Events.end(), lines.begin(), lines.end());
    return move;
}

std::vector<Step> TestGame::Undo(bool toStart) {
    std::vector<Step> steps = G->TakeBack(toStart);
    const std::vector<std::string> lines = Transcript(steps);
    Events.insert(Events.end(), lines.begin(), lines.end());
    return steps;
}

std::vector<std::string> TestGame::Matching(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> result;
    for (const std::string& event : Events) {
        for (const std::string& prefix : prefixes) {
            // rfind from position 0 can match only at the very start, which makes it a prefix
            // test.
            if (event.rfind(prefix, 0) == 0) {
                result.push_back(event);
                // Stops at the first match, or an event that fits two prefixes, as "draw-all
                // final" fits "draw" and "draw-all", would be listed twice.
                break;
            }
        }
    }
    return result;
}

} // namespace tessalume
