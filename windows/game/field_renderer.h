// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/draw_flags.h"
#include "core/game_settings.h"
#include "core/random_source.h"
#include "core/stone.h"
#include "pictures/scaled_picture.h"
#include "resources/picture_names.h"
#include "windows/game/field_geometry.h"

#include <QImage>
#include <QRect>
#include <array>
#include <utility>
#include <vector>

namespace tessalume {

// The off-screen pictures of one game and the drawing of cells onto a canvas. A canvas is a
// QImage in Format_RGB32 (or one of the other 32-bit 0xAARRGGBB formats); the field's canvas has
// the field size. Every drawing call is clipped to the canvas, so stones shifted past the edge
// by an animation never write outside it. Each returns the part of the canvas it may have
// changed (empty when nothing), for the caller to show.
class FieldRenderer {
public:
    // Builds every picture of a new game for a field of columnCount x rowCount cells of the
    // settings' stone size, with picture as the background (stretched over the field with
    // FitWindow, else centred); its pixel (1, 1) fills what it leaves free. The texture tile is
    // chosen through random and kept at its own size. Throws std::runtime_error when the picture
    // is null, a resource is missing or the field is too big. The drawing reads the settings
    // from then on (see ReadSettings).
    void Prepare(const GameSettings& settings, int columnCount, int rowCount,
                 const ScaledPicture& picture, RandomSource& random);
    void Prepare(GameSettings&&, int, int, const ScaledPicture&, RandomSource&) = delete;
    // The settings every drawing reads its look from (Textured, DrawRect, Actions): the game's
    // own, which must outlive the drawing.
    void ReadSettings(const GameSettings& settings) { settings_ = &settings; }
    void ReadSettings(GameSettings&&) = delete;

    // The picture of the game, decoded after the field was prepared on its placeholder: it takes
    // the background's place (and the texture's, with Voyeur). Nothing with a null picture.
    void ShowPicture(const ScaledPicture& picture);

    // The settings it reads took another look (Textured, Voyeur, Animations): the texture tile
    // and the break frames follow them; the background and the stones' size stay. Throws as
    // Prepare does, keeping every picture: the settings must then go back to the look the
    // pictures were made for.
    void Restyle(RandomSource& random);

    // The same game drawn with stones of another size (a window that grew or shrank): the
    // background, the special stones and the break frames are made anew for that size from
    // picture (the game's background, as given to Prepare), the texture tile stays. Throws as
    // Prepare does, keeping the pictures it had. With newPicture they are made anew also at the
    // stone size they have (the picture was decoded anew, larger).
    void Rescale(int stoneWidth, int stoneHeight, const ScaledPicture& picture,
                 bool newPicture = false);

    QSize FieldSize() const { return background_.size(); }
    QSize StoneSize() const { return {stoneWidth_, stoneHeight_}; }

    // Cell index of board at its place shifted by (dx, dy); contours always at the cell's own
    // place, taken from board. A cell of the last column or row drawn at its own place also
    // clears the pixels just outside the field's edge where its contour line may have stood.
    QRect DrawStone(QImage& canvas, const Board& board, int index, int dx, int dy, DrawFlags flags);
    // A stone of the ramp, which belongs to no cell, with its top-left corner at (x, y): no
    // contour, no ground under a special stone, nothing at all for an empty or white one.
    QRect DrawRampStone(QImage& canvas, const Stone& stone, int x, int y);
    // The contour lines of cell index of board.
    QRect DrawContour(QImage& canvas, const Board& board, int index, DrawFlags flags) const;
    // A one-pixel black line from start, length pixels long, end point excluded.
    QRect DrawContourLine(QImage& canvas, Qt::Orientation direction, QPoint start,
                          int length) const;
    // The w x h block of the background at (x, y) to the same place on the canvas.
    QRect CopyGround(QImage& canvas, int x, int y, int w, int h) const;
    // Break frame 0..3 transparently with its top-left corner at (x, y); nothing without frames.
    QRect DrawBreakFrame(QImage& canvas, int frame, int x, int y) const;
    // Every cell of the board in cell-number order.
    void PaintAll(QImage& canvas, const Board& board, DrawFlags flags);

