// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"
#include "core/game_settings.h"
#include "pictures/stone_bitmaps.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "windows/game/field_renderer.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// Checks the field renderer and the stone pictures by drawing small boards onto a canvas filled
// with a marker colour and comparing pixels, so that both what is drawn and what is left alone
// shows. MakeBoard builds a board from letters, SettingsFor the settings, and FixedRandom takes
// chance out of the choice of tile. A renderer has to be prepared with settings, field size and
// background before its canvas can be made or anything drawn. The restyle tests then change those
// same settings in place. Turning, keying and centring of pictures are also checked without a
// renderer.
constexpr int Width = PictureStoneWidth;
constexpr int Height = PictureStoneHeight;
// What the canvas holds before drawing: any pixel still like this was not written.
constexpr QRgb Untouched = 0xFF123456;
constexpr QRgb BlackPixel = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Ground = 0xFF608040;

class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(int value) : value_(value) {}
    // Gives the same draw each time, so a test picks the tile by its number. The sign survives the
    // remainder: -1 % 4 is -1, which names no tile and makes the choice fail.
    int Uniform(int n) override { return value_ % n; }

private:
    int value_;
};

// One colour stays one colour however the picture is scaled to the field, so a test can name the
// expected ground pixel without working out the scaling.
QImage Uniform(QRgb colour, int w = 8, int h = 8) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Rows of cells: '.' empty, 'R' red, 'B' blue, 'W' white, 'X' bomb, 'K' rock.
Board MakeBoard(const std::vector<std::string>& rows) {
    Board board;
    board.MakeEmpty(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < board.Stones.size(); ++i) {
        Stone& s = board.Stones[i];
        // The stones lie in one list, row by row, so each row must be as long as the first: with
        // two columns, stone 3 is row 1, column 1.
        const char c = rows[i / rows.front().size()][i % rows.front().size()];
        s.Present = c != '.';
        // Board colours hold red in the lowest byte and blue in the third, the reverse of QRgb:
        // 0x000000FF here is the same red as 0xFFFF0000 on the canvas.
        s.Colour = 0x000000FF; // an empty cell keeps the colour it had
        if (c == 'B') {
            s.Colour = 0x00FF0000;
        } else if (c == 'W') {
            s.Colour = WhiteColour;
        } else if (c == 'X' || c == 'K') {
            s.Kind = c == 'X' ? StoneKind::Bomb : StoneKind::Rock;
            s.Colour = ActionColour;
        }
    }
    // The stones were written directly, so what the board counts from them is brought up to date
    // last, once all of them are set.
    board.RecountBoard();
    return board;
}

// The tables fill this by position, so the order of the fields matters: {true, false, false} is a
// textured look without DrawRect and without special stones.
struct Look {
    bool Textured = false;
    bool DrawRect = true;
    bool Actions = false;
};

struct PixelCheck {
    int X;
    int Y;
    QRgb Expected;
};

struct CellCase {
    const char* Name;
    std::vector<std::string> Rows;
    Look Settings;
    QRgb GroundColour;
    int Cell; // -1: the whole field
    // Shift in pixels from the cell's place. It takes effect only when a single cell is drawn,
    // since PaintAll has no use for it.
    QPoint Offset;
    DrawFlags Flags;
    std::vector<PixelCheck> Pixels;
};

GameSettings SettingsFor(const Look& look, bool animations = false) {
    GameSettings settings;
    settings.Textured = look.Textured;
    // Stones tinted from the ground itself: a uniform ground is a uniform texture.
    settings.Voyeur = true;
    settings.DrawRect = look.DrawRect;
    settings.Actions = look.Actions;
    settings.Animations = animations;
    // Lets the background fill the whole field. The tests of centred pictures switch it off to get
    // margins.
    settings.FitWindow = true;
    return settings;
}

// Needs a prepared renderer, whose field size it takes. That size is one pixel more than the
// stones each way: one stone of 20 x 21 gives 21 x 22, with room for the closing contour lines.
QImage Canvas(const FieldRenderer& renderer) {
    QImage canvas(renderer.FieldSize(), QImage::Format_RGB32);
    canvas.fill(Untouched);
    return canvas;
}

// Text such as #ff0000 makes a failed comparison readable. Alpha is left out, so two pixels that
// differ only in alpha count as equal.
std::string Hex(QRgb c) {
    return QColor(c).name().toStdString();
}

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.Name;
}

class DrawnCells : public testing::TestWithParam<CellCase> {};

TEST_P(DrawnCells, Pixels) {
    const CellCase& c = GetParam();
    const Board board = MakeBoard(c.Rows);
    FieldRenderer renderer;
    FixedRandom random(0);
    const GameSettings settings = SettingsFor(c.Settings);
    renderer.Prepare(settings, board.ColumnCount, board.RowCount, Uniform(c.GroundColour), random);
    QImage canvas = Canvas(renderer);
    if (c.Cell < 0) {
        renderer.PaintAll(canvas, board, c.Flags);
    } else {
        // Draws this one cell and nothing around it, so the marker colour left on the canvas shows
        // how far the drawing reached.
        renderer.DrawStone(canvas, board, c.Cell, c.Offset.x(), c.Offset.y(), c.Flags);
    }
    for (const PixelCheck& p : c.Pixels) {
        EXPECT_EQ(Hex(canvas.pixel(p.X, p.Y)), Hex(p.Expected)) << "at " << p.X << "," << p.Y;
    }
}

