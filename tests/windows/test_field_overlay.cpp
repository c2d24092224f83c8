// SPDX-License-Identifier: GPL-3.0-or-later
// The outline of a group and the keyboard cursor's frame, pixel by pixel. The outline is checked
// against the group's shape itself: its light line is every pixel of the group's cells (grid lines
// included) that touches a pixel outside them, its dark line every other pixel of the cells that
// touches the light line.
#include "windows/game/field_geometry.h"
#include "windows/game/field_overlay.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

constexpr QRgb Ground = 0xFF808080;
constexpr QRgb Dark = 0xFF000000;
constexpr QRgb Light = 0xFFFFFFFF;

QImage Drawn(const FieldGeometry& field, const FieldOverlay& overlay) {
    QImage image(static_cast<int>(field.Width()), static_cast<int>(field.Height()),
                 QImage::Format_RGB32);
    image.fill(Ground);
    QPainter painter(&image);
    for (const QRect& rect : overlay.Dark) {
        painter.fillRect(rect, QColor::fromRgb(Dark));
    }
    for (const QRect& rect : overlay.Light) {
        painter.fillRect(rect, QColor::fromRgb(Light));
    }
    return image;
}

// The pixels of the cells with the grid lines around each.
std::vector<std::vector<bool>> CellPixels(const FieldGeometry& field,
                                          const std::vector<int>& cells) {
    std::vector<std::vector<bool>> in(static_cast<std::size_t>(field.Height()),
                                      std::vector<bool>(field.Width(), false));
    for (int cell : cells) {
        const int left = field.CellLeft(cell);
        const int top = field.CellTop(cell);
        for (int y = top; y <= top + field.StoneHeight; ++y) {
            for (int x = left; x <= left + field.StoneWidth; ++x) {
                in[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
            }
        }
    }
    return in;
}

// The outline as the shape asks for it.
QImage Expected(const FieldGeometry& field, const std::vector<int>& cells) {
    const auto in = CellPixels(field, cells);
    const auto width = static_cast<int>(field.Width());
    const auto height = static_cast<int>(field.Height());
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height &&
               in[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    const auto touches = [&](int x, int y, auto&& test) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx != 0 || dy != 0) && test(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto light = [&](int x, int y) {
        return inside(x, y) && touches(x, y, [&](int u, int v) { return !inside(u, v); });
    };
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QRgb colour = Ground;
            if (light(x, y)) {
                colour = Light;
            } else if (inside(x, y) && touches(x, y, light)) {
                colour = Dark;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

std::string FirstDifference(const QImage& drawn, const QImage& expected) {
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

struct ShapeCase {
    const char* Name;
    // The board as rows of '#' (a cell of the group) and '.' (any other cell).
    std::vector<std::string> Rows;
    int StoneWidth;
    int StoneHeight;
};

// The area repainted when the overlay comes or goes holds every pixel it draws, and is what its
// covering rectangles cover together.
bool CoversItsLines(const FieldOverlay& overlay) {
    const QRegion area = overlay.Area();
    QRegion covered;
    for (const QRect& rect : overlay.Covered) {
        covered |= rect;
    }
    if (!area.xored(covered).isEmpty()) {
        return false;
    }
    for (const std::vector<QRect>* rects : {&overlay.Dark, &overlay.Light}) {
        for (const QRect& rect : *rects) {
            if (area.intersected(rect) != QRegion(rect)) {
                return false;
            }
        }
    }
    return true;
}

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.Name;
}

FieldGeometry FieldOf(const ShapeCase& c, std::vector<int>& cells) {
    const FieldGeometry field{static_cast<int>(c.Rows[0].size()), static_cast<int>(c.Rows.size()),
                              c.StoneWidth, c.StoneHeight};
    for (std::size_t row = 0; row < c.Rows.size(); ++row) {
        for (std::size_t column = 0; column < c.Rows[row].size(); ++column) {
            if (c.Rows[row][column] == '#') {
                cells.push_back(static_cast<int>(row) * field.Columns + static_cast<int>(column));
            }
        }
    }
    return field;
}

class GroupOutline : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(GroupOutline, IsTheLightEdgeOfTheShapeWithADarkLineInside) {
    std::vector<int> cells;
    const FieldGeometry board = FieldOf(GetParam(), cells);
    FieldOverlay overlay;
    AddGroupOutline(board, std::vector<std::int32_t>(cells.begin(), cells.end()), overlay);
    const std::string difference = FirstDifference(Drawn(board, overlay), Expected(board, cells));
    EXPECT_EQ(difference, "");
    EXPECT_TRUE(CoversItsLines(overlay));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GroupOutline,
    ::testing::Values(
        ShapeCase{"LoneCellInTheMiddle", {".....", "..#..", "....."}, 6, 5},
        ShapeCase{"CornerCellsAtTheFieldsEdges", {"#...#", ".....", "#...#"}, 6, 5},
        ShapeCase{"Row", {".....", ".###.", "....."}, 6, 5},
        ShapeCase{"CornerTurningInwards", {"#....", "##...", "....."}, 7, 5},
        ShapeCase{"U", {"#.#..", "###..", "....."}, 5, 7},
        ShapeCase{"TouchingAtACornerOnly", {"#....", ".#...", "..#.."}, 6, 5},
        ShapeCase{"RingAroundAHole", {"###..", "#.#..", "###.."}, 6, 5},
        ShapeCase{"Comb", {"#####", "#.#.#", "#.#.#"}, 5, 5},
        ShapeCase{"TwoPieces", {"##...", ".....", "...##"}, 6, 5},
        ShapeCase{"Ragged", {"#.##.#", "##.#..", ".###.#", "#..##.", "##.#.#", ".####."}, 6, 5},
        ShapeCase{"WholeBoard", {"#####", "#####", "#####"}, 6, 5},
        ShapeCase{"Nothing", {".....", ".....", "....."}, 6, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every edge of one grid line is one rectangle, however many cells it runs along: a board of one
// colour is outlined by four light lines.
TEST(GroupOutline, JoinsTheEdgesOfALine) {
    const FieldGeometry board{40, 40, 50, 50};
    std::vector<std::int32_t> cells(1600);
    for (int i = 0; i < 1600; ++i) {
        cells[static_cast<std::size_t>(i)] = i;
    }
    FieldOverlay overlay;
    AddGroupOutline(board, cells, overlay);
    EXPECT_EQ(overlay.Light.size(), 4U);
    EXPECT_EQ(overlay.Dark.size(), 4U);
    EXPECT_EQ(overlay.Area().boundingRect(), QRect(0, 0, 2001, 2001));
}

struct FrameCase {
    const char* Name;
    int StoneWidth;
    int StoneHeight;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.Name;
}

class CellFrame : public ::testing::TestWithParam<FrameCase> {};

// Dark, light and dark again from the grid line inwards, whatever the stone's size; nothing
// outside the cell.
TEST_P(CellFrame, LiesInsideTheCell) {
    const FrameCase& c = GetParam();
    const FieldGeometry board{3, 3, c.StoneWidth, c.StoneHeight};
    FieldOverlay overlay;
    AddCellFrame(board, 4, overlay);
    EXPECT_TRUE(CoversItsLines(overlay));
    const QImage drawn = Drawn(board, overlay);
    const QRect cell(c.StoneWidth, c.StoneHeight, c.StoneWidth + 1, c.StoneHeight + 1);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QPoint p(x, y);
            // How far in from the cell's grid lines the pixel lies: 0 on them.
            const int depth =
                std::min({x - cell.left(), cell.right() - x, y - cell.top(), cell.bottom() - y});
            QRgb expected = Ground;
            if (cell.contains(p) && depth >= 1 && depth <= 3) {
                expected = depth == 2 ? Light : Dark;
            }
            ASSERT_EQ(drawn.pixel(p), expected) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CellFrame,
                         ::testing::Values(FrameCase{"Default", 20, 21},
                                           FrameCase{"Smallest", 5, 5}, FrameCase{"Narrow", 5, 30}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
