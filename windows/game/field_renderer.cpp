// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_renderer.h"

#include "pictures/stone_bitmaps.h"
#include "pictures/stone_tint.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "windows/game/field_geometry.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessalume {

namespace {

constexpr QRgb Opaque = 0xFF000000;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr ColourValue RgbMask = 0x00FFFFFF;
// The place is the stone's Kind less 1. The two null places have no picture of their own:
// BuildSized fills them by turning the rocket of place 1.
constexpr std::array<const char*, 5> SpecialStoneNames{PictureName::Bomb, PictureName::Rocket,
                                                       nullptr, nullptr, PictureName::Rock};
constexpr int RocketRightSlot = 1;
constexpr int RocketDownSlot = 2;
constexpr int RocketLeftSlot = 3;

// The game's colour values keep red in the low byte; Qt's keep blue there.
QRgb ToRgb(ColourValue colour) {
    // The outer bytes change places and the middle one stays: 0x00332211 becomes 0xFF112233.
    return Opaque | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

bool IsCanvas(const QImage& image) {
    const auto format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

void CheckCanvas(const QImage& canvas) {
    // Rows are written as QRgb, four bytes a pixel; an image with smaller pixels would be written
    // past the end of its rows.
    if (!IsCanvas(canvas)) {
        throw std::invalid_argument("the field is drawn onto 32-bit images only");
    }
}

QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}
const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// The rows of a 32-bit image for drawing a cell: scanLine checks the image for sharing at every
// call, which costs more than a cell's row.
template <class Image> class PixelRows {
public:
    using Byte = std::conditional_t<std::is_const_v<Image>, const uchar, uchar>;
    using Pixel = std::conditional_t<std::is_const_v<Image>, const QRgb, QRgb>;
    // bits() gives a writable image its own pixels once, here. The pointer is good while the image
    // is neither replaced nor copied; a copy taken later would share the pixels written through
    // it.
    explicit PixelRows(Image& image) : bits_(Bits(image)), stride_(image.bytesPerLine()) {}
    Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(bits_ + y * stride_); }

private:
    static const uchar* Bits(const QImage& image) { return image.constBits(); }
    static uchar* Bits(QImage& image) { return image.bits(); }
    Byte* bits_;
    qsizetype stride_;
};

// Copies src with its top-left corner at (x, y) of dst, cut to both pictures.
QRect Blit(QImage& dst, const QImage& src, QRect from, QPoint to) {
    from &= src.rect();
    QRect target = QRect(to, from.size()) & dst.rect();
    // What the edge of dst cuts off at the left or top is skipped in the source too: 32 pixels
    // from column 0 placed at -8 leave 24, read from column 8.
    from = QRect(from.topLeft() + (target.topLeft() - to), target.size());
    if (target.isEmpty() || from.isEmpty()) {
        return {};
    }
    const auto bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    const PixelRows out(dst);
    const PixelRows in(src);
    for (int row = 0; row < target.height(); ++row) {
        std::memcpy(out[target.y() + row] + target.x(), in[from.y() + row] + from.x(), bytes);
    }
    return target;
}

// Calls span(row, tileY, tileX, done, length) for each run of target's rows that lies within one
// copy of a tile repeated from the canvas's top-left corner: the run starts done pixels into the
// row and takes length pixels from (tileX, tileY) of the tile.
template <class Span> void ForEachTileSpan(const QRect& target, QSize tile, Span&& span) {
    // Divisions are slow next to copying a row: one for the column, one for the first row.
    const int firstTileX = target.x() % tile.width();
    // Both remainders serve as places in the tile, so target must be cut to the canvas first: a
    // negative coordinate would give a negative place.
    int tileY = target.y() % tile.height();
    for (int row = target.y(); row <= target.bottom(); ++row) {
        // With a tile 64 wide and a target 32 wide at x 50, the row has two runs: 14 pixels from
        // tile column 50, then 18 from column 0.
        int tileX = firstTileX;
        for (int done = 0; done < target.width(); tileX = 0) {
            const int length = std::min(target.width() - done, tile.width() - tileX);
            span(row, tileY, tileX, done, length);
            done += length;
        }
        if (++tileY == tile.height()) {
            tileY = 0;
        }
    }
}

// The pixel (1, 1) of the picture (its last pixel when it is narrower or lower), where it lies
// in a reduced copy.
QPoint FillPoint(const ScaledPicture& picture) {
    const QSize full = picture.Size;
    const QSize held = picture.Pixels.size();
    const QPoint at = FillPointOf(full);
    // Rounding down keeps the point inside the copy: place 1 of 4000 pixels held as 1000 is 1 *
    // 1000 / 4000 = 0. The full size must not be zero.
    return {at.x() * held.width() / full.width(), at.y() * held.height() / full.height()};
}

QImage NewImage(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    // QImage reports a failed allocation by being null rather than by an exception; drawing on
    // would leave the field without pixels.
    if (image.isNull()) {
        throw std::runtime_error("not enough memory for the field's pictures");
    }
    return image;
}

// Voyeur stones are tinted from the background itself, which then is the one tile; otherwise
// one of the texture tiles is chosen. Null without Textured.
QImage ChooseTextureTile(const GameSettings& settings, const QImage& background,
                         RandomSource& random) {
    if (!settings.Textured) {
        return {};
    }
    if (settings.Voyeur) {
        return background;
    }
    // Only here is a random number drawn; the two cases above leave the random source as it was.
    const int n = random.Uniform(static_cast<int>(PictureName::Tiles.size()));
    const QImage tile = n >= 0 && n < static_cast<int>(PictureName::Tiles.size())
                            ? ResourceImage(PictureName::Tiles[static_cast<std::size_t>(n)])
                            : QImage();
    if (tile.isNull()) {
        throw std::runtime_error("missing texture tile");
    }
    // TintedTile reads the tile's rows as 32-bit pixels, whatever format the resource came in.
    return tile.convertToFormat(QImage::Format_RGB32);
}

using BreakFrames = std::array<QImage, PictureName::BreakFrames.size()>;

BreakFrames LoadBreakFrames(int stoneWidth, int stoneHeight) {
    BreakFrames frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i] =
            LoadStoneBitmap(PictureName::BreakFrames[i], stoneWidth, stoneHeight, BreakKeyColour);
    }
    return frames;
}

} // namespace