constexpr Look Flat{false, true, false};
constexpr Look FlatNoRect{false, false, false};
constexpr Look Textured{true, true, false};
constexpr DrawFlags Plain{};
// A textured stone's channel is |stone - (255 - texture)|. On this gray of 230 the bracket is 25,
// so red (255, 0, 0) becomes (230, 25, 25); on a black texture the bracket is 255 and red becomes
// (0, 255, 255).
constexpr QRgb Light = 0xFFE6E6E6;

// With DrawRect, the line between two colours lies on the first pixel of the right or lower cell,
// x = 20 for the first two columns, and equal colours get none. Next to an empty cell it moves to
// the stone's own last pixel, x = 19, so the empty cell shows only ground. Without DrawRect a flat
// stone has a frame of its own, also between equal colours.
INSTANTIATE_TEST_SUITE_P(
    Render, DrawnCells,
    testing::Values(
        CellCase{"TintOnLightTexture",
                 {"R"},
                 {true, false, false},
                 Light,
                 0,
                 {},
                 Plain,
                 {{5, 5, qRgb(230, 25, 25)}}},
        CellCase{"TintOnBlackTexture",
                 {"R"},
                 {true, false, false},
                 BlackPixel,
                 0,
                 {},
                 Plain,
                 {{5, 5, qRgb(0, 255, 255)}}},
        CellCase{"LineBetweenColours",
                 {"RB"},
                 Flat,
                 Ground,
                 -1,
                 {},
                 Plain,
                 {{19, 10, Red}, {Width, 10, BlackPixel}, {Width + 1, 10, Blue}}},
        CellCase{"NoLineBetweenEqualColours",
                 {"RR"},
                 Flat,
                 Ground,
                 -1,
                 {},
                 Plain,
                 {{19, 10, Red}, {Width, 10, Red}}},
        CellCase{"LinesPastLastColumnAndRow",
                 {"R"},
                 Flat,
                 Ground,
                 -1,
                 {},
                 Plain,
                 {{Width - 1, 10, Red},
                  {Width, 10, BlackPixel},
                  {10, Height - 1, Red},
                  {10, Height, BlackPixel}}},
        CellCase{"RightNeighbourEmpty",
                 {"R."},
                 Flat,
                 Ground,
                 -1,
                 {},
                 Plain,
                 {{Width - 2, 10, Red}, {Width - 1, 10, BlackPixel}, {Width, 10, Ground}}},
        CellCase{"LowerNeighbourEmpty",
                 {"R", "."},
                 Flat,
                 Ground,
                 -1,
                 {},
                 Plain,
                 {{10, Height - 2, Red}, {10, Height - 1, BlackPixel}, {10, Height, Ground}}},
        CellCase{"RightNeighbourSpecial",
                 {"RX"},
                 {false, true, true},
                 Ground,
                 0,
                 {},
                 Plain,
                 {{Width - 1, 10, BlackPixel}}},
        CellCase{
            "TexturedContour",
            {"RB"},
            Textured,
            Light,
            -1,
            {},
            Plain,
            {{0, 10, BlackPixel}, {Width, 10, BlackPixel}, {Width - 1, 10, qRgb(230, 25, 25)}}},
        CellCase{"WhiteStoneIsGround",
                 {"W"},
                 Textured,
                 Ground,
                 0,
                 {},
                 Plain,
                 {{0, 0, Ground}, {10, 10, Ground}, {Width - 1, Height - 1, Ground}}},
        CellCase{"EmptyCellIsGround",
                 {"."},
                 Flat,
                 Ground,
                 0,
                 {},
                 Plain,
                 {{0, 0, Ground}, {Width - 1, Height - 1, Ground}, {Width, Height, Ground}}},
        CellCase{"DroppingTexturedNoContour",
                 {"R"},
                 Textured,
                 Light,
                 0,
                 {},
                 {false, true, false},
                 {{0, 10, qRgb(230, 25, 25)}, {Width, 10, Light}}},
        CellCase{"DroppingFlatKeepsContour",
                 {"R"},
                 Flat,
                 Ground,
                 0,
                 {},
                 {false, true, false},
                 {{0, 10, BlackPixel}, {Width, 10, BlackPixel}}},
        CellCase{"AnimationBusyNoContour",
                 {"R"},
                 Flat,
                 Ground,
                 0,
                 {},
                 {false, false, true},
                 {{0, 10, Red}, {Width, 10, Ground}}},
        CellCase{"FlatOwnFrame",
                 {"RR"},
                 FlatNoRect,
                 Ground,
                 -1,
                 {},
                 Plain,
                 {{0, 10, BlackPixel},
                  {Width - 1, 10, BlackPixel},
                  {Width, 10, BlackPixel},
                  {10, 0, BlackPixel},
                  {10, Height - 1, BlackPixel},
                  {10, 10, Red},
                  {2 * Width, 10, Ground}}},
        // Contours stay at the cell's own place while the stone is drawn shifted.
        CellCase{"ShiftedStoneContourAtCell",
                 {"R"},
                 Flat,
                 Ground,
                 0,
                 {5, 0},
                 Plain,
                 {{0, 10, BlackPixel}, {3, 10, Untouched}, {5, 10, Red}, {Width, 10, BlackPixel}}},
        CellCase{"ShiftedPastLeftEdge",
                 {"RR"},
                 Flat,
                 Ground,
                 0,
                 {-15, 0},
                 {false, false, true},
                 {{0, 10, Red}, {4, 10, Red}, {5, 10, Untouched}}},
        CellCase{
            "ShiftedPastBottomEdge",
            {"R"},
            Textured,
            Light,
            0,
            {0, 15},
            {false, false, true},
            {{10, 14, Untouched}, {10, 15, qRgb(230, 25, 25)}, {10, Height, qRgb(230, 25, 25)}}}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.Name; });

