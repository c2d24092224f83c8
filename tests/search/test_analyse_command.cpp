// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/analyse_command.h"
#include "support_core_replay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace tessalume {
namespace {

// Runs the analyse command inside the test process through RunCommandLine, with string streams in
// place of the console. Boards reach it as temporary files, and the printed line is read back with
// regular expressions and replayed in the core's game. The remaining tests check the help text,
// the status and the messages for bad boards and arguments. An empty status means the arguments
// were not for the command and the game should start.
struct Output {
    std::optional<int> Status;
    std::string Out;
    std::string Err;
};

Output RunWith(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = RunCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

// Owns a temporary file for as long as the object lives. The object's address is part of the name,
// so two that are alive together in one process do not share a file.
class BoardFile {
public:
    explicit BoardFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("tessalume_board_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the path is used.
        std::ofstream(path_) << text;
    }
    ~BoardFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The line and result the command printed, read back from its text.
SearchResult PrintedResult(const std::string& text) {
    SearchResult result;
    // The groups follow the order of LineMove's fields: "3. column 2, row 5: 4 stones, 12 points"
    // gives {2, 5, 4, 12}. The move number is matched but not kept, as the order of the lines
    // already gives it.
    const std::regex move(R"(^\d+\. column (\d+), row (\d+): (\d+) stones?, (\d+) points$)");
    const std::regex total(R"(^Result: (\d+) points, (\d+) stones left$)");
    std::istringstream lines(text);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, move)) {
            result.Line.push_back({std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                                   std::stoll(match[4])});
        } else if (std::regex_match(line, match, total)) {
            result.Points = std::stoll(match[1]);
            result.StonesLeft = std::stoi(match[2]);
        }
        // Keeps an earlier hit, which the lines after it would otherwise reset.
        result.Proven = result.Proven || line == "Best possible: yes, proven";
    }
    return result;
}

TEST(AnalyseCommand, OtherArgumentsStartTheGame) {
    EXPECT_FALSE(RunWith({}).Status.has_value());
    EXPECT_FALSE(RunWith({"-platform", "offscreen"}).Status.has_value());
}

TEST(AnalyseCommand, HelpShowsTheBoardFormat) {
    const Output output = RunWith({"--help"});
    // Comparing the optional with 0 also fails when no status was returned.
    EXPECT_EQ(output.Status, 0);
    for (const char* part : {"--analyse FILE", "--mode high|low", "--seconds S", "--seed N",
                             "A to O", "a bomb", "a rock", "top row first"}) {
        EXPECT_NE(output.Out.find(part), std::string::npos) << part;
    }
}

TEST(AnalyseCommand, PrintsALineTheCoreReplaysToThePrintedResult) {
    // A fixed seed gives the same 30 cells on each run. The board is small because the search has
    // to prove its result within the 20 seconds allowed below.
    const std::vector<std::string> rows = RandomRows(6, 5, 3, 8, 21);
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    const BoardFile file(text);
    for (const char* mode : {"high", "low"}) {
        const Output output = RunWith(
            {"--analyse", file.Path(), "--mode", mode, "--seconds", "20", "--threads", "2"});
        // Ends the test here on failure, as there would be no result to read back.
        ASSERT_EQ(output.Status, 0) << output.Err;
        const SearchResult printed = PrintedResult(output.Out);
        EXPECT_FALSE(printed.Line.empty()) << output.Out;
        EXPECT_TRUE(printed.Proven) << output.Out;
        // The replay shows that the line can be played and adds up, not that it is the best one.
        EXPECT_EQ(ReplayDifference(rows, printed), "") << output.Out;
        EXPECT_NE(output.Out.find("Positions searched: "), std::string::npos);
    }
}

TEST(AnalyseCommand, AMalformedBoardGivesStatusTwoWithLineAndColumn) {
    const BoardFile file("AB\nA?\n");
    const Output output = RunWith({"--analyse", file.Path()});
    EXPECT_EQ(output.Status, 2);
    // The '?' is the second character of the second row, both counted from 1, hence 2:2 after the
    // path.
    EXPECT_NE(output.Err.find(file.Path() + ":2:2: "), std::string::npos) << output.Err;
    EXPECT_TRUE(output.Out.empty());
}

// Name becomes the end of the test's name, so it may hold only characters GoogleTest allows there.
// An argument "FILE" stands for a board file that exists only while the test runs.
struct BadArguments {
    const char* Name;
    std::vector<std::string> Args;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
void PrintTo(const BadArguments& row, std::ostream* os) {
    *os << row.Name;
}

class BadCommandLines : public testing::TestWithParam<BadArguments> {};

TEST_P(BadCommandLines, GiveStatusTwoAndSayWhy) {
    // The board itself is well formed, so the failure has to come from the arguments.
    const BoardFile file("AA\n");
    std::vector<std::string> args = GetParam().Args;
    for (std::string& arg : args) {
        if (arg == "FILE") {
            arg = file.Path();
        }
    }
    const Output output = RunWith(args);
    EXPECT_EQ(output.Status, 2);
    EXPECT_NE(output.Err.find("tessalume: "), std::string::npos) << output.Err;
}

// "1x" begins with a valid number, so it catches a parser that stops at the first bad character.
// NoFile and ValueMissing both end right after an option that needs a value.
INSTANTIATE_TEST_SUITE_P(
    AnalyseCommand, BadCommandLines,
    testing::Values(BadArguments{"NoFile", {"--analyse"}},
                    BadArguments{"MissingFile", {"--analyse", "/nonexistent/board.txt"}},
                    BadArguments{"UnknownMode", {"--analyse", "FILE", "--mode", "middle"}},
                    BadArguments{"NegativeSeconds", {"--analyse", "FILE", "--seconds", "-1"}},
                    BadArguments{"SecondsNotANumber", {"--analyse", "FILE", "--seconds", "1x"}},
                    BadArguments{"SeedNotANumber", {"--analyse", "FILE", "--seed", "x"}},
                    BadArguments{"NoThreads", {"--analyse", "FILE", "--threads", "0"}},
                    BadArguments{"UnknownOption", {"--analyse", "FILE", "--fast"}},
                    BadArguments{"ValueMissing", {"--analyse", "FILE", "--seed"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tessalume
