// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the game carries and writes them into the given folder, plus a contact
// sheet that shows them all enlarged, for looking them over.
//
//   make_pictures <outdir> <contact_sheet.png> <scalable_icon.svg>
//
// Everything is drawn from fixed seeds, so two runs write the same bytes.

#include "pictures_common.h"
#include "pictures_digits.h"
#include "pictures_glyphs.h"
#include "pictures_icons.h"
#include "pictures_landscape.h"
#include "pictures_main_icon.h"
#include "pictures_stones.h"
#include "pictures_textures.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <vector>

using namespace pictures;

namespace {

// Builds one list of named images in memory and takes the rest from it: main writes each entry to
// a file, then passes the same list to ContactSheet, so the sheet shows the images as drawn and
// not as read back. Names tie the parts together: they give the file names, the row grouping and
// the lookups for the sample views, so a renamed picture must be renamed in those lookups too. The
// order of the list is also the order on the sheet. The scalable icon is markup and stays outside
// the list. The first failed write ends the run with exit code 1 and leaves the files already
// written in place.
constexpr int JpegQuality = 90;
constexpr int SheetZoom = 4;
constexpr int SheetWidth = 1500;
// Scale 1 must stay in the list, since FieldSample looks the stones up by their bare names. A new
// scale also needs its ending in Family, or its pictures are not grouped.
constexpr int StoneScales[] = {1, 2, 4};

// The ending of the name of a picture drawn scale times as large as its own size.
QString ScaleEnding(int scale) {
    // Scale 1 leaves the name bare; 2 gives "_2X" and 4 gives "_4X".
    return scale == 1 ? QString() : QStringLiteral("_%1X").arg(scale);
}

// The format is used twice: as the file's ending and as the format name given to the image writer.
struct Picture {
    QString name;   // upper-case base name
    QString format; // "bmp", "png" or "jpg"
    QImage image;
};

// Relatives should be added next to each other, because the sheet starts a new row whenever the
// family changes from one entry to the next.
std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    const std::pair<const char*, FigurePainter> glyphs[] = {
        {"SB_NEU", PaintNewGame},       {"SB_UNDO", PaintUndo},   {"SB_INFO", PaintStatistics},
        {"SB_CFG", PaintConfiguration}, {"SB_ABOUT", PaintAbout}, {"SB_HELP", PaintHelp},
        {"SB_QUIT", PaintClose},        {"BTN_SAVE", PaintSave},  {"BTN_RESTORE", PaintRestore},
        {"BTN_CHOOSE", PaintChoose},
    };
    // What the buttons and the count-down show comes twice: at its own size and drawn again at
    // twice the size, for screens of more device pixels.
    for (const int scale : {1, 2}) {
        const QString suffix = ScaleEnding(scale);
        for (const auto& [name, paint] : glyphs) {
            all.push_back({name + suffix, "bmp", ThreeStateGlyph(GlyphSize, paint, scale)});
        }
        all.push_back({"SB_SWITCHD" + suffix, "bmp",
                       ThreeStateGlyph(SwitchGlyphSize, SwitchArrow(true), scale)});
        all.push_back({"SB_SWITCHL" + suffix, "bmp",
                       ThreeStateGlyph(SwitchGlyphSize, SwitchArrow(false), scale)});
        all.push_back({"SB_ARROWUP" + suffix, "png", CountArrow(true, scale)});
        all.push_back({"SB_ARROWDOWN" + suffix, "png", CountArrow(false, scale)});
        for (int i = 0; i < 10; ++i) {
            all.push_back({QStringLiteral("DIGIT%1").arg(i) + suffix, "bmp",
                           Digit(DigitSegmentMasks[i], scale)});
        }
        // The argument is a segment mask and not a digit: with no bit set this is the blank place,
        // while the figure 0 comes from DigitSegmentMasks[0].
        all.push_back({"DIGITLEER" + suffix, "bmp", Digit(0, scale)});
        all.push_back({"WORDICON" + suffix, "png", WordIcon(scale)});
    }
    all.push_back({"KACHEL1", "bmp", MarbleTile()});
    all.push_back({"KACHEL2", "bmp", BrushedTile()});
    all.push_back({"KACHEL3", "bmp", SandstoneTile()});
    all.push_back({"KACHEL4", "bmp", RippleTile()});
    // The stone pictures also come at two and four times their size, for larger stones.
    for (const int scale : StoneScales) {
        const QString suffix = ScaleEnding(scale);
        all.push_back({"ACTBMP1" + suffix, "bmp", Bomb(scale)});
        all.push_back({"ACTBMP2" + suffix, "bmp", Rocket(scale)});
        all.push_back({"ACTBMP3" + suffix, "bmp", Rock(scale)});
        for (int i = 0; i < BreakFrames; ++i) {
            all.push_back({QStringLiteral("BREAK%1").arg(i) + suffix, "bmp", BreakFrame(i, scale)});
        }
    }
    all.push_back({"MAKERPIC", "bmp", MakerPortrait()});
    for (const int size : MainIconSizes) {
        // One size carries the bare name; the others get their size appended. Family cuts trailing
        // digits, so all of them still share a row.
        const QString name = size == MainIconSize ? QStringLiteral("MAINICON")
                                                  : QStringLiteral("MAINICON%1").arg(size);
        all.push_back({name, "png", MainIcon(size)});
    }
    all.push_back({"JPG_BACK", "jpg", Landscape()});
    return all;
}