// Tinting goes four pixels at a time where it can; every width and every texture value must
// give the same channels.
TEST(Tint, EveryPixelOfStonesOfAnyWidth) {
    // Each channel runs through all 256 values in each row, because 3, 5 and 7 share no factor
    // with 256. The channels differ from each other, so swapped channels show as well.
    QImage picture(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        picture.setPixel(x, 0, qRgb(x, 255 - x, (x * 7) % 256));
        picture.setPixel(x, 1, qRgb((x * 3) % 256, x, 255 - x));
        picture.setPixel(x, 2, qRgb(255 - x, (x * 5) % 256, x));
    }
    // Widths 1 and 3 never fill a group of four pixels, 7 leaves three pixels over and 50 leaves
    // two, so the grouped and the single path both run.
    for (const QSize stone : {QSize(1, 1), QSize(3, 2), QSize(7, 5), QSize(50, 3)}) {
        for (const ColourValue colour : {0x000000FFu, 0x00123456u, 0x00FEFF01u, 0x00000000u}) {
            GameSettings settings = SettingsFor({true, false, false});
            settings.StoneWidth = stone.width();
            settings.StoneHeight = stone.height();
            FieldRenderer renderer;
            FixedRandom random(0);
            renderer.Prepare(settings, 3, 2, picture, random);
            Board board;
            board.MakeEmpty(3, 2);
            for (Stone& s : board.Stones) {
                s.Present = true;
                s.Colour = colour;
            }
            QImage canvas = Canvas(renderer);
            renderer.PaintAll(canvas, board, {});
            // Turns the board's byte order into that of QRgb: 0x00123456 becomes red 0x56, green
            // 0x34, blue 0x12.
            const QRgb brush = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
            auto tint = [](int s, int t) { return std::abs(s - (255 - t)); };
            // Stops at the stones' last pixel. The canvas has one more row and column, which hold
            // no stone and would not match the tint.
            for (int y = 0; y < 2 * stone.height(); ++y) {
                for (int x = 0; x < 3 * stone.width(); ++x) {
                    // These settings have Voyeur on, so the texture is the background, as large as
                    // the field, and the remainders below change nothing. They keep the formula
                    // right for a repeated tile too.
                    const QImage& tile = renderer.TextureTile();
                    const QRgb t = tile.pixel(x % tile.width(), y % tile.height());
                    const QRgb expected =
                        qRgb(tint(qRed(brush), qRed(t)), tint(qGreen(brush), qGreen(t)),
                             tint(qBlue(brush), qBlue(t)));
                    ASSERT_EQ(Hex(canvas.pixel(x, y)), Hex(expected))
                        << stone.width() << "x" << stone.height() << " colour " << colour << " at "
                        << x << "," << y;
                }
            }
            // The scratch bitmap holds the last stone drawn, bottom right.
            const QImage& scratch = renderer.StoneBitmap();
            // The format is part of the check: three bytes a pixel, blue first and no alpha, so
            // code that walks the bytes of this bitmap depends on it.
            ASSERT_EQ(scratch.format(), QImage::Format_BGR888);
            EXPECT_EQ(Hex(scratch.pixel(stone.width() - 1, stone.height() - 1)),
                      Hex(canvas.pixel(3 * stone.width() - 1, 2 * stone.height() - 1)));
        }
    }
}

Stone ScratchStone(bool present, ColourValue colour, StoneKind kind = StoneKind::Normal) {
    Stone s;
    s.Present = present;
    s.Colour = colour;
    s.Kind = kind;
    return s;
}

TEST(RampStones, ScratchStonesWithoutCellDrawNoGroundAndNoContour) {
    FieldRenderer renderer;
    FixedRandom random(0);
    const GameSettings settings = SettingsFor(Textured);
    renderer.Prepare(settings, 1, 1, Uniform(Light), random);

    QImage canvas = Canvas(renderer);
    // A cell would show its ground for an absent or white stone. A ramp stone has no cell, so
    // nothing is drawn, the returned area is empty and the canvas stays equal to a new one.
    EXPECT_TRUE(renderer.DrawRampStone(canvas, ScratchStone(false, 0xFF), 0, 0).isEmpty());
    EXPECT_TRUE(renderer.DrawRampStone(canvas, ScratchStone(true, WhiteColour), 0, 0).isEmpty());
    EXPECT_EQ(canvas, Canvas(renderer));

    renderer.DrawRampStone(canvas, ScratchStone(true, 0xFF), 0, 0);
    EXPECT_EQ(Hex(canvas.pixel(0, 0)), Hex(qRgb(230, 25, 25)));
    // The first pixel past the stone, where a textured stone in a cell would have its contour
    // line; (0, 0) above shows the tint instead of black for the same reason.
    EXPECT_EQ(Hex(canvas.pixel(Width, 0)), Hex(Untouched));
}

// Key pixels of the special stone show what lay below (the cell's ground, except on the ramp and
// where a stored picture reaches past its cell), every other pixel the picture's own.
struct SpecialCase {
    const char* Name;
    StoneKind Kind;
    const char* Picture;
    // The angle counts anticlockwise. One stored rocket, used as it is for the right, therefore
    // points down after 270 degrees and left after 180.
    int Rotation; // 0: as stored
    DrawFlags Flags;
};

void PrintTo(const SpecialCase& c, std::ostream* os) {
    *os << c.Name;
}

