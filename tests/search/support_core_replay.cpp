// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_core_replay.h"

#include "search/board_text.h"
#include "search/game_board.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace tessalume {

// Builds test boards from rows of letters, once for the core's game and once for the search, so
// that what the search finds can be checked against the core's own rules. ReplayDifference plays a
// given line click by click and reports the first mismatch, while CoreOptimum explores the game
// recursively for the best value. Both start from the same settings and the same CoreBoard, so
// they play under equal rules.
GameSettings ReplaySettings() {
    GameSettings settings;
    settings.Actions = true;
    settings.Animations = false;
    settings.Sounds = false;
    settings.UndoInfos = false;
    return settings;
}

// The rows must be non-empty and equally long, because the width is taken from the first one.
Board CoreBoard(const std::vector<std::string>& rows) {
    Board board;
    board.MakeEmpty(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // IndexOfCell gets rows and columns counted from 1, so the first letter of the first
            // row is asked for as (1, 1).
            Stone& stone = board.Stones[static_cast<std::size_t>(
                board.IndexOfCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1))];
            const char letter = rows[r][c];
            stone.Present = letter != '.';
            // The letter's distance from 'A' picks the colour: 'C' takes DefaultStoneColours[2].
            if (letter >= 'A' && letter <= 'O') {
                stone.Colour = DefaultStoneColours[static_cast<std::size_t>(letter - 'A')];
                continue;
            }
            // A '.' gets here too, but matches no case below and stays absent.
            stone.Colour = ActionColour;
            switch (letter) {
            case 'X':
                stone.Kind = StoneKind::Bomb;
                break;
            case 'R':
                stone.Kind = StoneKind::RocketRight;
                break;
            case 'V':
                stone.Kind = StoneKind::RocketDown;
                break;
            case 'W':
                stone.Kind = StoneKind::RocketLeft;
                break;
            case 'S':
                stone.Kind = StoneKind::Rock;
                break;
            default:
                break;
            }
        }
    }
    board.RecountBoard();
    return board;
}

SearchBoard SearchBoardOf(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    // The rows must be ones ParseBoardText accepts, as its result is dereferenced directly.
    return *ParseBoardText(text).Board;
}

std::vector<std::string> RandomRows(int columns, int rows, int colours, int specialEvery,
                                    std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::string> result(static_cast<std::size_t>(rows),
                                    std::string(static_cast<std::size_t>(columns), 'A'));
    for (std::string& row : result) {
        for (char& cell : row) {
            // With specialEvery at 0 no special stone appears and no number is drawn for the
            // choice. Raw generator output is used because the standard fixes it, so a seed gives
            // the same rows everywhere.
            if (specialEvery > 0 && random() % static_cast<unsigned>(specialEvery) == 0) {
                cell = "XRVWS"[random() % 5];
            } else {
                // With colours at 3 the letters run from A to C; the count must lie between 1 and
                // 15 to stay within A to O.
                cell = static_cast<char>('A' + random() % static_cast<unsigned>(colours));
            }
        }
    }
    return result;
}

std::string ReplayDifference(const std::vector<std::string>& rows, const SearchResult& result) {
    Game game(ReplaySettings(), CoreBoard(rows));
    std::ostringstream out;
    int number = 0;
    for (const LineMove& move : result.Line) {
        ++number;
        const Board& board = game.GetBoard();
        // Checked against the board as it stands now, before the position is turned into a cell to
        // click.
        if (move.Column < 1 || move.Column > board.ColumnCount || move.Row < 1 ||
            move.Row > board.RowCount) {
            out << "move " << number << " lies outside the field";
            return out.str();
        }
        const Move played = game.Click(GameCellOf(board, move));
        // Stops at the first mismatch, since later moves were meant for a different board.
        if (played.Outcome != MoveOutcome::Taken ||
            static_cast<int>(played.Taken.size()) != move.Stones || played.Points != move.Points) {
            out << "move " << number << " (column " << move.Column << ", row " << move.Row
                << ") took " << played.Taken.size() << " stones for " << played.Points
                << " points, the line says " << move.Stones << " for " << move.Points;
            return out.str();
        }
    }
    // With an empty line only this check runs, so the fresh game must already be over.
    if (game.GameRunning()) {
        out << "the game goes on after the line";
    } else if (game.GetBoard().Score != result.Points ||
               game.GetBoard().StonesLeft != result.StonesLeft) {
        out << "the game ends with " << game.GetBoard().Score << " points and "
            << game.GetBoard().StonesLeft << " stones left, the line says " << result.Points
            << " and " << result.StonesLeft;
    }
    return out.str();
}

namespace {

// The board's cells as a key: kind, colour and presence of every cell.
std::string KeyOf(const Board& board) {
    std::string key;
    for (const Stone& stone : board.Stones) {
        key += stone.Present ? static_cast<char>('a' + static_cast<int>(stone.Kind)) : '.';
        // An absent stone's colour is left out, so boards that differ only there share a key. The
        // comma keeps neighbouring cells apart.
        key += stone.Present ? std::to_string(stone.Colour) : "";
        key += ',';
    }
    return key;
}

// Returns the value still to be gained from this board, without the score so far. That is why the
// key can ignore the score and boards reached by different routes share one entry.
std::int64_t Optimum(const Game& game, Aim aim, std::map<std::string, std::int64_t>& known) {
    const Board& board = game.GetBoard();
    const std::string key = KeyOf(board);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    std::int64_t best = LineValue(aim, 0, board.StonesLeft);
    bool anyMove = false;
    std::set<std::vector<std::int32_t>> tried;
    for (int cell = 0; cell < board.TotalStones; ++cell) {
        ClickPreview preview = game.PreviewClick(cell);
        if (preview.Cells.empty()) {
            continue;
        }
        // Sorted so that the same group compares equal from whichever stone it was previewed.
        std::sort(preview.Cells.begin(), preview.Cells.end());
        // A group is one move whichever of its stones is clicked.
        const bool isGroup = board.Stones[static_cast<std::size_t>(cell)].Kind == StoneKind::Normal;
        if (isGroup && !tried.insert(preview.Cells).second) {
            continue;
        }
        // Each click is played on a copy, so the board being looped over stays as it was.
        Game next = game;
        const Move move = next.Click(cell);
        const std::int64_t value = move.Points + Optimum(next, aim, known);
        // The first move replaces the starting value instead of competing with it: stopping while
        // a move is left is not an option, so the leftover stones count only on a board without
        // moves.
        best = anyMove ? std::max(best, value) : value;
        anyMove = true;
    }
    known.emplace(key, best);
    return best;
}

} // namespace

std::int64_t CoreOptimum(const std::vector<std::string>& rows, Aim aim) {
    // A new map for each call, because the stored values depend on the aim and the key does not
    // include it.
    std::map<std::string, std::int64_t> known;
    return Optimum(Game(ReplaySettings(), CoreBoard(rows)), aim, known);
}

} // namespace tessalume
