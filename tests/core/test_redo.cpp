// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/support_boards.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

using Rows = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Counted from 1, with row 1 at the top.
struct Place {
    int Row;
    int Column;
};

struct RedoCase {
    const char* Name;
    Rows Board;
    // Each place is meant for the board the clicks before it left: in closing_column the first
    // click empties column 1, the B stones move into it, and the second click at {1, 1} takes
    // them. Each click must change the board.
    std::vector<Place> Clicks;
    bool Actions = false;
};

// GoogleTest finds this by the type of its argument and prints the case name instead of the bytes
// of the struct.
void PrintTo(const RedoCase& c, std::ostream* os) {
    *os << c.Name;
}

Lines WithoutResult(Lines lines) {
    // The list is a copy, so the caller's record of the first time keeps its line.
    std::erase(lines, "register");
    return lines;
}

const RedoCase RedoCases[] = {
    {"special_stones", {"AB*B", "BAAB", "AA>C", "#CCA"}, {{2, 2}, {4, 2}, {3, 3}}, true},
    {"closing_column", {"ABCD", "ABCD", "ABFD"}, {{1, 1}, {1, 1}, {3, 2}}},
    {"to_the_end_won", {"AB", "AB"}, {{1, 1}, {1, 1}}},
    {"to_the_end_no_group_left", {"AAB", "CDE"}, {{1, 1}}},
};

class RedoAfterUndo : public testing::TestWithParam<RedoCase> {};

