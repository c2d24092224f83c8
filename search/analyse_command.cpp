// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/analyse_command.h"

#include "search/board_text.h"
#include "search/search.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tessalume {

namespace {

// Carries out an analysis from the command line and hands back an exit status. RunCommandLine
// looks at the first argument to decide whether the command is its own. ReadRequest then turns the
// arguments into a Request, ParseBoardText makes a board of the file's bytes, Search works on that
// board and PrintResult writes the outcome to out. A failure before the search ends the run with a
// message on err and BadInput.
constexpr int BadInput = 2;

// Two defaults named here are set in code and have to change along with the text: high in Request,
// 10 seconds in ReadRequest.
constexpr const char* Usage =
    "Usage: tessalume [--board N]\n"
    "       tessalume --analyse FILE [--mode high|low] [--seconds S] [--seed N] [--threads N]\n"
    "\n"
    "Without options the game starts; with --board N it starts with the board of number N\n"
    "(1 to 2147483647). With --analyse it searches the board in FILE for the\n"
    "best line and prints it, one move a line (the column and row clicked, counted from 1 at\n"
    "the bottom left of the field as it stands before the move, the stones it takes and its\n"
    "points), then the result, whether it is proven the best possible, and the positions\n"
    "searched.\n"
    "\n"
    "  --mode high   count points: (n - 2)^2 + n for a group of n stones (the default)\n"
    "  --mode low    count the stones left, the fewer the better; between equal counts the\n"
    "                more points\n"
    "  --seconds S   search for at most S seconds (default 10)\n"
    "  --seed N      the seed of the search: another seed tries lines of equal promise in\n"
    "                another order (default 1)\n"
    "  --threads N   use at most N threads (default: every core)\n"
    "\n"
    "The board file holds the rows of the field, top row first, one letter a cell:\n"
    "  A to O   a stone of that colour, in the order of the colour table\n"
    "  .        an empty cell\n"
    "  X        a bomb\n"
    "  R V W    a rocket to the right, down, to the left\n"
    "  S        a rock\n"
    "Every row has the same number of cells; no stone stands above an empty cell; a board has\n"
    "at most 64 rows. Empty lines and lines beginning with # are skipped.\n";

// A field that no option sets keeps its default. An empty File stands for no board named, which
// ReadRequest refuses before it returns.
struct Request {
    std::string File;
    Aim Mode = Aim::HighScore;
    SearchLimits Limits;
};

// True only when the whole text is one number that fits T: "12x" stops at the x, so ptr falls
// short of end, and an empty or overflowing text sets ec. "12x" still leaves 12 in value, so
// callers must drop it on false.
template <typename T> bool ReadNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

// The request, or a message saying what is wrong with the arguments.
std::optional<Request> ReadRequest(const std::vector<std::string>& args, std::string& error) {
    Request request;
    request.Limits.Seconds = 10;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // An option in the last place has no value after it. The message tells an incomplete
        // option from an unknown one: "--analyse b.txt --help" ends in "unknown option --help".
        if (i + 1 >= args.size()) {
            error = option == "--analyse" || option == "--mode" || option == "--seconds" ||
                            option == "--seed" || option == "--threads"
                        ? option + " needs a value"
                        : "unknown option " + option;
            return std::nullopt;
        }
        // This step moves onto the value and the loop's own past it, so arguments are read in
        // pairs: in "--analyse b.txt --seed 7" the options stand at i = 0 and i = 2. An option
        // given twice keeps its last value.
        const std::string& value = args[++i];
        if (option == "--analyse") {
            request.File = value;
        } else if (option == "--mode") {
            if (value != "high" && value != "low") {
                error = "--mode is high or low, not " + value;
                return std::nullopt;
            }
            request.Mode = value == "high" ? Aim::HighScore : Aim::LowScore;
        } else if (option == "--seconds") {
            double seconds = 0;
            // from_chars also reads "inf" and "nan" as doubles, and a NaN would pass the test for
            // less than 0, hence isfinite. Zero is accepted.
            if (!ReadNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) {
                error = "--seconds takes a number of seconds, not " + value;
                return std::nullopt;
            }
            request.Limits.Seconds = seconds;
        } else if (option == "--seed") {
            if (!ReadNumber(value, request.Limits.Seed)) {
                error = "--seed takes a whole number, not " + value;
                return std::nullopt;
            }
        } else if (option == "--threads") {
            if (!ReadNumber(value, request.Limits.Threads) || request.Limits.Threads < 1) {
                error = "--threads takes a number from 1, not " + value;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    // Reached with an empty File when the value after --analyse is an empty string.
    if (request.File.empty()) {
        error = "--analyse needs a board file";
        return std::nullopt;
    }
    return request;
}

void PrintResult(const SearchBoard& board, Aim aim, const SearchResult& result, std::ostream& out) {
    out << "Board: " << board.Columns() << " x " << board.Rows() << ", " << board.StonesLeft()
        << " stones, " << (aim == Aim::HighScore ? "High-Score" : "Low-Score") << "\n";
    out << "Best line found:\n";
    int number = 0;
    for (const LineMove& move : result.Line) {
        out << ++number << ". column " << move.Column << ", row " << move.Row << ": " << move.Stones
            << (move.Stones == 1 ? " stone, " : " stones, ") << move.Points << " points\n";
    }
    if (result.Line.empty()) {
        out << "(no move)\n";
    }
    // Kept apart from the proof below: this line speaks of the printed moves ending early, Proven
    // of whether a better result is ruled out.
    if (!result.Finished) {
        out << "(the search was stopped before the end of this line)\n";
    }
    out << "Result: " << result.Points << " points, " << result.StonesLeft << " stones left\n";
    out << "Best possible: " << (result.Proven ? "yes, proven" : "not proven") << "\n";
    out << "Positions searched: " << result.Positions << "\n";
}

} // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err) {
    if (args.empty()) {
        return std::nullopt;
    }
    // Help is recognised only as the first argument, and its text goes to out because it was asked
    // for; after a bad command line the same text goes to err.
    if (args.front() == "--help" || args.front() == "-h") {
        out << Usage;
        return 0;
    }
    // Anything else, such as --board N, is left to the caller by returning nothing rather than an
    // error.
    if (args.front() != "--analyse") {
        return std::nullopt;
    }
    std::string error;
    const std::optional<Request> request = ReadRequest(args, error);
    if (!request) {
        err << "tessalume: " << error << "\n" << Usage;
        return BadInput;
    }
    // Binary keeps the bytes as they are; ParseBoardText strips the carriage returns itself.
    std::ifstream file(request->File, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Tests the file stream, which fails when the file cannot be opened. An empty file sets the
    // failure on text instead, so it passes here and ParseBoardText reports it at 1:1.
    if (!file) {
        err << "tessalume: cannot read " << request->File << "\n";
        return BadInput;
    }
    const ParsedBoard parsed = ParseBoardText(text.str());
    if (!parsed.Board) {
        err << request->File << ":" << parsed.Error.Line << ":" << parsed.Error.Column << ": "
            << parsed.Error.Message << "\n";
        return BadInput;
    }
    Search search;
    // The status is 0 whether or not the result is proven or the search ran to its end; only the
    // printed lines tell these apart.
    const SearchResult result = search.Run(*parsed.Board, request->Mode, request->Limits);
    PrintResult(*parsed.Board, request->Mode, result, out);
    return 0;
}

} // namespace tessalume
