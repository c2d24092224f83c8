// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_overlay.h"

#include "windows/game/field_geometry.h"

#include <algorithm>
#include <utility>

namespace tessalume {

QRegion FieldOverlay::Area() const {
    // Built at once in the form a region keeps: bands of rows, each a sorted list of rectangles of
    // the band's height that neither overlap nor touch, and no band like the one right above it.
    // Joining thousands of rectangles by unions costs many times more.
    std::vector<int> edges;
    edges.reserve(2 * Covered.size());
    for (const QRect& rect : Covered) {
        edges.push_back(rect.top());
        edges.push_back(rect.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<const QRect*> byTop;
    byTop.reserve(Covered.size());
    for (const QRect& rect : Covered) {
        byTop.push_back(&rect);
    }
    std::sort(byTop.begin(), byTop.end(),
              [](const QRect* a, const QRect* b) { return a->top() < b->top(); });

    std::vector<QRect> bands;
    std::vector<const QRect*> active;
    std::vector<std::pair<int, int>> spans;
    std::vector<std::pair<int, int>> above;
    std::size_t aboveFirst = 0;
    int aboveBottom = 0;
    std::size_t next = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e];
        const int bottom = edges[e + 1] - 1;
        while (next < byTop.size() && byTop[next]->top() <= top) {
            active.push_back(byTop[next++]);
        }
        std::erase_if(active, [top](const QRect* rect) { return rect->bottom() < top; });
        spans.clear();
        for (const QRect* rect : active) {
            spans.emplace_back(rect->left(), rect->right());
        }
        std::sort(spans.begin(), spans.end());
        std::size_t kept = 0;
        for (const auto& span : spans) {
            if (kept > 0 && span.first <= spans[kept - 1].second + 1) {
                spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
            } else {
                spans[kept++] = span;
            }
        }
        spans.resize(kept);
        if (spans.empty()) {
            above.clear();
            continue;
        }
        if (spans == above && aboveBottom + 1 == top) {
            for (std::size_t i = aboveFirst; i < bands.size(); ++i) {
                bands[i].setBottom(bottom);
            }
        } else {
            aboveFirst = bands.size();
            for (const auto& [left, right] : spans) {
                bands.emplace_back(QPoint(left, top), QPoint(right, bottom));
            }
            above = spans;
        }
        aboveBottom = bottom;
    }
    QRegion area;
    area.setRects(bands.data(), static_cast<int>(bands.size()));
    return area;
}

namespace {

// Which cells of the grid belong to the set; nothing outside the grid does.
class Membership {
public:
    Membership(const FieldGeometry& field, const std::vector<std::int32_t>& cells)
        : columns_(field.Columns), rows_(field.Rows),
          in_(static_cast<std::size_t>(field.Columns * field.Rows), false) {
        for (const std::int32_t cell : cells) {
            if (cell >= 0 && cell < field.Columns * field.Rows) {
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

void AddEdges(const FieldGeometry& field, const Membership& in, Side side, FieldOverlay& overlay) {
    const int lines = side.Horizontal ? field.Rows : field.Columns;
    const int length = side.Horizontal ? field.Columns : field.Rows;
    const int along = side.Horizontal ? field.StoneWidth : field.StoneHeight;
    const int across = side.Horizontal ? field.StoneHeight : field.StoneWidth;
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

void AddGroupOutline(const FieldGeometry& field, const std::vector<std::int32_t>& cells,
                     FieldOverlay& overlay) {
    if (cells.empty()) {
        return;
    }
    const Membership in(field, cells);
    for (const Side side : {Side{true, -1}, Side{true, +1}, Side{false, -1}, Side{false, +1}}) {
        AddEdges(field, in, side, overlay);
    }
}

void AddCellFrame(const FieldGeometry& field, int cell, FieldOverlay& overlay) {
    if (cell < 0 || cell >= field.Columns * field.Rows) {
        return;
    }
    // The cell with the grid lines on all four sides.
    const QRect whole(field.CellLeft(cell), field.CellTop(cell), field.StoneWidth + 1,
                      field.StoneHeight + 1);
    AddRing(whole.adjusted(1, 1, -1, -1), overlay.Dark);
    AddRing(whole.adjusted(2, 2, -2, -2), overlay.Light);
    AddRing(whole.adjusted(3, 3, -3, -3), overlay.Dark);
    overlay.Covered.push_back(whole.adjusted(1, 1, -1, -1));
}

} // namespace tessalume