void StretchPicture(const QImage& picture, QImage& dst, const QRect& target) {
    CheckCanvas(dst);
    // The scale goes by the whole target, the work by its visible part, so a picture cut by the
    // edge of dst keeps its proportions.
    const QRect visible = target & dst.rect();
    if (picture.isNull() || visible.isEmpty()) {
        return;
    }
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Each target pixel takes the source pixel under its centre.
    std::vector<int> sourceX(static_cast<std::size_t>(visible.width()));
    for (int x = 0; x < visible.width(); ++x) {
        // Twice the distance plus 1 is the pixel's centre in half pixels. From 4 source pixels to
        // 8, x 3 gives 7 * 4 / 16 = 1 and x 7 gives 15 * 4 / 16 = 3. The offset stays below twice
        // the target's width, so the result stays inside the source; 64 bits keep the product from
        // overflowing.
        const qint64 offset = 2LL * (visible.x() + x - target.x()) + 1;
        sourceX[static_cast<std::size_t>(x)] =
            static_cast<int>(offset * source.width() / (2LL * target.width()));
    }
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const qint64 offset = 2LL * (y - target.y()) + 1;
        const int sy = static_cast<int>(offset * source.height() / (2LL * target.height()));
        const QRgb* in = Row(source, sy);
        QRgb* out = Row(dst, y) + visible.x();
        for (int x = 0; x < visible.width(); ++x) {
            out[x] = in[sourceX[static_cast<std::size_t>(x)]] | Opaque;
        }
    }
}

QRect CentredRect(QSize picture, QSize target) {
    const double pw = picture.width();
    const double ph = picture.height();
    const double tw = target.width();
    const double th = target.height();
    if (pw / ph > tw / th) {
        // A picture of 200 by 100 in 100 by 100 gets a = 50 rows and a margin m of 25: rows 25 to
        // 74. When the rest is odd, the rectangle grows by a row and the margins stay equal: in
        // 101 rows it takes 25 to 75.
        const int a = static_cast<int>(ph * (tw / pw));
        const int m = static_cast<int>((th - a) / 2);
        return QRect(QPoint(0, m), QPoint(target.width() - 1, target.height() - m - 1));
    }
    const int a = static_cast<int>(pw * (th / ph));
    const int m = static_cast<int>((tw - a) / 2);
    return QRect(QPoint(m, 0), QPoint(target.width() - m - 1, target.height() - 1));
}