class SpecialStones : public testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialStones, KeyColourLeftOutExactly) {
    const SpecialCase& c = GetParam();
    const QImage stored = ResourceImage(QString::fromLatin1(c.Picture));
    ASSERT_FALSE(stored.isNull()) << c.Picture;
    QImage picture = stored.convertToFormat(QImage::Format_RGB32);
    if (c.Rotation != 0) {
        // Source and target are the same variable, so the source goes in as its own QImage.
        // Implicit sharing keeps the old pixels alive through it while the target is replaced.
        RotateBitmap(c.Rotation, QImage(picture), picture);
    }
    // Taken from the stored picture and not the turned one, since a turn brings another corner to
    // the bottom left: after 270 degrees it is the stored bottom right.
    const QRgb key = stored.convertToFormat(QImage::Format_RGB32).pixel(0, stored.height() - 1);

    // The empty second cell leaves canvas to the right of the stone, where a picture wider than
    // its cell shows: the bomb is 21 pixels wide and a cell 20.
    Board board = MakeBoard({"X."});
    // MakeBoard has no letters for rockets, so the kind is put in afterwards on a board made with
    // a bomb.
    board.Stones[0].Kind = c.Kind;
    FieldRenderer renderer;
    FixedRandom random(0);
    const GameSettings settings = SettingsFor({true, true, true});
    renderer.Prepare(settings, 2, 1, Uniform(Ground), random);
    QImage canvas = Canvas(renderer);
    if (c.Flags.RampDrawing) {
        renderer.DrawRampStone(canvas, board.Stones[0], 0, 0);
    } else {
        renderer.DrawStone(canvas, board, 0, 0, 0, c.Flags);
    }

    auto below = [&](int x, int y) {
        return c.Flags.RampDrawing || x >= Width || y >= Height ? Untouched : Ground;
    };
    int keyPixels = 0;
    // Covers the larger of cell and picture each way. A pixel of the cell that the picture does
    // not reach counts as key and must show what lay below.
    for (int y = 0; y < std::max(Height, picture.height()); ++y) {
        for (int x = 0; x < std::max(Width, picture.width()); ++x) {
            const bool inPicture = x < picture.width() && y < picture.height();
            const bool isKey = !inPicture || (picture.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
            keyPixels += inPicture && isKey ? 1 : 0;
            ASSERT_EQ(Hex(canvas.pixel(x, y)), Hex(isKey ? below(x, y) : picture.pixel(x, y)))
                << x << "," << y;
        }
    }
    // A picture made up only of key pixels, or without one, would pass the loop above without
    // showing that the key is left out.
    EXPECT_GT(keyPixels, 0);
    EXPECT_LT(keyPixels, picture.width() * picture.height());
}

INSTANTIATE_TEST_SUITE_P(
    Render, SpecialStones,
    testing::Values(SpecialCase{"Bomb", StoneKind::Bomb, PictureName::Bomb, 0, {}},
                    SpecialCase{"RocketRight", StoneKind::RocketRight, PictureName::Rocket, 0, {}},
                    SpecialCase{"RocketDown", StoneKind::RocketDown, PictureName::Rocket, 270, {}},
                    SpecialCase{"RocketLeft", StoneKind::RocketLeft, PictureName::Rocket, 180, {}},
                    SpecialCase{"Rock", StoneKind::Rock, PictureName::Rock, 0, {}},
                    SpecialCase{
                        "BombOnRamp", StoneKind::Bomb, PictureName::Bomb, 0, {true, false, false}}),
    [](const testing::TestParamInfo<SpecialCase>& info) { return info.param.Name; });

TEST(StonePictures, DefaultStoneSizeKeepsPicturesAsStored) {
    for (const char* name : {PictureName::Bomb, PictureName::Rocket, PictureName::Rock,
                             PictureName::BreakFrames[0], PictureName::BreakFrames[3]}) {
        const QImage stored = ResourceImage(QString::fromLatin1(name));
        ASSERT_FALSE(stored.isNull()) << name;
        // The stored sizes are not the cell's: the bomb is 21 x 20 where 20 x 21 is asked for. At
        // the default stone size nothing is stretched, so a picture may reach past its cell.
        EXPECT_EQ(LoadStoneBitmap(QString::fromLatin1(name), Width, Height).size(), stored.size())
            << name;
    }
    EXPECT_EQ(ResourceImage(PictureName::Bomb).size(), QSize(21, 20));
}

TEST(StonePictures, KeyIsExactlyTheBottomLeftColour) {
    QImage picture(3, 2, QImage::Format_RGB32);
    const QRgb key = qRgb(10, 200, 30);
    picture.fill(key);
    picture.setPixel(1, 0, qRgb(11, 200, 30)); // one step off the key: drawn
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage keyed = MakeStoneBitmap(picture, Width, Height);
    ASSERT_EQ(keyed.size(), QSize(3, 2));
    // A key pixel becomes 0, with alpha 0 too. Black keeps alpha 255, as checked below for (2, 0),
    // so the two can still be told apart when drawing.
    EXPECT_EQ(keyed.pixel(0, 0), 0u);
    EXPECT_EQ(keyed.pixel(1, 0), qRgb(11, 200, 30));
    EXPECT_EQ(keyed.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(keyed.pixel(0, 1), 0u);
}

TEST(StonePictures, OtherSizesStretchNearestNeighbourWithTheGivenKey) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 255));
    picture.setPixel(1, 0, qRgb(1, 2, 3));
    picture.setPixel(0, 1, qRgb(4, 5, 6)); // bottom left, yet not the key
    picture.setPixel(1, 1, qRgb(255, 0, 255));
    // A key given by the caller replaces the bottom left colour, so the pixel (4, 5, 6) in that
    // corner is drawn like any other.
    const QImage keyed = MakeStoneBitmap(picture, 4, 6, BreakKeyColour);
    ASSERT_EQ(keyed.size(), QSize(4, 6));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Each source pixel becomes a block 2 wide and 3 high: (3, 2) reads source (1, 0). No
            // colours are mixed, which would soften the key colour at its edges and leave a rim.
            const QRgb source = picture.pixel(x / 2, y / 3);
            const QRgb expected = source == qRgb(255, 0, 255) ? 0u : source;
            EXPECT_EQ(keyed.pixel(x, y), expected) << x << "," << y;
        }
    }
}

