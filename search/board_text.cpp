// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/board_text.h"

#include <string>
#include <vector>

namespace tessalume {

namespace {

// Turns the text form of a board into a SearchBoard and back. ParseBoardText first gathers the
// rows with their line numbers, then checks the size, the letters and row lengths, and last that
// nothing floats, stopping at the first failure with its line and column. CodeOf and LetterOf are
// inverse to each other and share this string, whose order must match the cell codes counted up
// from Bomb.
constexpr std::string_view Specials = "XRVWS";

std::optional<CellCode> CodeOf(char letter) {
    if (letter == '.') {
        return cell_code::Empty;
    }
    // A becomes 1, B becomes 2. Colours are tried before the specials, so a MaxColour of 18 or
    // more would take R away from the rocket.
    if (letter >= 'A' && letter < 'A' + cell_code::MaxColour) {
        return static_cast<CellCode>(letter - 'A' + 1);
    }
    // The place in the string is the distance from Bomb: V, at 2, becomes Bomb + 2.
    const std::size_t special = Specials.find(letter);
    if (special != std::string_view::npos) {
        return static_cast<CellCode>(cell_code::Bomb + special);
    }
    return std::nullopt;
}

char LetterOf(CellCode code) {
    if (code == cell_code::Empty) {
        return '.';
    }
    if (IsColour(code)) {
        return static_cast<char>('A' + code - 1);
    }
    // The index is not checked, so the code must lie between Bomb and Bomb + 4.
    return Specials[static_cast<std::size_t>(code - cell_code::Bomb)];
}

// Line counts from 1 and includes skipped lines. Text is a view into the parsed text, which must
// outlive the row.
struct Row {
    int Line = 0;
    std::string_view Text;
};

ParsedBoard Failed(int line, int column, std::string message) {
    return {std::nullopt, {line, column, std::move(message)}};
}

} // namespace

ParsedBoard ParseBoardText(std::string_view text) {
    std::vector<Row> rows;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Only the end is trimmed, so a leading blank later fails as a cell.
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        rows.push_back({lineNumber, line});
    }
    if (rows.empty()) {
        return Failed(1, 1, "the file holds no row of the board");
    }
    // Index MaxSearchRows is the first row too many, and the error points there.
    if (rows.size() > static_cast<std::size_t>(MaxSearchRows)) {
        return Failed(rows[static_cast<std::size_t>(MaxSearchRows)].Line, 1,
                      "the board has more than " + std::to_string(MaxSearchRows) + " rows");
    }
    const std::size_t columns = rows.front().Text.size();
    // Multiplied as long long and tested before the cells are allocated.
    if (static_cast<long long>(columns) * static_cast<long long>(rows.size()) > MaxBoardTextCells) {
        return Failed(rows.front().Line, 1,
                      "the board has more than " + std::to_string(MaxBoardTextCells) + " cells");
    }
    const int rowCount = static_cast<int>(rows.size());
    // With 3 rows, the top cell of the second column goes to 1 * 3 + 2 = 5.
    std::vector<CellCode> cells(columns * rows.size(), cell_code::Empty);
    for (int r = 0; r < rowCount; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < row.Text.size(); ++c) {
            const std::optional<CellCode> code = CodeOf(row.Text[c]);
            const int column = static_cast<int>(c) + 1;
            if (!code) {
                return Failed(row.Line, column,
                              std::string("'") + row.Text[c] + "' is no cell of a board");
            }
            if (c >= columns) {
                return Failed(row.Line, column,
                              "the row is longer than the first row (" + std::to_string(columns) +
                                  " cells)");
            }
            // Column by column, bottom first.
            cells[c * rows.size() + static_cast<std::size_t>(rowCount - 1 - r)] = *code;
        }
        if (row.Text.size() < columns) {
            return Failed(row.Line, static_cast<int>(row.Text.size()) + 1,
                          "the row is shorter than the first row (" + std::to_string(columns) +
                              " cells)");
        }
    }
    // Runs after the length checks, since it indexes both rows by the same column. Comparing
    // neighbours is enough: a gap under a stone has some stone directly above its topmost empty
    // cell.
    for (int r = 0; r + 1 < rowCount; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            if (rows[static_cast<std::size_t>(r)].Text[c] != '.' &&
                rows[static_cast<std::size_t>(r) + 1].Text[c] == '.') {
                return Failed(rows[static_cast<std::size_t>(r)].Line, static_cast<int>(c) + 1,
                              "the stone stands above an empty cell");
            }
        }
    }
    return {SearchBoard(static_cast<int>(columns), rowCount, std::move(cells)), {}};
}

// Row 0 is the bottom, so counting down writes the top row first, as ParseBoardText expects.
std::string BoardText(const SearchBoard& board) {
    std::string text;
    for (int r = board.Rows() - 1; r >= 0; --r) {
        for (int c = 0; c < board.Columns(); ++c) {
            text += LetterOf(board.At(c, r));
        }
        text += '\n';
    }
    return text;
}

} // namespace tessalume