    const QImage& BackgroundBitmap() const { return background_; }
    // What textured stones are tinted from, repeated over the field from its top-left corner:
    // the chosen tile, or with Voyeur the background itself; null unless it was made for
    // Textured.
    const QImage& TextureTile() const { return textureTile_; }
    const QImage& StoneBitmap() const { return stoneBitmap_; }

private:
    // What depends on the stones' size.
    struct SizedPictures {
        int StoneWidth = 0;
        int StoneHeight = 0;
        QImage StoneBitmap;
        QImage Background;
        std::array<QImage, 5> SpecialStones;
        std::array<QImage, PictureName::BreakFrames.size()> BreakFrames;
    };
    static SizedPictures BuildSized(const FieldGeometry& field, const ScaledPicture& picture,
                                    bool stretched, bool actions, bool animations);
    void TakeSized(SizedPictures sized);
    // index is -1 for a ramp stone.
    QRect DrawCell(QImage& canvas, const Stone& stone, int index, int x, int y, const Board& board,
                   DrawFlags flags);
    QRect ClearEdgeBeside(QImage& canvas, int x, int y, const Board& board) const;
    QRect DrawKeyed(QImage& canvas, const QImage& picture, int x, int y) const;
    QRect FillRect(QImage& canvas, QRect rect, QRgb colour) const;
    QRect DrawTinted(QImage& canvas, int x, int y, QRgb brush);
    // Tints each stone from the background, pixel by pixel (Voyeur).
    QRect DrawTintedFromBackground(QImage& canvas, const QRect& target, int x, int y, QRgb brush);
    // The tile tinted in the brush colour, made at its first use.
    const QImage& TintedTile(QRgb brush);

    int columnCount_ = 0;
    int rowCount_ = 0;
    int stoneWidth_ = 0;
    int stoneHeight_ = 0;
    const GameSettings* settings_ = nullptr;
    // How the background was made: stretched over the field (FitWindow at the game's start;
    // the running game's value names the next game's).
    bool backgroundStretched_ = false;
    QImage background_;
    QImage textureTile_;
    // The background is the texture (Voyeur): it is as large as the field, so it is not kept
    // tinted but each stone is tinted from it when drawn.
    bool tileIsBackground_ = false;
    // The tile tinted in every colour drawn so far: a textured stone is a copy from its colour's
    // tile, wherever it lies.
    std::vector<std::pair<QRgb, QImage>> tintedTiles_;
    QImage stoneBitmap_;
    // Entry k - 1 belongs to StoneKind k; null unless Actions was on.
    std::array<QImage, 5> specialStones_;
    // Null unless Animations was on.
    std::array<QImage, PictureName::BreakFrames.size()> breakFrames_;
};

// Nearest-neighbour stretch of picture onto target of dst (clipped to dst); dst is 32-bit.
void StretchPicture(const QImage& picture, QImage& dst, const QRect& target);
// Where a picture of size picture lies on target when drawn as large as it fits with its
// proportions kept, centred: the margins are cut to whole pixels, towards zero.
QRect CentredRect(QSize picture, QSize target);
// The picture stretched onto CentredRect(picture.Size, dst.size()); the margins keep what dst
// holds.
void DrawPictureCentred(const ScaledPicture& picture, QImage& dst);

// The background of a field of that size: the picture stretched over all of it (fitWindow) or
// centred, the margins in the colour of its pixel (1, 1); with whiteEdge row 0 and column 0
// stay white where the picture does not cover them. Throws std::runtime_error without memory.
QImage BackgroundFor(const ScaledPicture& picture, QSize size, bool fitWindow, bool whiteEdge);

// Where a picture of size picture lies on target when drawn as small as it covers all of it with
// its proportions kept, centred: what reaches beyond target is cut off.
QRect CoveringRect(QSize picture, QSize target);
// The picture round a field that does not fill the window: stretched over all of size
// (fitWindow) or covering it with its proportions kept. Centring it as in the field would leave
// it behind the field, the space round the field in its margin colour. Throws std::runtime_error
// without memory.
QImage SurroundFor(const ScaledPicture& picture, QSize size, bool fitWindow);

} // namespace tessalume