void DrawPictureCentred(const ScaledPicture& picture, QImage& dst) {
    if (picture.IsNull() || dst.isNull()) {
        return;
    }
    StretchPicture(picture.Pixels, dst, CentredRect(picture.Size, dst.size()));
}

QImage BackgroundFor(const ScaledPicture& picture, QSize size, bool fitWindow, bool whiteEdge) {
    QImage background = NewImage(size.width(), size.height(), QImage::Format_RGB32);
    // The pixels may be a reduced copy, so the full Size goes along with them: CentredRect takes
    // the proportions from it.
    const ScaledPicture rgbPicture(picture.Pixels.convertToFormat(QImage::Format_RGB32),
                                   picture.Size);
    if (fitWindow && !rgbPicture.Pixels.isNull()) {
        // The stretched picture covers every pixel: a ground under it would never be seen.
        StretchPicture(rgbPicture.Pixels, background, background.rect());
        return background;
    }
    background.fill(White);
    const QRgb fill = rgbPicture.Pixels.pixel(FillPoint(picture));
    const int edge = whiteEdge ? 1 : 0;
    // whiteEdge keeps row 0 and column 0 white, but a picture centred afterwards covers the part
    // of them it reaches.
    for (int y = edge; y < size.height(); ++y) {
        std::fill_n(Row(background, y) + edge, size.width() - edge, fill | Opaque);
    }
    if (!fitWindow) {
        DrawPictureCentred(rgbPicture, background);
    }
    return background;
}

QRect CoveringRect(QSize picture, QSize target) {
    const double pw = picture.width();
    const double ph = picture.height();
    const double tw = target.width();
    const double th = target.height();
    if (pw / ph > tw / th) {
        // Rounded up so that no strip of the target stays bare: 200 by 100 over 100 by 100 gives a
        // = 200, from x -50 to 149.
        const int a = static_cast<int>(std::ceil(pw * (th / ph)));
        const int m = (a - target.width()) / 2;
        return QRect(-m, 0, a, target.height());
    }
    const int a = static_cast<int>(std::ceil(ph * (tw / pw)));
    const int m = (a - target.height()) / 2;
    return QRect(0, -m, target.width(), a);
}

QImage SurroundFor(const ScaledPicture& picture, QSize size, bool fitWindow) {
    if (picture.IsNull()) {
        throw std::runtime_error("no background picture");
    }
    QImage surround = NewImage(size.width(), size.height(), QImage::Format_RGB32);
    // Round the field the picture is enlarged many times: filtered, it reads as a picture and
    // not as blocks. The field itself keeps its exact pixels.
    QPainter painter(&surround);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(fitWindow ? surround.rect() : CoveringRect(picture.Size, size)),
                      picture.Pixels);
    // The painter must let go of the image before it is returned.
    painter.end();
    return surround;
}

void FieldRenderer::Prepare(const GameSettings& settings, int columnCount, int rowCount,
                            const ScaledPicture& picture, RandomSource& random) {
    const FieldGeometry field{columnCount, rowCount, settings.StoneWidth, settings.StoneHeight};
    // Everything is built aside first, so a failure leaves the previous game's pictures whole.
    SizedPictures sized =
        BuildSized(field, picture, settings.FitWindow, settings.Actions, settings.Animations);
    // Takes the new background, not background_, which still belongs to the previous game: with
    // Voyeur it becomes the tile.
    QImage textureTile = ChooseTextureTile(settings, sized.Background, random);

    columnCount_ = columnCount;
    rowCount_ = rowCount;
    // The settings are kept by address and must outlive their use here. Drawing reads them anew
    // for each stone, while the stretching is copied and holds until the next Prepare.
    settings_ = &settings;
    backgroundStretched_ = settings.FitWindow;
    textureTile_ = std::move(textureTile);
    tileIsBackground_ = settings.Textured && settings.Voyeur;
    // These were tinted from the old tile; kept, they would show its grain again for the same
    // colours.
    tintedTiles_.clear();
    TakeSized(std::move(sized));
}

