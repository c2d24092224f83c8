#include "game_window/field_overlay.h"

#include "core/board.h"

namespace tessalume {

QRegion FieldOverlay::Area() const {
    // Pair by pair: adding thousands of rectangles one at a time to one region takes quadratic
    // time.
    std::vector<QRegion> parts(Covered.begin(), Covered.end());
    for (std::size_t step = 1; step < parts.size(); step *= 2) {
        for (std::size_t i = 0; i + step < parts.size(); i += 2 * step) {
            parts[i] |= parts[i + step];
        }
    }
    return parts.empty() ? QRegion() : parts.front();
}

namespace {

// Which cells of the grid belong to the set; nothing outside the grid does.
class Membership {
public:
    Membership(const Board& board, const std::vector<std::int32_t>& cells)
        : columns_(board.ColumnCount), rows_(board.RowCount),
          in_(static_cast<std::size_t>(board.TotalStones), false) {
        for (const std::int32_t cell : cells) {
            if (board.Contains(cell)) {
                in_[static_cast<std::size_t>(cell)] = true;
            }
        }
    }
    bool operator()(int row, int column) const {
        return row >= 1 && row <= rows_ && column >= 1 && column <= columns_ &&
               in_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
    }

private:
    int columns_;
    int rows_;
    std::vector<bool> in_;
};

// One side of the cells (above, below, left or right), walked line by line of the grid: rows for
// the upper and lower sides, columns for the left and right ones. In a line, a run of cells of
// the set whose neighbours on that side are not in the set makes one edge.
struct Side {
    bool Horizontal; // the edge runs along a row
    int Step;        // -1: the side towards the first row or column, +1: towards the last
};

void AddEdges(const Board& board, const Membership& in, Side side, FieldOverlay& overlay) {
    const int lines = side.Horizontal ? board.RowCount : board.ColumnCount;
    const int length = side.Horizontal ? board.ColumnCount : board.RowCount;
    const int along = side.Horizontal ? board.StoneWidth : board.StoneHeight;
    const int across = side.Horizontal ? board.StoneHeight : board.StoneWidth;
    // Cell j of line i, and its neighbour on the side.
    const auto member = [&](int i, int j) { return side.Horizontal ? in(i, j) : in(j, i); };
    const auto edge = [&](int i, int j) { return member(i, j) && !member(i + side.Step, j); };
    const auto place = [&](int acrossAt, int alongFrom, int alongTo) {
        return side.Horizontal ? QRect(QPoint(alongFrom, acrossAt), QPoint(alongTo, acrossAt))
                               : QRect(QPoint(acrossAt, alongFrom), QPoint(acrossAt, alongTo));
    };
    for (int i = 1; i <= lines; ++i) {
        // The grid line the edge lies on, and the pixel line just inside the cells.
        const int at = (side.Step < 0 ? i - 1 : i) * across;
        const int inside = at - side.Step;
        for (int j = 1; j <= length; ++j) {
            if (!edge(i, j)) {
                continue;
            }
            const int first = j;
            while (j < length && edge(i, j + 1)) {
                ++j;
            }
            const int from = (first - 1) * along;
            const int to = j * along;
            const QRect light = place(at, from, to);
            // Where the set goes on past the end of the edge (a corner turning inwards), the inner
            // line reaches one pixel further, so that it turns the corner without a gap.
            const QRect dark = place(inside, from - (member(i, first - 1) ? 1 : 0),
                                     to + (member(i, j + 1) ? 1 : 0));
            overlay.Light.push_back(light);
            overlay.Dark.push_back(dark);
            overlay.Covered.push_back(light | dark);
        }
    }
}

// A one-pixel frame along the inside of rect.
void AddRing(const QRect& rect, std::vector<QRect>& rects) {
    if (rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    rects.push_back(QRect(rect.left(), rect.top(), rect.width(), 1));
    rects.push_back(QRect(rect.left(), rect.bottom(), rect.width(), 1));
    rects.push_back(QRect(rect.left(), rect.top(), 1, rect.height()));
    rects.push_back(QRect(rect.right(), rect.top(), 1, rect.height()));
}

} // namespace

void AddGroupOutline(const Board& board, const std::vector<std::int32_t>& cells,
                     FieldOverlay& overlay) {
    if (cells.empty()) {
        return;
    }
    const Membership in(board, cells);
    for (const Side side : {Side{true, -1}, Side{true, +1}, Side{false, -1}, Side{false, +1}}) {
        AddEdges(board, in, side, overlay);
    }
}

void AddCellFrame(const Board& board, int cell, FieldOverlay& overlay) {
    if (!board.Contains(cell)) {
        return;
    }
    const CellPos pos = board.CellOfIndex(cell);
    // The cell with the grid lines on all four sides.
    const QRect whole((pos.Column - 1) * board.StoneWidth, (pos.Row - 1) * board.StoneHeight,
                      board.StoneWidth + 1, board.StoneHeight + 1);
    AddRing(whole.adjusted(1, 1, -1, -1), overlay.Dark);
    AddRing(whole.adjusted(2, 2, -2, -2), overlay.Light);
    AddRing(whole.adjusted(3, 3, -3, -3), overlay.Dark);
    overlay.Covered.push_back(whole.adjusted(1, 1, -1, -1));
}

} // namespace tessalume
