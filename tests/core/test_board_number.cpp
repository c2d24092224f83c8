// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board_number.h"
#include "core/game.h"
#include "core/random_source.h"
#include "core/support_boards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

using Rows = std::vector<std::string>;

// The palette's colours are the letters of BoardRows: colour 0 is 'A', colour 1 'B', ...
GameSettings LetterPalette(int colours, bool actions) {
    GameSettings settings;
    settings.ColourCount = static_cast<std::uint8_t>(colours);
    for (std::size_t i = 0; i < settings.StoneColours.size(); ++i) {
        // BoardRows can then show a drawn colour index directly as its letter, which is what makes
        // the recorded rows below readable.
        settings.StoneColours[i] = ColourOfLetter(static_cast<char>('A' + i));
    }
    settings.Actions = actions;
    // The recorded board with special stones depends on this value: another frequency changes
    // which stones are special and how many draws follow. With actions off it has no effect.
    settings.ActionFrequency = 4;
    return settings;
}

Rows BoardOfNumber(BoardNumber number, const GameSettings& settings, int columns, int rows) {
    // A fresh source for each call, so the rows depend on the number, the settings and the size
    // alone.
    NumberedRandom random(number);
    const Game game(settings, columns, rows, random);
    return BoardRows(game.GetBoard());
}

struct NumberedBoard {
    const char* Name;
    BoardNumber Number;
    int Colours;
    bool Actions;
    Rows Expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the name of the row in a failure
// instead of its raw bytes.
void PrintTo(const NumberedBoard& board, std::ostream* os) {
    *os << board.Name;
}

// Recorded once from our generator. A board of a number must never change: a player's number
// from an older build, or from another machine, has to give the board it gave there.
const NumberedBoard NumberedBoards[] = {
    {"first number, five colours",
     1,
     5,
     false,
     {"BCAEADBB", "CEEAEDEA", "EABECBED", "ADAADDBB", "DCBDACCE"}},
    {"last number, five colours",
     LastBoardNumber,
     5,
     false,
     {"CBEEECAA", "BDBDEECE", "EECBEDDA", "DACBAAAA", "DBCBEEAB"}},
    {"two colours",
     20260101,
     2,
     false,
     {"ABBABABB", "BAABBBAB", "ABBABBBB", "BBABBBAA", "AAABBBAB"}},
    {"fifteen colours",
     777,
     15,
     false,
     {"IGDBFBHH", "IADEOEDO", "LJFHHLFC", "EHECGMCI", "HDIFDKNL"}},
    {"special stones", 4242, 3, true, {">B*BAAB*", "B*CA*#AB", "CCAABBA*", "CBAA**AC", "BABCACCB"}},
};

class BoardOfANumber : public testing::TestWithParam<NumberedBoard> {};

TEST_P(BoardOfANumber, IsTheRecordedBoard) {
    const NumberedBoard& row = GetParam();
    // The recorded rows are 8 letters wide and 5 high; the size has to match them, since the cells
    // are filled from one sequence of draws.
    EXPECT_EQ(BoardOfNumber(row.Number, LetterPalette(row.Colours, row.Actions), 8, 5),
              row.Expected);
}

// The names contain spaces and commas, which a test name may not, so TestNameOf turns them into
// underscores.
INSTANTIATE_TEST_SUITE_P(Fixed, BoardOfANumber, testing::ValuesIn(NumberedBoards),
                         [](const auto& info) { return TestNameOf(info.param.Name); });

TEST(BoardNumber, SameNumberGivesTheSameBoardWhateverWasDrawnBefore) {
    const GameSettings settings = LetterPalette(5, true);
    NumberedRandom random(123456);
    // The window draws its texture tile from the same source before the board.
    random.Uniform(7);
    random.Uniform(3);
    const Game first(settings, 12, 9, random);
    random.Uniform(100);
    const Game second(settings, 12, 9, random);
    EXPECT_EQ(BoardRows(first.GetBoard()), BoardRows(second.GetBoard()));
    EXPECT_EQ(first.Number(), BoardNumber{123456});
    // The next number gives another board, so the equality above does not come from a number that
    // is ignored.
    EXPECT_NE(BoardRows(first.GetBoard()), BoardOfNumber(123457, settings, 12, 9));
}

TEST(BoardNumber, TheClockPicksANewNumberInRangeForEveryBoard) {
    const GameSettings settings = LetterPalette(5, false);
    // Without a number of its own the source picks one for each game, and the game reports it
    // through Number().
    NumberedRandom random;
    const Game first(settings, 10, 10, random);
    const Game second(settings, 10, 10, random);
    // An assertion and not an expectation, because reading an empty optional below would be
    // undefined.
    ASSERT_TRUE(first.Number().has_value());
    ASSERT_TRUE(second.Number().has_value());
    EXPECT_TRUE(IsBoardNumber(*first.Number()));
    EXPECT_TRUE(IsBoardNumber(*second.Number()));
    // Each board is the board of its number.
    EXPECT_EQ(BoardRows(first.GetBoard()), BoardOfNumber(*first.Number(), settings, 10, 10));
    EXPECT_EQ(BoardRows(second.GetBoard()), BoardOfNumber(*second.Number(), settings, 10, 10));
}

TEST(BoardNumber, BoardsLaidOutByHandHaveNone) {
    const Game game(GameSettings{}, MakeBoard({"AB"}));
    // Such a board was not drawn from a sequence, so there is no number that would bring it back.
    EXPECT_FALSE(game.Number().has_value());
}

TEST(BoardStream, DrawsStayBelowTheirBound) {
    BoardStream stream(99);
    // The bounds run from 1, where 0 is the one answer allowed, to the largest 32-bit value. The u
    // suffixes give the braced list a single element type, which the loop needs.
    for (const std::uint32_t n : {1u, 2u, 3u, 15u, 1000u, LastBoardNumber, 0xFFFFFFFFu}) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_LT(stream.Below(n), n) << n;
        }
    }
}

// Every result of a small bound turns up about equally often.
TEST(BoardStream, SmallBoundsAreEven) {
    BoardStream stream(7);
    std::vector<int> seen(6, 0);
    constexpr int Draws = 60000;
    for (int i = 0; i < Draws; ++i) {
        ++seen[stream.Below(6)];
    }
    for (int count : seen) {
        // 60000 draws over 6 results make 10000 each, and 1000 either way is accepted. The stream
        // starts from a fixed 7, so the counts are the same on every run.
        EXPECT_NEAR(count, Draws / 6, Draws / 60);
    }
}

struct TypedNumber {
    const char* Text;
    std::optional<BoardNumber> Expected;
};

TEST(ParseBoardNumber, TakesTheRangeAndRefusesTheRest) {
    // Blanks around the digits are allowed, blanks between them and signs are not. 2147483648 is
    // one past the range. "0002147483647" is refused although its value is in range. The twenty
    // nines exceed even 64 bits and must not wrap round to a valid number.
    const TypedNumber rows[] = {
        {"1", 1},
        {"  42 ", 42},
        {"2147483647", LastBoardNumber},
        {"0002147483647", std::nullopt},
        {"2147483648", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const TypedNumber& row : rows) {
        // The quotes make the empty and the blank texts visible in a failure message.
        EXPECT_EQ(ParseBoardNumber(row.Text), row.Expected) << '"' << row.Text << '"';
    }
}

} // namespace