void FieldRenderer::Rescale(int stoneWidth, int stoneHeight, const ScaledPicture& picture,
                            bool newPicture) {
    if (stoneWidth == stoneWidth_ && stoneHeight == stoneHeight_ && !newPicture) {
        return;
    }
    const FieldGeometry field{columnCount_, rowCount_, stoneWidth, stoneHeight};
    // The special stones and the break frames are made again if they were made.
    TakeSized(BuildSized(field, picture, backgroundStretched_, !specialStones_[0].isNull(),
                         !breakFrames_[0].isNull()));
    if (tileIsBackground_) {
        // The tile must follow the background, or stones would show the old picture or size. The
        // assignment shares the pixels. tintedTiles_ needs no clearing, since DrawTinted passes it
        // by in this case.
        textureTile_ = background_;
    }
}

FieldRenderer::SizedPictures FieldRenderer::BuildSized(const FieldGeometry& field,
                                                       const ScaledPicture& picture, bool stretched,
                                                       bool actions, bool animations) {
    if (picture.IsNull()) {
        throw std::runtime_error("no background picture");
    }
    // Checked before anything is allocated and before the sizes are narrowed to int, which the
    // limit on pixels makes lossless.
    if (!field.Fits()) {
        throw std::runtime_error("a field that cannot be built");
    }
    const int width = static_cast<int>(field.Width());
    const int height = static_cast<int>(field.Height());
    SizedPictures sized;
    sized.StoneWidth = field.StoneWidth;
    sized.StoneHeight = field.StoneHeight;
    // Three bytes a pixel, as TintStoneRow takes for its second row; DrawTintedFromBackground uses
    // this as working space for one stone.
    sized.StoneBitmap = NewImage(field.StoneWidth, field.StoneHeight, QImage::Format_BGR888);

    sized.Background = BackgroundFor(picture, {width, height}, stretched, true);

    if (actions) {
        for (std::size_t k = 0; k < sized.SpecialStones.size(); ++k) {
            if (SpecialStoneNames[k] != nullptr) {
                sized.SpecialStones[k] =
                    LoadStoneBitmap(SpecialStoneNames[k], field.StoneWidth, field.StoneHeight);
            }
        }
        // Both turns read the picture in RocketRightSlot, so they come after the loop that loads
        // it.
        RotateBitmap(270, sized.SpecialStones[RocketRightSlot],
                     sized.SpecialStones[RocketDownSlot]);
        RotateBitmap(180, sized.SpecialStones[RocketRightSlot],
                     sized.SpecialStones[RocketLeftSlot]);
    }
    if (animations) {
        sized.BreakFrames = LoadBreakFrames(field.StoneWidth, field.StoneHeight);
    }
    return sized;
}

void FieldRenderer::TakeSized(SizedPictures sized) {
    // Nothing but moves: whatever can fail has been done in BuildSized, so the pictures of one
    // size replace those of another as a set.
    stoneWidth_ = sized.StoneWidth;
    stoneHeight_ = sized.StoneHeight;
    stoneBitmap_ = std::move(sized.StoneBitmap);
    background_ = std::move(sized.Background);
    specialStones_ = std::move(sized.SpecialStones);
    breakFrames_ = std::move(sized.BreakFrames);
}

void FieldRenderer::ShowPicture(const ScaledPicture& picture) {
    if (picture.IsNull() || background_.isNull()) {
        return;
    }
    // The new background has the old one's size, so no stone picture needs making again.
    background_ = BackgroundFor(picture, background_.size(), backgroundStretched_, true);
    if (tileIsBackground_) {
        textureTile_ = background_;
    }
}

void FieldRenderer::Restyle(RandomSource& random) {
    const GameSettings& look = *settings_;
    // The tile stays as long as its source does, so the stones keep their grain.
    const bool tileIsBackground = look.Textured && look.Voyeur;
    // Textured equal to isNull() means that a tile is wanted and missing, or there and not wanted.
    // The second test catches a change between the background and a texture while a tile is there.
    const bool newTile =
        look.Textured == textureTile_.isNull() || tileIsBackground != tileIsBackground_;
    QImage textureTile = newTile ? ChooseTextureTile(look, background_, random) : textureTile_;
    // Both are made as local copies first: if the loading below throws, the members still match
    // one another. Frames once loaded are kept when Animations is switched off.
    BreakFrames breakFrames = breakFrames_;
    if (look.Animations && breakFrames[0].isNull()) {
        breakFrames = LoadBreakFrames(stoneWidth_, stoneHeight_);
    }
    if (newTile) {
        textureTile_ = std::move(textureTile);
        tileIsBackground_ = tileIsBackground;
        tintedTiles_.clear();
    }
    breakFrames_ = std::move(breakFrames);
}