bool Write(const Picture& picture, const QDir& dir) {
    const QString path = dir.filePath(picture.name + "." + picture.format);
    QImageWriter writer(path, picture.format.toLatin1());
    if (picture.format == "jpg") {
        writer.setQuality(JpegQuality);
    }
    // A file that cannot be opened is also reported here, since the writer opens the path itself.
    if (!writer.write(picture.image)) {
        std::fprintf(stderr, "make_pictures: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// A stone of the given colour tinted from the texture as the field draws it.
QImage TintedStones(const QImage& tile, const QRgb colours[2]) {
    // Four columns of 20 and two rows of 21 make a sample of 80 x 42 pixels.
    constexpr int StoneW = 20;
    constexpr int StoneH = 21;
    constexpr int Columns = 4;
    constexpr int Rows = 2;
    QImage out(StoneW * Columns, StoneH * Rows, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Columns alternate between the two colours: x 0 to 19 takes the first, 20 to 39 the
            // second, 40 to 59 the first again.
            const QRgb s = colours[(x / StoneW) % 2];
            // The texture repeats by the position in the whole sample, not in the stone, so it
            // runs on across stone borders.
            const QRgb t = tile.pixel(x % TileSize, y % TileSize);
            // White texture leaves the colour unchanged, and darker texture moves each channel by
            // its distance from white. With a texture value of 200 the distance is 55: a channel
            // of 255 drops to 200, while one of 0 rises to 55, because the absolute value folds it
            // back.
            const int r = std::abs(qRed(s) - (255 - qRed(t)));
            const int g = std::abs(qGreen(s) - (255 - qGreen(t)));
            const int b = std::abs(qBlue(s) - (255 - qBlue(t)));
            // Only the left and top edges are black; the neighbouring stone's edge closes the
            // other two sides.
            const bool frame = x % StoneW == 0 || y % StoneH == 0;
            out.setPixel(x, y, frame ? 0xFF000000 : qRgb(r, g, b));
        }
    }
    return out;
}

// A piece of field at stone size over the background: flat stones, the special stones and the
// break frames, all drawn with their key colour left out.
QImage FieldSample(const std::vector<Picture>& all) {
    // Finds a picture by its exact name and converts it to RGB32, so that pixels can be compared
    // with the key colour in one format. An unknown name gives a null image.
    auto find = [&](const QString& name) {
        for (const Picture& p : all) {
            if (p.name == name) {
                return p.image.convertToFormat(QImage::Format_RGB32);
            }
        }
        return QImage();
    };
    constexpr int StoneW = 20;
    constexpr int StoneH = 21;
    const QImage back = find("JPG_BACK");
    QImage field(StoneW * 8, StoneH * 3, QImage::Format_RGB32);
    QPainter p(&field);
    // Copies the part of the background that starts at (60, 250), at its own size, without
    // scaling.
    p.drawImage(0, 0, back, 60, 250, field.width(), field.height());
    const QRgb colours[] = {0xFFFF0000, 0xFF0000FF, 0xFF00C000, 0xFFFFFF00};
    // One entry for each column of the middle row; the empty string marks a cell that gets a flat
    // stone instead.
    const char* specials[] = {"ACTBMP1", "ACTBMP2", "ACTBMP3", "BREAK0",
                              "BREAK1",  "BREAK2",  "BREAK3",  ""};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 8; ++column) {
            const QRect cell(column * StoneW, row * StoneH, StoneW, StoneH);
            if (row == 1 && specials[column][0] != 0) {
                const QImage sprite = find(specials[column]);
                // The bottom left pixel defines the key colour, so a sprite must show its
                // background in that corner. Only exact matches are left out.
                const QRgb key = sprite.pixel(0, sprite.height() - 1);
                for (int y = 0; y < sprite.height(); ++y) {
                    for (int x = 0; x < sprite.width(); ++x) {
                        // The limits on x and y keep a sprite larger than a cell from spilling
                        // into its neighbours.
                        if (sprite.pixel(x, y) != key && x < StoneW && y < StoneH) {
                            field.setPixel(cell.x() + x, cell.y() + y, sprite.pixel(x, y));
                        }
                    }
                }
                continue;
            }
            if (row == 2 && column >= 6) {
                continue; // empty cells show the background
            }
            // Stepping by 3 along a row and by 1 down a column, modulo 4, gives adjoining flat
            // stones different colours: the top row runs 0, 3, 2, 1, 0, 3, 2, 1.
            p.fillRect(cell, QColor(colours[(row + column * 3) % 4]));
            p.setPen(Qt::black);
            // A one pixel outline covers one pixel more than the rectangle's width and height, so
            // both are reduced to stay inside the cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return field;
}

// Places labelled pictures from left to right and wraps into rows. x_ and y_ mark the next free
// place, and rowHeight_ the tallest entry of the current row. The canvas does not grow, so all
// rows together must fit into its 4000 pixels.
class Sheet {
public:
    Sheet() : image_(SheetWidth, 4000, QImage::Format_RGB32) { image_.fill(0xFFD4D4D4); }
    void Add(const QString& label, const QImage& picture, int zoom = SheetZoom) {
        // The fast transformation repeats pixels without smoothing, so single pixels can be judged
        // when enlarged.
        const QImage big =
            picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Small pictures still take 110 pixels, to leave room for their labels.
        const int width = std::max(big.width(), 110);
        if (x_ + width > SheetWidth - Margin) {
            NewRow();
        }
        QPainter p(&image_);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        p.setPen(Qt::black);
        p.drawText(QRect(x_, y_, width + 40, LabelHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
        p.drawImage(x_, y_ + LabelHeight, big);
        x_ += width + Margin;
        rowHeight_ = std::max(rowHeight_, big.height() + LabelHeight);
    }
    // An empty row has height 0 and adds no gap, so callers may start a new row without checking
    // whether one has just begun.
    void NewRow() {
        if (rowHeight_ > 0) {
            y_ += rowHeight_ + Margin;
        }
        x_ = Margin;
        rowHeight_ = 0;
    }
    QImage Result() {
        // Closes the last row first, since y_ counts only finished rows; the image is then cropped
        // there.
        NewRow();
        return image_.copy(0, 0, SheetWidth, y_);
    }

private:
    static constexpr int Margin = 14;
    static constexpr int LabelHeight = 16;
    QImage image_;
    int x_ = Margin;
    int y_ = Margin;
    int rowHeight_ = 0;
};

// Pictures of one family share a row of the sheet: the glyphs, the textures, the digits, ...
QString Family(const QString& name) {
    // The scale ending is taken off, the rest grouped, and the ending put back: "DIGIT3_2X"
    // becomes "DIGIT_2X", a row apart from "DIGIT". Left on, its final X would stop the trimming
    // of digits below.
    for (const QString& ending : {ScaleEnding(2), ScaleEnding(4)}) {
        if (name.endsWith(ending)) {
            return Family(name.chopped(ending.size())) + ending;
        }
    }
    if (name.startsWith(QStringLiteral("SB_"))) {
        return name.left(3);
    }
    QString family = name;
    while (!family.isEmpty() && family.back().isDigit()) {
        family.chop(1);
    }
    // The blank digit has no number to trim, so it is assigned to the digits by name.
    return family == QStringLiteral("DIGITLEER") ? QStringLiteral("DIGIT") : family;
}

// A glyph as the tool bar shows it: its key colour replaced by the button face.
QImage OnButtonFace(const QImage& glyph) {
    QImage out = glyph.convertToFormat(QImage::Format_RGB32);
    // Taken after the conversion, so that key and pixels are compared in the same format.
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (out.pixel(x, y) == key) {
                out.setPixel(x, y, ButtonFace);
            }
        }
    }
    return out;
}

QImage ContactSheet(const std::vector<Picture>& all) {
    Sheet sheet;
    for (const Picture& picture : all) {
        // The count arrows share the prefix but are PNG, and are left out of this key colour view.
        if (picture.name.startsWith("SB_") && picture.format == "bmp") {
            sheet.Add(picture.name + " on a button", OnButtonFace(picture.image));
        }
    }
    QString group;
    for (const Picture& picture : all) {
        const QString prefix = Family(picture.name);
        if (prefix != group) {
            sheet.NewRow();
            group = prefix;
        }
        // Pictures wider than 100 pixels are shown at their own size, as enlarging them would soon
        // fill the sheet's width.
        const bool large = picture.image.width() > 100;
        sheet.Add(
            picture.name +
                QStringLiteral(" %1x%2").arg(picture.image.width()).arg(picture.image.height()),
            picture.image, large ? 1 : SheetZoom);
    }
    sheet.NewRow();
    const QRgb redBlue[2] = {0xFFFF0000, 0xFF0000FF};
    const QRgb yellowGreen[2] = {0xFFFFFF00, 0xFF00A000};
    for (int i = 1; i <= 4; ++i) {
        for (const Picture& picture : all) {
            if (picture.name == QStringLiteral("KACHEL%1").arg(i)) {
                sheet.Add(picture.name + " tinted red/blue", TintedStones(picture.image, redBlue),
                          3);
                sheet.Add(picture.name + " tinted yellow/green",
                          TintedStones(picture.image, yellowGreen), 3);
            }
        }
    }
    sheet.NewRow();
    const QImage field = FieldSample(all);
    sheet.Add("field at stone size x1", field, 1);
    sheet.Add("field x3", field, 3);
    return sheet.Result();
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed. A
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, because Qt removes the options it knows, such
    // as -platform, from argc and argv.
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: make_pictures <outdir> <contact_sheet.png> <scalable_icon.svg>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Also creates missing parent folders, and succeeds if the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<Picture> all = AllPictures();
    for (const Picture& picture : all) {
        if (!Write(picture, dir)) {
            return 1;
        }
    }
    const QString sheetPath = QString::fromLocal8Bit(argv[2]);
    if (!ContactSheet(all).save(sheetPath, "PNG")) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", argv[2]);
        return 1;
    }
    QFile svg(QString::fromLocal8Bit(argv[3]));
    const QByteArray markup = MainIconSvg();
    // QFile buffers what it is given, so a full disk may show only at the flush; without it the
    // run could report success for an incomplete file.
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(markup) != markup.size() || !svg.flush()) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("make_pictures: %zu pictures in %s, contact sheet %s, scalable icon %s\n",
                all.size(), argv[1], argv[2], argv[3]);
    return 0;
}
