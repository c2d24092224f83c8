// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/board_text.h"

#include <gtest/gtest.h>

namespace tessalume {
namespace {

// Checks that board text is read into a SearchBoard, written back as the same rows, and refused
// with a place when it is malformed. The malformed texts sit in a table that drives one
// parameterised test: a failed parse must give no board, a message, and a line and column counted
// from 1. The other tests parse good texts and try the limits on height and on empty columns.
struct Malformed {
    const char* Name;
    const char* Text;
    int Line;
    int Column;
};

void PrintTo(const Malformed& row, std::ostream* os) {
    *os << row.Name;
}

class MalformedBoards : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedBoards, NameTheLineAndColumn) {
    const ParsedBoard parsed = ParseBoardText(GetParam().Text);
    EXPECT_FALSE(parsed.Board.has_value());
    EXPECT_EQ(parsed.Error.Line, GetParam().Line);
    EXPECT_EQ(parsed.Error.Column, GetParam().Column);
    EXPECT_FALSE(parsed.Error.Message.empty());
}

const Malformed MalformedRows[] = {
    {"Empty", "", 1, 1},
    {"OnlyComments", "# a board\n\n", 1, 1},
    {"UnknownLetter", "AB\nAP\n", 2, 2},
    {"LowerCase", "Ab\n", 1, 2},
    {"SpaceInside", "A B\n", 1, 2},
    {"RowTooLong", "AB\nABA\n", 2, 3},
    {"RowTooShort", "ABC\nAB\nABC\n", 2, 3},
    {"StoneAboveAGap", "A.\n.B\nAB\n", 1, 1},
    {"CommentLinesStillCount", "# first\nAB\n\nB?\n", 4, 2},
    {"FloatingOverAGapInTheMiddle", "AA\nB.\nBA\n", 1, 2},
};

INSTANTIATE_TEST_SUITE_P(BoardText, MalformedBoards, testing::ValuesIn(MalformedRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BoardText, ReadsEveryLetterAndWritesTheSameRows) {
    const std::string rows = "AO.X.\nRVWSB\n";
    // The comment, the CRLF ends and the space after the first row have to vanish, since the board
    // is written back with plain newlines.
    const ParsedBoard parsed = ParseBoardText("# comment\r\n" + std::string("AO.X. \r\nRVWSB\n"));
    ASSERT_TRUE(parsed.Board.has_value());
    const SearchBoard& board = *parsed.Board;
    EXPECT_EQ(board.Columns(), 5);
    EXPECT_EQ(board.Rows(), 2);
    EXPECT_EQ(board.StonesLeft(), 8);
    // Row 0 is the bottom row.
    EXPECT_EQ(board.At(0, 0), cell_code::RocketRight);
    EXPECT_EQ(board.At(1, 0), cell_code::RocketDown);
    EXPECT_EQ(board.At(2, 0), cell_code::RocketLeft);
    EXPECT_EQ(board.At(3, 0), cell_code::Rock);
    // Colours count from A as 1, so B is 2 and the O checked below is 15.
    EXPECT_EQ(board.At(4, 0), 2);
    EXPECT_EQ(board.At(0, 1), 1);
    EXPECT_EQ(board.At(1, 1), 15);
    EXPECT_EQ(board.At(3, 1), cell_code::Bomb);
    EXPECT_EQ(BoardText(board), rows);
}

// A column of the search's board is one machine word.
TEST(BoardText, MoreRowsThanAColumnHoldsNameTheFirstRowTooMany) {
    std::string rows;
    for (int r = 0; r <= MaxSearchRows; ++r) {
        rows += "A\n";
    }
    const ParsedBoard tall = ParseBoardText("# tall\n" + rows);
    EXPECT_FALSE(tall.Board.has_value());
    EXPECT_EQ(tall.Error.Line, MaxSearchRows + 2);
    EXPECT_EQ(tall.Error.Column, 1);
    rows.resize(rows.size() - 2);
    const ParsedBoard tallest = ParseBoardText(rows);
    ASSERT_TRUE(tallest.Board.has_value());
    EXPECT_EQ(tallest.Board->Rows(), MaxSearchRows);
}

TEST(BoardText, AnEmptyColumnBetweenFilledOnesIsABoard) {
    const ParsedBoard parsed = ParseBoardText("A.A\nA.B\n");
    ASSERT_TRUE(parsed.Board.has_value());
    EXPECT_EQ(parsed.Board->StonesLeft(), 4);
}

} // namespace
} // namespace tessalume
