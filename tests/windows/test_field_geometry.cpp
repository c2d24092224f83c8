// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_geometry.h"
#include "windows/game/frame_pixels.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace tessalume;

namespace {

// Checks the arithmetic between cells, quarters of a stone and pixels that drawing and clicking
// rest on, and the limits of a field that can be built. The expected pixels are written out as
// numbers, so the tests do not repeat the code's own formulas. Cells are numbered row by row from
// 0, and a field is one pixel wider and higher than its stones together.
TEST(FieldGeometry, CellsAndPixels) {
    const FieldGeometry field{10, 16, 20, 21};
    EXPECT_EQ(field.CellLeft(10), 0);
    EXPECT_EQ(field.CellTop(10), 21);
    // Cell 159 is row 15, column 9, so its left edge is 9 * 20 = 180.
    EXPECT_EQ(field.CellLeft(159), 180);
    EXPECT_EQ(field.Width(), 201);
    EXPECT_EQ(field.Height(), 337);
    // The hit area lies one pixel right of and below the drawn cell.
    EXPECT_EQ(field.CellAt(0, 0), 0);
    // Pixel (20, 21) is where cell 11 is drawn, yet it still hits cell 0; pixel 0 belongs to cell
    // 0 as well.
    EXPECT_EQ(field.CellAt(20, 21), 0);
    EXPECT_EQ(field.CellAt(21, 0), 1);
    EXPECT_EQ(field.CellAt(0, 22), 10);
    EXPECT_EQ(field.CellAt(200, 336), 159);
    EXPECT_EQ(field.CellAt(201, 0), std::nullopt);
    EXPECT_EQ(field.CellAt(0, -1), std::nullopt);
}

TEST(FieldGeometry, QuartersRoundHalvesAwayFromZero) {
    struct Case {
        int Size;
        std::vector<int> Pixels; // of 1, 2, 3 and 4 quarters
    };
    for (const Case& c : {Case{21, {5, 11, 16, 21}}, Case{20, {5, 10, 15, 20}},
                          Case{336, {84, 168, 252, 336}}, Case{2, {1, 1, 2, 2}}}) {
        std::vector<int> got;
        std::vector<int> back;
        for (int quarters = 1; quarters <= 4; ++quarters) {
            got.push_back(FieldGeometry::Quarters(quarters, c.Size));
            // Negated twice, so equal lists show that both signs round alike: two quarters of 21
            // are 10.5 and give 11, and -10.5 gives -11.
            back.push_back(-FieldGeometry::Quarters(-quarters, c.Size));
        }
        EXPECT_EQ(got, c.Pixels) << c.Size;
        EXPECT_EQ(back, c.Pixels) << c.Size;
    }
}

struct GroundCase {
    const char* Name;
    step::CopyGround Ground;
    QRect Pixels;
};

class GroundRects : public ::testing::TestWithParam<GroundCase> {};

// A field of 3 x 16 stones of 20 x 21 pixels.
TEST_P(GroundRects, FallOnTheCellsTheyName) {
    const FieldGeometry field{3, 16, 20, 21};
    EXPECT_EQ(GroundRect(field, GetParam().Ground), GetParam().Pixels);
}

// After the cell come a vertical shift, a width and a height in quarters of a stone. {5, 0, 8, 4}
// is 40 x 21 pixels and ends at the right edge of cell 5, x = 60, so it starts at 20. A shift of
// -48 quarters is -252 pixels and takes cell 45 from y = 315 to 63.
INSTANTIATE_TEST_SUITE_P(
    Frames, GroundRects,
    ::testing::Values(
        GroundCase{"WholeCell", {4}, QRect(20, 21, 20, 21)},
        // A stack falling two rows uncovers the ground above its old top, 2 1/2 stones high.
        GroundCase{"FallOfTwoRowsAtItsThirdFrame", {0, 0, 4, 6}, QRect(0, 0, 20, 32)},
        // A column sliding left uncovers a strip along the right edge of its old place.
        GroundCase{"SlideLeftByAQuarter", {2, 0, 1, 4}, QRect(55, 0, 5, 21)},
        GroundCase{"SlideLeftByTwoColumns", {5, 0, 8, 4}, QRect(20, 21, 40, 21)},
        // A stone dropping from above the field: its cell moved up.
        GroundCase{"DropThreeQuartersOfItsWayAbove", {45, -48, 4, 4}, QRect(0, 63, 20, 21)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FramePixels, SlidesAndBreaksOfACell) {
    const FieldGeometry field{3, 16, 20, 21};
    // The two numbers after the cell are quarters across and down: 6 quarters of 21 are 31.5,
    // rounded to 32, and -3 quarters of 20 are -15.
    EXPECT_EQ(SlideOffset(field, step::DrawCell{Stage::Marked, 5, 0, 6, {}}), QPoint(0, 32));
    EXPECT_EQ(SlideOffset(field, step::DrawCell{Stage::Fallen, 5, -3, 0, {}}), QPoint(-15, 0));
    EXPECT_EQ(SlideOffset(field, step::DrawCell{Stage::Marked, 45, 0, -48, {}}), QPoint(0, -252));
    // The second number is the cell: 5 is row 1, column 2 of three columns, so its corner is (40,
    // 21).
    EXPECT_EQ(BreakCorner(field, step::DrawBreak{2, 5}), QPoint(40, 21));
}

struct GeometryCase {
    const char* Name;
    std::int32_t Columns, Rows, StoneWidth, StoneHeight;
    bool Builds;
};

class FieldLimits : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(FieldLimits, RefusesFieldsThatCannotBeBuilt) {
    const GeometryCase& c = GetParam();
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((FieldGeometry{c.Columns, c.Rows, c.StoneWidth, c.StoneHeight}.Fits()), c.Builds);
}

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Pixels and cells have separate limits. 5001 x 6701 is 33,511,701 pixels, below 33,554,432, and
// one more row makes 33,761,751. 1000 x 1001 cells of one pixel are few pixels but too many cells.
INSTANTIATE_TEST_SUITE_P(
    Limits, FieldLimits,
    ::testing::Values(GeometryCase{"Defaults", 10, 16, 20, 21, true},
                      GeometryCase{"NoColumns", 0, 16, 20, 21, false},
                      GeometryCase{"NoRows", 10, 0, 20, 21, false},
                      GeometryCase{"NoStoneWidth", 10, 16, 0, 21, false},
                      GeometryCase{"NegativeStoneHeight", 10, 16, 20, -21, false},
                      // 5001 x 6701 pixels, just below 32 Mi
                      GeometryCase{"LargestArea", 100, 134, 50, 50, true},
                      GeometryCase{"OneRowTooMany", 100, 135, 50, 50, false},
                      GeometryCase{"MostCells", 1000, 1000, 1, 1, true},
                      GeometryCase{"OneCellRowTooMany", 1000, 1001, 1, 1, false},
                      // Cells that pass, in pixels the field cannot.
                      GeometryCase{"ThousandSquaredOf16Pixels", 1000, 1000, 16, 16, false},
                      GeometryCase{"ProductBeyond32Bits", Int32Max, Int32Max, Int32Max, Int32Max,
                                   false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