struct Turn {
    int Angle;
    // Where source pixel (x, y) of a w x h picture lands.
    QPoint (*Target)(int x, int y, int w, int h);
    // Whether width and height change places, as they do for the quarter turns but not for 180
    // degrees.
    bool Swapped;
};

void PrintTo(const Turn& t, std::ostream* os) {
    *os << t.Angle;
}

class Rotation : public testing::TestWithParam<Turn> {};

QImage Numbered(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red holds x and green holds y, so no two pixels are equal and a misplaced one shows.
            // Alpha varies as well, so a turn that dropped it would fail. This works for sides up
            // to 256.
            image.setPixel(x, y, qRgba(x, y, x * 7 + y, 255 - x));
        }
    }
    return image;
}

TEST_P(Rotation, EveryPixelLandsWhereTheTurnPutsIt) {
    const Turn& t = GetParam();
    // Not square, so a turn that forgets to swap the sides, or mixes up width and height in its
    // offsets, cannot pass.
    const QImage source = Numbered(47, 50);
    QImage turned;
    RotateBitmap(t.Angle, source, turned);
    ASSERT_EQ(turned.size(), t.Swapped ? QSize(50, 47) : QSize(47, 50));
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 47; ++x) {
            const QPoint p = t.Target(x, y, 47, 50);
            ASSERT_EQ(turned.pixel(p), source.pixel(x, y)) << x << "," << y;
        }
    }
}

// At 90 degrees the right edge goes to the top: with a width of 47, pixel (46, 0) lands at (0, 0).
// At 270 it goes to the bottom, and the same pixel lands at (49, 46).
INSTANTIATE_TEST_SUITE_P(
    Render, Rotation,
    testing::Values(
        Turn{90, [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }, true},
        Turn{180, [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); }, false},
        Turn{270, [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }, true}),
    [](const testing::TestParamInfo<Turn>& info) { return std::to_string(info.param.Angle); });

TEST(Rotation, FourQuarterTurnsGiveThePictureBack) {
    const QImage source = Numbered(47, 50);
    QImage turned = source;
    for (int i = 0; i < 4; ++i) {
        RotateBitmap(90, QImage(turned), turned);
    }
    EXPECT_EQ(turned, source);
    // Angles that are no quarter turn are refused with an exception instead of being rounded to
    // one.
    EXPECT_THROW(RotateBitmap(45, source, turned), std::invalid_argument);
}

struct CentredCase {
    const char* Name;
    QSize Picture;
    std::vector<PixelCheck> Pixels;
};

TEST(OffScreenPictures, CentredPictureKeepsMarginsAndWhiteEdge) {
    constexpr QRgb Margin = 0xFF00FF00;
    constexpr QRgb Edge = 0xFFFFFFFF;
    // The field is 41 x 22 pixels.
    const std::vector<CentredCase> cases{
        {"TallPictureFromX9To31",
         {10, 10},
         {{0, 5, Edge},
          {5, 0, Edge},
          {8, 5, Margin},
          {32, 5, Margin},
          {9, 0, Blue},
          {31, 21, Blue}}},
        {"WidePictureFromY6To15",
         {40, 10},
         {{0, 3, Edge},
          {3, 0, Edge},
          {3, 5, Margin},
          {3, 16, Margin},
          {0, 6, Blue},
          {40, 15, Blue}}},
    };
    for (const CentredCase& c : cases) {
        QImage picture = Uniform(Blue, c.Picture.width(), c.Picture.height());
        // The margins take the colour of pixel (1, 1). Making that one pixel differ from the rest
        // of the picture tells margin and picture apart in the checks.
        picture.setPixel(1, 1, Margin);
        GameSettings settings = SettingsFor(Flat);
        // Now the picture keeps its proportions. 10 x 10 grows to the field's height of 22 and
        // covers x = 9 to 31, which leaves margins of nine columns on each side.
        settings.FitWindow = false;
        FieldRenderer renderer;
        FixedRandom random(0);
        renderer.Prepare(settings, 2, 1, picture, random);
        const QImage& back = renderer.BackgroundBitmap();
        ASSERT_EQ(back.size(), QSize(41, 22));
        for (const PixelCheck& p : c.Pixels) {
            EXPECT_EQ(Hex(back.pixel(p.X, p.Y)), Hex(p.Expected))
                << c.Name << " at " << p.X << "," << p.Y;
        }
        // A flat look needs no texture, so none is kept beside the background.
        EXPECT_TRUE(renderer.TextureTile().isNull());
    }
}

// Textured stones take the chosen tile repeated over the field from its top-left corner, also
// where a stone straddles the tile's edges or is larger than the tile.
struct TiledCase {
    const char* Name;
    int Columns;
    int Rows;
    QSize Stone;
    int TileNumber;
};