QRect FieldRenderer::DrawStone(QImage& canvas, const Board& board, int index, int dx, int dy,
                               DrawFlags flags) {
    CheckCanvas(canvas);
    const int left = index % board.ColumnCount * stoneWidth_;
    const int top = index / board.ColumnCount * stoneHeight_;
    QRect changed;
    // A stone at rest wipes the line beside the last column or row before DrawCell may draw it
    // again; one shown off its place leaves that strip alone.
    if (dx == 0 && dy == 0) {
        changed = ClearEdgeBeside(canvas, left, top, board);
    }
    return changed | DrawCell(canvas, board.Stones[static_cast<std::size_t>(index)], index,
                              left + dx, top + dy, board, flags);
}

QRect FieldRenderer::DrawRampStone(QImage& canvas, const Stone& stone, int x, int y) {
    CheckCanvas(canvas);
    static const Board none;
    // Index -1 marks a stone off the board: an absent one leaves the canvas as it is, and no
    // contour is looked up, so the empty board's stones are never read.
    return DrawCell(canvas, stone, -1, x, y, none, {true, false, false});
}

QRect FieldRenderer::ClearEdgeBeside(QImage& canvas, int x, int y, const Board& board) const {
    // Only this cell's right or bottom contour line is ever drawn there.
    const int right = board.ColumnCount * stoneWidth_;
    const int bottom = board.RowCount * stoneHeight_;
    const bool lastColumn = x + stoneWidth_ == right;
    const bool lastRow = y + stoneHeight_ == bottom;
    QRect changed;
    if (lastColumn) {
        // The cell in both the last column and the last row takes the corner pixel along, which no
        // other cell's strip reaches.
        changed |= CopyGround(canvas, right, y, 1, stoneHeight_ + (lastRow ? 1 : 0));
    }
    if (lastRow) {
        changed |= CopyGround(canvas, x, bottom, stoneWidth_, 1);
    }
    return changed;
}

QRect FieldRenderer::DrawCell(QImage& canvas, const Stone& stone, int index, int x, int y,
                              const Board& board, DrawFlags flags) {
    // An absent stone and a white one are drawn alike, as bare ground.
    const ColourValue brush = stone.Present ? stone.Colour : WhiteColour;

    if ((brush & RgbMask) == WhiteColour) {
        if (index == -1) {
            return {};
        }
        return CopyGround(canvas, x, y, stoneWidth_, stoneHeight_);
    }

    const GameSettings& look = *settings_;
    if (look.Actions && stone.Kind != StoneKind::Normal) {
        QRect changed;
        if (!flags.RampDrawing) {
            changed = CopyGround(canvas, x, y, stoneWidth_, stoneHeight_);
        }
        // A kind without a place in the table draws no more than the ground, and a place without a
        // picture does the same, as DrawKeyed skips null pictures.
        const auto slot = static_cast<std::size_t>(stone.Kind) - 1;
        if (slot < specialStones_.size()) {
            changed |= DrawKeyed(canvas, specialStones_[slot], x, y);
        }
        return changed;
    }

    if (look.Textured) {
        QRect changed = DrawTinted(canvas, x, y, ToRgb(brush));
        // A contour depends on the neighbours on the board, so stones on the ramp and dropping
        // stones get none here.
        if (look.DrawRect && index != -1 && !flags.RampDrawing && !flags.StoneDropping) {
            changed |= DrawContour(canvas, board, index, flags);
        }
        return changed;
    }

    const QRect cell(x, y, stoneWidth_, stoneHeight_);
    QRect changed = FillRect(canvas, cell, ToRgb(brush));
    // Each stone has its own full frame here. The lines lie on the cell's outermost pixels, so
    // changed covers them already.
    if (!look.DrawRect) {
        DrawContourLine(canvas, Qt::Horizontal, cell.topLeft(), cell.width());
        DrawContourLine(canvas, Qt::Horizontal, cell.bottomLeft(), cell.width());
        DrawContourLine(canvas, Qt::Vertical, cell.topLeft(), cell.height());
        DrawContourLine(canvas, Qt::Vertical, cell.topRight(), cell.height());
    } else if (!flags.RampDrawing) {
        changed |= DrawContour(canvas, board, index, flags);
    }
    return changed;
}