// Redo walks the game forward through exactly the boards undo walked it back through, with the
// frames, points and sounds of the first time; only the result is not due again.
TEST_P(RedoAfterUndo, GivesBackEveryBoardWithTheStepsOfTheFirstTime) {
    const RedoCase& c = GetParam();
    GameSettings settings;
    settings.Actions = c.Actions;
    settings.ActionFrequency = 2;
    // Both ways back must leave the same redo list, so what follows the undo is checked alike for
    // each.
    for (const bool toStart : {false, true}) {
        SCOPED_TRACE(toStart ? "undo to the start" : "undo one at a time");
        TestGame t(c.Board, settings);
        // states[0] is the start and states[i] the board after i clicks, one entry more than
        // firstTime, whose entry i holds the steps of click i + 1.
        std::vector<BoardState> states{StateOf(t.B())};
        std::vector<Lines> firstTime;
        for (const Place& p : c.Clicks) {
            const Move move = t.Click(p.Row, p.Column);
            ASSERT_TRUE(move.Changed()) << p.Row << "," << p.Column;
            states.push_back(StateOf(t.B()));
            firstTime.push_back(Transcript(move.Steps));
        }
        const bool endedFirstTime = !t.G->GameRunning();
        // Copied now because undo empties the game's own list.
        const std::vector<PlayedMove> played = t.G->Played();

        if (!t.G->GameRunning()) {
            t.G->Reopen();
        }
        if (toStart) {
            t.Undo(true);
        } else {
            // Undoing click i leads to states[i - 1] and adds one cell to the redo list: with
            // three clicks, i = 3 gives one cell and i = 1 gives three.
            for (std::size_t i = c.Clicks.size(); i > 0; --i) {
                ASSERT_FALSE(t.Undo().empty());
                EXPECT_EQ(StateOf(t.B()), states[i - 1]);
                EXPECT_EQ(t.G->RedoCells().size(), c.Clicks.size() - i + 1);
            }
        }
        EXPECT_EQ(StateOf(t.B()), states.front());
        EXPECT_FALSE(t.G->CanUndo());
        EXPECT_TRUE(t.G->Played().empty());

        for (std::size_t i = 0; i < c.Clicks.size(); ++i) {
            ASSERT_TRUE(t.G->CanRedo()) << i;
            const Move move = t.G->Redo();
            EXPECT_TRUE(move.Changed());
            EXPECT_EQ(StateOf(t.B()), states[i + 1]) << i;
            EXPECT_EQ(Transcript(move.Steps), WithoutResult(firstTime[i])) << i;
        }
        EXPECT_FALSE(t.G->CanRedo());
        EXPECT_EQ(t.G->Played(), played);
        EXPECT_EQ(t.G->HistoryLength(), c.Clicks.size());
        EXPECT_EQ(!t.G->GameRunning(), endedFirstTime);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, RedoAfterUndo, testing::ValuesIn(RedoCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Redo, ANewMoveForgetsWhatCouldBeRedone) {
    TestGame t({"ABC", "ABC", "DEF"});
    t.Click(1, 1);
    t.Click(2, 2);
    t.Undo();
    t.Undo();
    ASSERT_EQ(t.G->RedoCells().size(), 2u);
    // A refused click is no move: the redo list stays.
    t.Click(3, 1);
    EXPECT_EQ(t.G->RedoCells().size(), 2u);
    t.G->Redo();
    // The click at (1, 2) takes the same B pair that redo would have taken at (2, 2); it still
    // counts as a new move and empties the list.
    t.Click(1, 2);
    EXPECT_FALSE(t.G->CanRedo());
    const BoardState state = StateOf(t.B());
    // With nothing to redo, the message is the one step and the board stays.
    EXPECT_EQ(Transcript(t.G->Redo().Steps), Lines{"msg 701"});
    EXPECT_EQ(StateOf(t.B()), state);
}

TEST(Redo, NotOfferedInAutoDropGames) {
    GameSettings settings;
    settings.AutoDrop = true;
    TestGame t({"AB", "AB"}, settings);
    t.Click(1, 1);
    t.Undo();
    const BoardState state = StateOf(t.B());
    // AutoDrop rules redo out even right after an undo, with another message than an empty list
    // gives.
    EXPECT_FALSE(t.G->CanRedo());
    const Move refused = t.G->Redo();
    EXPECT_FALSE(refused.Changed());
    EXPECT_EQ(Transcript(refused.Steps), Lines{"msg 700"});
    EXPECT_EQ(StateOf(t.B()), state);
}

GameSettings PlainAutoDrop() {
    GameSettings settings;
    settings.Animations = false;
    settings.AutoDrop = true;
    return settings;
}

// The moves played are what a game read back replays: the same moves on the same board give the
// same board and score, whatever undo took out of them.
TEST(PlayedMoves, ReplayToTheSameGameAfterUndo) {
    const Rows board{"....", "AABC", "DDBC"};
    const ColourValue e = ColourOfLetter('E');
    struct Script {
        const char* Name;
        std::function<void(TestGame&)> Play;
    };
    const Script scripts[] = {
        {"throws around an undone move",
         [&](TestGame& t) {
             t.G->ThrowIn(4, StoneKind::Normal, e);
             t.Click(3, 1);
             t.G->ThrowIn(1, StoneKind::Bomb, ActionColour);
             t.Click(2, 3);
             t.G->ThrowIn(2, StoneKind::Normal, e);
             // Takes back the click on the B pair together with the throw into column 2 made after
             // it; the first two throws and the click on the D pair stay played.
             t.Undo();
         }},
        {"full restore keeps the first throws, not their points",
         [&](TestGame& t) {
             t.G->ThrowIn(4, StoneKind::Normal, e);
             t.Click(3, 1);
             t.G->ThrowIn(2, StoneKind::Normal, e);
             // The stone in column 4 stays but its 4 points go, so the list must carry the reset
             // too: replaying just the two throws would end at 8 points instead of 4.
             t.Undo(true);
             t.G->ThrowIn(3, StoneKind::Normal, e);
         }},
        {"two full restores",
         [&](TestGame& t) {
             t.G->ThrowIn(4, StoneKind::Normal, e);
             t.Click(3, 1);
             t.Undo(true);
             t.Click(3, 1);
             t.Undo(true);
         }},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.Name);
        TestGame played(board, PlainAutoDrop());
        script.Play(played);
        TestGame replayed(board, PlainAutoDrop());
        for (const PlayedMove& move : played.G->Played()) {
            EXPECT_TRUE(replayed.G->Replay(move));
        }
        EXPECT_EQ(StateOf(replayed.B()), StateOf(played.B()));
        // Replay must also record what it plays, or a replayed game could not itself be replayed.
        EXPECT_EQ(replayed.G->Played(), played.G->Played());
    }
}

TEST(PlayedMoves, ReplayRefusesWhatTheBoardDoesNot) {
    TestGame t({"AB", "CB"}, PlainAutoDrop());
    EXPECT_FALSE(t.G->Replay({PlayedMove::Kind::Click, 0}));                       // a lone stone
    EXPECT_FALSE(t.G->Replay({PlayedMove::Kind::Click, 99}));                      // off the board
    EXPECT_FALSE(t.G->Replay({PlayedMove::Kind::Throw, 1, StoneKind::Normal, 0})); // full
    EXPECT_FALSE(t.G->Replay({PlayedMove::Kind::ScoreReset, 0})); // nothing was restored
    // Cells count from 0 row by row, so 1 is the upper B. Coming after the refusals, this also
    // shows that they left the board as it was.
    EXPECT_TRUE(t.G->Replay({PlayedMove::Kind::Click, 1}));
    EXPECT_EQ(BoardRows(t.B()), (Rows{"A.", "C."}));
}

} // namespace