void PrintTo(const TiledCase& c, std::ostream* os) {
    *os << c.Name;
}

class TiledField : public testing::TestWithParam<TiledCase> {};

TEST_P(TiledField, EveryPixelTintsTheTileUnderIt) {
    const TiledCase& c = GetParam();
    const QImage tile =
        ResourceImage(PictureName::Tiles[c.TileNumber]).convertToFormat(QImage::Format_RGB32);
    GameSettings settings = SettingsFor({true, false, false});
    settings.Voyeur = false;
    settings.StoneWidth = c.Stone.width();
    settings.StoneHeight = c.Stone.height();
    FieldRenderer renderer;
    // The draw is the tile number itself, so Prepare picks the same tile that was loaded above for
    // comparison.
    FixedRandom random(c.TileNumber);
    renderer.Prepare(settings, c.Columns, c.Rows, Uniform(Ground), random);
    Board board;
    board.MakeEmpty(c.Columns, c.Rows);
    for (std::size_t i = 0; i < board.Stones.size(); ++i) {
        board.Stones[i].Present = true;
        // The factor is odd, so no two cells of a board share a colour after the cut to 24 bits,
        // and a stone drawn in the wrong cell shows.
        board.Stones[i].Colour = static_cast<ColourValue>((i * 0x3B1F27u) & 0xFFFFFF);
    }
    QImage canvas = Canvas(renderer);
    renderer.PaintAll(canvas, board, {});

    auto tint = [](int s, int t) { return std::abs(s - (255 - t)); };
    const int fieldRight = c.Columns * c.Stone.width();
    const int fieldBottom = c.Rows * c.Stone.height();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Holds for the one row and column past the last stones, where the background stays
            // visible because contours are off.
            QRgb expected = renderer.BackgroundBitmap().pixel(x, y);
            if (x < fieldRight && y < fieldBottom) {
                // With stones of 30 x 20 in seven columns, pixel (65, 45) lies in row 2, column 2,
                // which is cell 2 * 7 + 2 = 16.
                const int cell = (y / c.Stone.height()) * c.Columns + x / c.Stone.width();
                const ColourValue colour = board.Stones[static_cast<std::size_t>(cell)].Colour;
                const QRgb t = tile.pixel(x % tile.width(), y % tile.height());
                expected = qRgb(tint(colour & 0xFF, qRed(t)), tint((colour >> 8) & 0xFF, qGreen(t)),
                                tint((colour >> 16) & 0xFF, qBlue(t)));
            }
            ASSERT_EQ(Hex(canvas.pixel(x, y)), Hex(expected)) << "at " << x << "," << y;
        }
    }
}

struct WorkedCentring {
    const char* Name;
    QSize Picture; // its own size
    QSize Held;    // the pixels it is held in
    QRect Covered; // on the default field of 201 x 337
};

// The worked examples of the centring, and the same picture held reduced as a large JPEG is
// decoded: its place goes by its own size. Checked at the corners and just outside each edge.
TEST(OffScreenPictures, CentringOfTheWorkedExamples) {
    const QSize field(201, 337);
    // At the full width of 201, 640 x 480 is 150.75 high. Centred in 337 rows it spans 93.125 to
    // 243.875, and with each edge rounded it covers rows 93 to 243.
    const QRect wide(QPoint(0, 93), QPoint(200, 243));
    const std::vector<WorkedCentring> cases{
        {"Gray10x16", {10, 16}, {10, 16}, QRect(QPoint(0, 8), QPoint(200, 328))},
        {"Picture640x480", {640, 480}, {640, 480}, wide},
        {"Picture640x480HeldAsAnEighth", {640, 480}, {80, 60}, wide},
        // An eighth rounded up is relatively much wider than the picture itself.
        {"Strip9x1HeldAsAnEighth", {9, 1}, {2, 1}, QRect(QPoint(0, 157), QPoint(200, 179))},
        {"BuiltIn300x503", {300, 503}, {300, 503}, QRect(QPoint(0, 0), field)},
    };
    for (const WorkedCentring& c : cases) {
        EXPECT_EQ(CentredRect(c.Picture, field), c.Covered) << c.Name;
        QImage dst(field, QImage::Format_RGB32);
        dst.fill(Untouched);
        // Held pixels and own size go in separately. Placed by its held 2 x 1 pixels, the strip
        // would be about 100 rows high instead of 23.
        DrawPictureCentred(ScaledPicture(Uniform(Blue, c.Held.width(), c.Held.height()), c.Picture),
                           dst);
        const QRect& r = c.Covered;
        for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            EXPECT_EQ(Hex(dst.pixel(p)), Hex(Blue)) << c.Name << " at " << p.x() << "," << p.y();
        }
        for (const QPoint p :
             {r.topLeft() - QPoint(0, 1), r.bottomLeft() + QPoint(0, 1), r.topLeft() - QPoint(1, 0),
              r.topRight() + QPoint(1, 0), r.bottomRight() + QPoint(0, 1)}) {
            // Where the picture reaches the field's edge, the point just outside it is no pixel of
            // the image and cannot be read.
            if (dst.rect().contains(p)) {
                // DrawPictureCentred leaves the margins alone; their colour appears only in the
                // background that Prepare makes.
                EXPECT_EQ(Hex(dst.pixel(p)), Hex(Untouched))
                    << c.Name << " at " << p.x() << "," << p.y();
            }
        }
    }
}