QRect FieldRenderer::DrawContour(QImage& canvas, const Board& board, int index,
                                 DrawFlags flags) const {
    const auto count = static_cast<int>(board.Stones.size());
    if (flags.AnimationBusy || index < 0 || index >= count) {
        return {};
    }
    const Stone& s = board.Stones[static_cast<std::size_t>(index)];
    if (!s.Present || s.Kind != StoneKind::Normal) {
        return {};
    }
    const std::array<std::int32_t, 4> around = board.Neighbours(index);
    auto cellAt = [&](NeighbourSlot slot) -> const Stone* {
        const int n = around[slot];
        return n >= 0 && n < count ? &board.Stones[static_cast<std::size_t>(n)] : nullptr;
    };
    auto bordersOn = [&](const Stone* other) {
        return other == nullptr || !other->Present || other->Colour != s.Colour;
    };
    auto notNormalStone = [](const Stone* other) {
        // other must not be null; the callers below test for the edge of the field first.
        return !other->Present || other->Kind != StoneKind::Normal;
    };

    const int left = index % board.ColumnCount * stoneWidth_;
    const int top = index / board.ColumnCount * stoneHeight_;
    const QPoint topLeft(left, top);
    QRect changed;
    if (bordersOn(cellAt(Above))) {
        changed |= DrawContourLine(canvas, Qt::Horizontal, topLeft, stoneWidth_);
    }
    if (bordersOn(cellAt(LeftOf))) {
        changed |= DrawContourLine(canvas, Qt::Vertical, topLeft, stoneHeight_);
    }
    // The right and lower neighbours draw a colour border themselves, as their left and top.
    if (const Stone* right = cellAt(RightOf); right == nullptr) {
        // At the field's edge the line goes into the spare pixel column after the last cell, which
        // ClearEdgeBeside wipes.
        changed |= DrawContourLine(canvas, Qt::Vertical, {left + stoneWidth_, top}, stoneHeight_);
    } else if (notNormalStone(right)) {
        // Such a neighbour draws no contour, so the line is drawn here, on this cell's last pixel
        // column: with stones 32 wide, x 31 in column 0. At x 32 it would go with the neighbour's
        // next redraw.
        changed |=
            DrawContourLine(canvas, Qt::Vertical, {left + stoneWidth_ - 1, top}, stoneHeight_);
    }
    if (const Stone* below = cellAt(Below); below == nullptr) {
        changed |= DrawContourLine(canvas, Qt::Horizontal, {left, top + stoneHeight_}, stoneWidth_);
    } else if (notNormalStone(below)) {
        changed |=
            DrawContourLine(canvas, Qt::Horizontal, {left, top + stoneHeight_ - 1}, stoneWidth_);
    }
    return changed;
}

QRect FieldRenderer::DrawContourLine(QImage& canvas, Qt::Orientation direction, QPoint start,
                                     int length) const {
    const QRect line = direction == Qt::Horizontal ? QRect(start.x(), start.y(), length, 1)
                                                   : QRect(start.x(), start.y(), 1, length);
    return FillRect(canvas, line, Black);
}

QRect FieldRenderer::CopyGround(QImage& canvas, int x, int y, int w, int h) const {
    CheckCanvas(canvas);
    return Blit(canvas, background_, QRect(x, y, w, h), {x, y});
}

QRect FieldRenderer::DrawBreakFrame(QImage& canvas, int frame, int x, int y) const {
    CheckCanvas(canvas);
    if (frame < 0 || frame >= static_cast<int>(breakFrames_.size())) {
        return {};
    }
    return DrawKeyed(canvas, breakFrames_[static_cast<std::size_t>(frame)], x, y);
}

void FieldRenderer::PaintAll(QImage& canvas, const Board& board, DrawFlags flags) {
    CheckCanvas(canvas);
    // The pixel column and row past the last cell belong to no cell; a full paint clears what
    // contour lines left there before.
    const int right = board.ColumnCount * stoneWidth_;
    const int bottom = board.RowCount * stoneHeight_;
    // Must come before the stones: those in the last column and row draw contour lines into these
    // strips.
    CopyGround(canvas, right, 0, canvas.width() - right, canvas.height());
    CopyGround(canvas, 0, bottom, canvas.width(), canvas.height() - bottom);
    for (int index = 0; index < board.TotalStones; ++index) {
        DrawStone(canvas, board, index, 0, 0, flags);
    }
}

QRect FieldRenderer::DrawKeyed(QImage& canvas, const QImage& picture, int x, int y) const {
    const QRect target = QRect(x, y, picture.width(), picture.height()) & canvas.rect();
    if (picture.isNull() || target.isEmpty()) {
        return {};
    }
    const PixelRows pictureRows(picture);
    const PixelRows canvasRows(canvas);
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const QRgb* in = pictureRows[row - y] + (target.x() - x);
        QRgb* out = canvasRows[row] + target.x();
        for (int i = 0; i < target.width(); ++i) {
            // Alpha is a yes or no here: 0 leaves the canvas, anything else replaces it without
            // blending.
            if (qAlpha(in[i]) != 0) {
                out[i] = in[i];
            }
        }
    }
    return target;
}

QRect FieldRenderer::FillRect(QImage& canvas, QRect rect, QRgb colour) const {
    rect &= canvas.rect();
    if (rect.isEmpty()) {
        return {};
    }
    const qsizetype stride = canvas.bytesPerLine();
    // bits() is asked once, before the loop; the steps are in bytes, hence 4 to a pixel, and the
    // stride takes in padding at a row's end.
    uchar* row = canvas.bits() + rect.y() * stride + 4 * rect.x();
    for (int i = 0; i < rect.height(); ++i, row += stride) {
        std::fill_n(reinterpret_cast<QRgb*>(row), rect.width(), colour);
    }
    return rect;
}

QRect FieldRenderer::DrawTinted(QImage& canvas, int x, int y, QRgb brush) {
    const QRect target = QRect(x, y, stoneWidth_, stoneHeight_) & canvas.rect();
    if (target.isEmpty() || textureTile_.isNull()) {
        return {};
    }
    // Tinted cell by cell: the tile is as large as the field, and TintedTile would keep one such
    // picture for each colour.
    if (tileIsBackground_) {
        return DrawTintedFromBackground(canvas, target, x, y, brush);
    }
    const QImage& tile = TintedTile(brush);
    const PixelRows out(canvas);
    const PixelRows in(tile);
    // The tile is laid from the canvas's corner, not the stone's, so the grain runs on from one
    // stone to the next.
    ForEachTileSpan(target, tile.size(), [&](int row, int tileY, int tileX, int done, int length) {
        std::memcpy(out[row] + target.x() + done, in[tileY] + tileX,
                    static_cast<std::size_t>(length) * sizeof(QRgb));
    });
    return target;
}

const QImage& FieldRenderer::TintedTile(QRgb brush) {
    for (const auto& [colour, tile] : tintedTiles_) {
        if (colour == brush) {
            return tile;
        }
    }
    QImage tile = NewImage(textureTile_.width(), textureTile_.height(), QImage::Format_RGB32);
    // TintStoneRow also fills a row of three bytes a pixel; each pass writes over it, as only the
    // 32-bit row is kept here.
    std::vector<uchar> stoneRow(static_cast<std::size_t>(3 * tile.width()));
    for (int y = 0; y < tile.height(); ++y) {
        TintStoneRow(Row(textureTile_, y), stoneRow.data(), Row(tile, y), tile.width(), brush);
    }
    // The reference ends when Prepare or Restyle clears the list; DrawTinted uses it within one
    // call.
    return tintedTiles_.emplace_back(brush, std::move(tile)).second;
}

QRect FieldRenderer::DrawTintedFromBackground(QImage& canvas, const QRect& target, int x, int y,
                                              QRgb brush) {
    const qsizetype stoneStride = stoneBitmap_.bytesPerLine();
    // Starts at the pixel of the stone that target starts at: a stone at x -8 is cut by 8 pixels,
    // so 3 * 8 = 24 bytes are skipped in each row.
    uchar* stone = stoneBitmap_.bits() + (target.y() - y) * stoneStride + 3 * (target.x() - x);
    const PixelRows out(canvas);
    // as_const picks the reading overload of Bits: textureTile_ shares its pixels with
    // background_, and asking for writable ones would copy the whole picture.
    const PixelRows in(std::as_const(textureTile_));
    // A canvas other than the field's (the ramp's) may reach past the background's edge.
    ForEachTileSpan(
        target, textureTile_.size(), [&](int row, int tileY, int tileX, int done, int length) {
            TintStoneRow(in[tileY] + tileX, stone + (row - target.y()) * stoneStride + 3 * done,
                         out[row] + target.x() + done, length, brush);
        });
    return target;
}

} // namespace tessalume