// In the game the gray picture's margins take its own gray; row 0 and the ends of column 0 stay
// white.
TEST(OffScreenPictures, GrayPictureCentredOnTheDefaultField) {
    constexpr QRgb Gray = 0xFF808080;
    constexpr QRgb White = 0xFFFFFFFF;
    GameSettings settings = SettingsFor(Flat);
    settings.FitWindow = false;
    FieldRenderer renderer;
    FixedRandom random(0);
    renderer.Prepare(settings, 10, 16, Uniform(Gray, 10, 16), random);
    const QImage& back = renderer.BackgroundBitmap();
    ASSERT_EQ(back.size(), QSize(201, 337));
    // Rows 7 and 329 of column 0 lie just outside the picture and rows 8 and 328 just inside, so
    // an edge one row off shows. The points from column 1 on show that the margins are gray there.
    const std::vector<PixelCheck> checks{{0, 0, White},    {200, 0, White}, {0, 7, White},
                                         {0, 8, Gray},     {0, 328, Gray},  {0, 329, White},
                                         {0, 336, White},  {1, 1, Gray},    {100, 4, Gray},
                                         {200, 336, Gray}, {100, 330, Gray}};
    for (const PixelCheck& p : checks) {
        EXPECT_EQ(Hex(back.pixel(p.X, p.Y)), Hex(p.Expected)) << p.X << "," << p.Y;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, TiledField,
                         testing::Values(TiledCase{"Defaults", 10, 16, {20, 20}, 0},
                                         TiledCase{"StonesStraddleTileEdges", 7, 5, {30, 20}, 1},
                                         TiledCase{"StonesLargerThanTheTile", 3, 2, {73, 61}, 2},
                                         TiledCase{"FortyByFortyOfFifty", 40, 40, {50, 50}, 3}),
                         [](const testing::TestParamInfo<TiledCase>& info) {
                             return info.param.Name;
                         });

// Beside the background no picture as large as the field is kept: the texture stays its tile,
// and with Voyeur it is the background itself, not a copy.
TEST(OffScreenPictures, TextureIsTheTileOrTheBackgroundItself) {
    struct TextureCase {
        const char* Name;
        bool Textured;
        bool Voyeur;
    };
    for (const TextureCase& c :
         {TextureCase{"Tile", true, false}, TextureCase{"Voyeur", true, true},
          TextureCase{"Flat", false, false}}) {
        GameSettings settings = SettingsFor({c.Textured, true, false});
        settings.Voyeur = c.Voyeur;
        settings.StoneWidth = settings.StoneHeight = 50;
        FieldRenderer renderer;
        FixedRandom random(1);
        renderer.Prepare(settings, 40, 40, Uniform(Ground), random);
        Board board;
        board.MakeEmpty(40, 40);
        for (std::size_t i = 0; i < board.Stones.size(); ++i) {
            board.Stones[i].Present = true;
            board.Stones[i].Colour = DefaultStoneColours[i % 5];
        }
        QImage canvas = Canvas(renderer);
        renderer.PaintAll(canvas, board, {});
        // Read only after painting, so a texture that the drawing itself replaced or copied would
        // be noticed.
        const QImage& texture = renderer.TextureTile();
        const QImage& background = renderer.BackgroundBitmap();
        ASSERT_EQ(background.size(), QSize(2001, 2001)) << c.Name;
        if (!c.Textured) {
            EXPECT_TRUE(texture.isNull()) << c.Name;
        } else if (c.Voyeur) {
            // Compares addresses, not pixels, since a copy would have equal pixels. constBits does
            // not detach a shared image, so the check does not make the copy it looks for.
            EXPECT_EQ(texture.constBits(), background.constBits()) << c.Name;
        } else {
            EXPECT_EQ(texture.size(), ResourceImage(PictureName::Tiles[1]).size()) << c.Name;
        }
    }
}

TEST(OffScreenPictures, RefusesWhatCannotBeDrawn) {
    FieldRenderer renderer;
    FixedRandom random(0);
    const GameSettings settings = SettingsFor(Flat);
    EXPECT_THROW(renderer.Prepare(settings, 10, 16, QImage(), random), std::runtime_error);
    EXPECT_THROW(renderer.Prepare(settings, 0, 16, Uniform(Ground), random), std::runtime_error);
    // 100000 x 100000 is 10,000,000,000 cells, more than 32 bits hold, so the size check must not
    // work with a wrapped product.
    EXPECT_THROW(renderer.Prepare(settings, 100000, 100000, Uniform(Ground), random),
                 std::runtime_error);
    EXPECT_THROW(LoadStoneBitmap("NO_SUCH_PICTURE", Width, Height), std::runtime_error);
}

// The renderer draws the look of the settings it reads: after a change of them and a restyle
// the field is drawn as a renderer made for the new look draws it, and the tile stays while its
// source does.
struct RestyleCase {
    const char* Name;
    void (*Change)(GameSettings&);
    // Whether the texture stays the same image. It does when only contours or animations change;
    // Flat drops the tile and Voyeur puts the background in its place.
    bool SameTile;
};

void PrintTo(const RestyleCase& c, std::ostream* os) {
    *os << c.Name;
}

class Restyled : public testing::TestWithParam<RestyleCase> {};

// Stones of several colours side by side and under each other, so contours and tints both show.
Board MixedBoard() {
    return MakeBoard({"RRB", "BRB", "RBB"});
}

// Starts with the tile, contours and animations all on and Voyeur off, so each change in the table
// really alters something.
GameSettings TiledLook() {
    GameSettings settings = SettingsFor(Textured, true);
    settings.Voyeur = false;
    return settings;
}

TEST_P(Restyled, DrawsAsAFieldMadeForTheNewLook) {
    const Board board = MixedBoard();
    GameSettings settings = TiledLook();
    FieldRenderer renderer;
    FixedRandom random(1);
    renderer.Prepare(settings, 3, 3, Uniform(Ground), random);
    QImage before = Canvas(renderer);
    // This picture is not compared. Painting once in the old look lets anything the renderer keeps
    // from drawing be in place before the restyle.
    renderer.PaintAll(before, board, {});
    // Qt gives an image a new key when its pixels are replaced or changed, so an equal key later
    // means the same tile was kept, not loaded again.
    const qint64 tile = renderer.TextureTile().cacheKey();
    // Changes the object that Prepare was given, as Restyle takes no settings of its own. The
    // settings must therefore live as long as the renderer draws with them.
    GetParam().Change(settings);
    renderer.Restyle(random);
    QImage restyled = Canvas(renderer);
    renderer.PaintAll(restyled, board, {});

    FieldRenderer fresh;
    // A source of its own with the same value, so both renderers choose tile 1 and can differ only
    // by the restyle.
    FixedRandom same(1);
    fresh.Prepare(settings, 3, 3, Uniform(Ground), same);
    QImage expected = Canvas(fresh);
    fresh.PaintAll(expected, board, {});
    EXPECT_EQ(restyled, expected);
    EXPECT_EQ(renderer.TextureTile().cacheKey() == tile, GetParam().SameTile);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, Restyled,
    testing::Values(RestyleCase{"ContoursOff", [](GameSettings& s) { s.DrawRect = false; }, true},
                    RestyleCase{"Flat", [](GameSettings& s) { s.Textured = false; }, false},
                    RestyleCase{"Voyeur", [](GameSettings& s) { s.Voyeur = true; }, false},
                    RestyleCase{"AnimationsOff", [](GameSettings& s) { s.Animations = false; },
                                true}),
    [](const testing::TestParamInfo<RestyleCase>& info) { return info.param.Name; });

// A restyle that cannot make the pictures of the new look (the random source names a tile that
// is not there) throws and keeps every picture: with the settings put back, the field draws as
// before, from the same tile.
TEST(Restyle, FailureKeepsEveryPicture) {
    struct FailureCase {
        const char* Name;
        Look From;
        bool Voyeur;
    };
    const Board board = MixedBoard();
    for (const FailureCase& c :
         {FailureCase{"FlatToTiled", Flat, false}, FailureCase{"VoyeurToTiled", Textured, true}}) {
        GameSettings settings = SettingsFor(c.From);
        settings.Voyeur = c.Voyeur;
        FieldRenderer renderer;
        FixedRandom random(0);
        renderer.Prepare(settings, 3, 3, Uniform(Ground), random);
        QImage before = Canvas(renderer);
        renderer.PaintAll(before, board, {});
        const qint64 tile = renderer.TextureTile().cacheKey();

        // A copy, because the changes below go into the object the renderer reads.
        const GameSettings running = settings;
        settings.Textured = true;
        settings.Voyeur = false;
        settings.DrawRect = false;
        settings.Animations = true;
        // The new look needs a tile in both cases, since it is textured without Voyeur, and a draw
        // of -1 names none. The restyle thus fails while several other settings have changed too.
        FixedRandom noTile(-1);
        EXPECT_THROW(renderer.Restyle(noTile), std::runtime_error) << c.Name;
        EXPECT_EQ(renderer.TextureTile().cacheKey(), tile) << c.Name;
        // Putting the settings back is the caller's part after a failure. No second restyle
        // follows: the renderer must draw the old look from the pictures it still has.
        settings = running;
        QImage after = Canvas(renderer);
        renderer.PaintAll(after, board, {});
        EXPECT_EQ(after, before) << c.Name;
        // The failed look had animations on, the running one off. An empty area shows that no
        // break pictures were taken over from the failed attempt.
        EXPECT_TRUE(renderer.DrawBreakFrame(after, 0, 0, 0).isEmpty()) << c.Name;
    }
}

TEST(BreakFrames, DrawnWithFuchsiaLeftOut) {
    const Board board = MakeBoard({"R"});
    FieldRenderer renderer;
    FixedRandom random(0);
    // Animations are on because the renderer has break pictures to draw only then.
    const GameSettings settings = SettingsFor(Flat, true);
    renderer.Prepare(settings, 1, 1, Uniform(Ground), random);
    const QImage frame =
        ResourceImage(PictureName::BreakFrames[2]).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(frame.isNull());
    QImage canvas = Canvas(renderer);
    renderer.DrawBreakFrame(canvas, 2, 0, 0);
    int drawn = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Break pictures use this fixed key and not their bottom left colour. The mask drops
            // alpha, which plays no part in the match.
            const bool fuchsia = (frame.pixel(x, y) & 0xFFFFFF) == (BreakKeyColour & 0xFFFFFF);
            drawn += fuchsia ? 0 : 1;
            ASSERT_EQ(Hex(canvas.pixel(x, y)), Hex(fuchsia ? Untouched : frame.pixel(x, y)));
        }
    }
    // Guards against a frame that is nothing but key colour, for which an unchanged canvas would
    // pass.
    EXPECT_GT(drawn, 0);
    // The frames are numbered 0 to 3. A number past the last draws nothing and gives an empty area
    // instead of failing.
    EXPECT_TRUE(renderer.DrawBreakFrame(canvas, 4, 0, 0).isEmpty());
}

} // namespace
