// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The word-processor page shown while the boss key disguises the window, and the maker's
// portrait for the About window. The program's icon is in pictures_main_icon.h.

#include "pictures_common.h"

#include <QList>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace pictures {

// Two small pictures are painted from coordinates with QPainter, so no image files are loaded
// here. The document icon stands alone and is drawn at a whole multiple of its basic size. The
// portrait takes two steps: it is painted in true colour, then passed to a general reduction that
// builds a colour table from the picture itself and returns an 8-bit indexed image. In both
// drawings later shapes cover earlier ones, so the order of the painting calls is part of the
// result.
inline constexpr int WordIconSize = 16;
inline constexpr int MakerWidth = 47;
inline constexpr int MakerHeight = 50;

// A generic document: a white page with a folded corner and lines of text.
inline QImage WordIcon(int scale = 1) {
    QImage icon = Canvas(WordIconSize * scale, WordIconSize * scale);
    QPainter p(&icon);
    Antialiased(p);
    // All coordinates below stay in 16 by 16 units. Pen widths grow as well: at scale 2 the 1.0
    // outline is two pixels wide.
    p.scale(scale, scale);
    QPainterPath page;
    // Corners on half units let the one-unit pen fill whole pixels: an edge at 2.5 covers 2 to 3.
    page.moveTo(2.5, 0.5);
    page.lineTo(10.0, 0.5);
    page.lineTo(13.5, 4.0);
    page.lineTo(13.5, 15.5);
    page.lineTo(2.5, 15.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0xFF5A6470), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(0xFFD8DEE6));
    p.drawPolygon(QPolygonF({{10.0, 0.5}, {10.0, 4.0}, {13.5, 4.0}}));
    p.setPen(QPen(QColor(0xFF2F5FB0), 1.0, Qt::SolidLine, Qt::FlatCap));
    const double lengths[] = {6.0, 8.0, 8.0, 7.0, 8.0, 5.0};
    for (int i = 0; i < 6; ++i) {
        // Rows are 1.8 apart, with 0.6 more from the fourth on, which splits the text into two
        // paragraphs: the third row is at 9.1, the fourth at 11.5.
        const double y = 5.5 + 1.8 * i + (i >= 3 ? 0.6 : 0.0);
        p.drawLine(QPointF(4.0, y), QPointF(4.0 + lengths[i], y));
    }
    p.end();
    return icon;
}

// A cartoon face: a cheerful, round-headed figure with tousled hair and round glasses.
inline QImage MakerPortraitTrueColour() {
    QImage picture(MakerWidth, MakerHeight, QImage::Format_RGB32);
    QPainter p(&picture);
    Antialiased(p);
    QLinearGradient sky(0, 0, 0, MakerHeight);
    sky.setColorAt(0, QColor(0xFF9CCBF0));
    sky.setColorAt(1, QColor(0xFFE6F2FA));
    // A new QImage holds undefined pixels, so this fill has to cover the whole picture before
    // anything else is drawn.
    p.fillRect(picture.rect(), sky);
    const QRgb skin = 0xFFF2C29A;
    const QRgb skinShade = 0xFFD89A70;
    const QRgb line = 0xFF3A2418;
    // Shoulders in a green pullover.
    QPainterPath shoulders;
    // The base lies at 50.5, below the 50 rows of the picture, so its outline is cut off and the
    // pullover seems to run on.
    shoulders.moveTo(4, 50.5);
    shoulders.cubicTo(5, 41, 12, 39.5, 23.5, 39.5);
    shoulders.cubicTo(35, 39.5, 42, 41, 43, 50.5);
    shoulders.closeSubpath();
    QLinearGradient wool(0, 39, 0, 50);
    wool.setColorAt(0, QColor(0xFF4CB05A));
    wool.setColorAt(1, QColor(0xFF2E7A3A));
    p.setPen(QPen(QColor(0xFF1E4A24), 1.0));
    p.setBrush(wool);
    p.drawPath(shoulders);
    p.setBrush(QColor(skinShade));
    // The neck spans 35 to 41; the head, painted later down to 38, hides its upper edge.
    p.drawRect(QRectF(20, 35, 7, 6));
    // Ears, then the head.
    p.setPen(QPen(QColor(line), 0.9));
    p.setBrush(QColor(skin));
    p.drawEllipse(QPointF(9.5, 23), 3.0, 4.0);
    p.drawEllipse(QPointF(37.5, 23), 3.0, 4.0);
    QRadialGradient face(QPointF(21, 19), 17);
    face.setColorAt(0, QColor(0xFFFAD4B0));
    face.setColorAt(1, QColor(skin));
    p.setBrush(face);
    p.drawEllipse(QRectF(10, 8, 27, 30));
    // Tousled hair.
    QPainterPath hair;
    hair.moveTo(9.5, 21);
    hair.cubicTo(7, 10, 14, 3, 23, 3.5);
    hair.cubicTo(33, 3, 40, 10, 37.5, 21);
    hair.cubicTo(36, 15, 33, 12, 30, 13.5);
    hair.lineTo(28, 10.5);
    hair.lineTo(25, 13.5);
    hair.lineTo(21, 10.0);
    hair.lineTo(18, 13.5);
    hair.cubicTo(14, 12, 11, 15, 9.5, 21);
    hair.closeSubpath();
    QLinearGradient auburn(0, 3, 0, 20);
    auburn.setColorAt(0, QColor(0xFFC8682A));
    auburn.setColorAt(1, QColor(0xFF8A3E14));
    p.setPen(QPen(QColor(0xFF5A2408), 0.9));
    p.setBrush(auburn);
    p.drawPath(hair);
    // Eyes behind round glasses.
    for (const double x : {18.0, 29.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 21.5), 3.0, 2.6);
        p.setBrush(QColor(0xFF3A6AA8));
        p.drawEllipse(QPointF(x + 0.6, 21.8), 1.6, 1.6);
        p.setBrush(QColor(0xFF101418));
        p.drawEllipse(QPointF(x + 0.6, 21.8), 0.8, 0.8);
        p.setPen(QPen(QColor(0xFF303840), 1.1));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPointF(x, 21.5), 4.6, 4.2);
        p.setPen(QPen(QColor(0xFF6A3010), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 3.0, 15.6), QPointF(x + 2.6, 15.0));
    }
    p.setPen(QPen(QColor(0xFF303840), 1.1));
    // The bridge exactly joins the lens outlines: 18 + 4.6 = 22.6 and 29 - 4.6 = 24.4.
    p.drawLine(QPointF(22.6, 21.0), QPointF(24.4, 21.0));
    // Nose, cheeks and a wide smile.
    p.setPen(QPen(QColor(skinShade), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 200 to
    // 350 degrees traces the underside of the nose.
    p.drawArc(QRectF(21.5, 22.5, 4.5, 5.5), 200 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 130, 120, 90));
    p.drawEllipse(QPointF(15.0, 28.0), 2.6, 1.8);
    p.drawEllipse(QPointF(32.0, 28.0), 2.6, 1.8);
    QPainterPath mouth;
    mouth.moveTo(17.5, 29.5);
    mouth.cubicTo(19.5, 34.5, 27.5, 34.5, 29.5, 29.5);
    mouth.cubicTo(26.0, 31.0, 21.0, 31.0, 17.5, 29.5);
    p.setPen(QPen(QColor(0xFF7A2418), 0.9));
    p.setBrush(QColor(0xFFB83A30));
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(20.0, 30.3, 7.0, 1.2));
    p.end();
    return picture;
}

// Reduces a picture to at most 256 colours: the most frequent colours (on a grid of 5 bits per
// channel, averaged within their cell) make the table, and every pixel takes the nearest.
inline QImage ToIndexed256(const QImage& truth) {
    struct Cell {
        int count = 0;
        long r = 0, g = 0, b = 0;
    };
    std::vector<Cell> cells(1 << 15);
    auto cellOf = [](QRgb c) {
        // Five bits per channel give 32768 cells. For example, (156, 203, 240) becomes 19, 25, 30
        // and so index 19456 + 800 + 30 = 20286.
        return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
    };
    for (int y = 0; y < truth.height(); ++y) {
        for (int x = 0; x < truth.width(); ++x) {
            const QRgb c = truth.pixel(x, y);
            Cell& cell = cells[cellOf(c)];
            ++cell.count;
            cell.r += qRed(c);
            cell.g += qGreen(c);
            cell.b += qBlue(c);
        }
    }
    std::vector<int> used;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (cells[i].count > 0) {
            used.push_back(i);
        }
    }
    // Equally frequent cells keep their ascending index order, so the same picture always gives
    // the same table.
    std::stable_sort(used.begin(), used.end(),
                     [&](int a, int b) { return cells[a].count > cells[b].count; });
    QList<QRgb> table;
    for (int i = 0; i < std::min<int>(256, used.size()); ++i) {
        const Cell& cell = cells[used[i]];
        // Only cells with a count above zero were collected, so the division is defined.
        table.push_back(qRgb(cell.r / cell.count, cell.g / cell.count, cell.b / cell.count));
    }
    QImage indexed(truth.size(), QImage::Format_Indexed8);
    // The table must be set before the pixels, because setPixel on an indexed image rejects an
    // index outside it.
    indexed.setColorTable(table);
    for (int y = 0; y < truth.height(); ++y) {
        for (int x = 0; x < truth.width(); ++x) {
            const QRgb c = truth.pixel(x, y);
            int best = 0;
            // Larger than any possible distance, which is at most 3 * 255 * 255 = 195075, so the
            // first entry is always accepted.
            int bestDistance = 1 << 30;
            for (int i = 0; i < table.size(); ++i) {
                const int dr = qRed(c) - qRed(table[i]);
                const int dg = qGreen(c) - qGreen(table[i]);
                const int db = qBlue(c) - qBlue(table[i]);
                const int distance = dr * dr + dg * dg + db * db;
                // With a strict comparison a tie stays with the earlier entry, which is the more
                // frequent colour.
                if (distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            }
            indexed.setPixel(x, y, best);
        }
    }
    // A full table of 256 entries, so the picture is written as an 8-bit bitmap.
    while (table.size() < 256) {
        // Padding comes after the search, so no pixel can be matched to these black entries and
        // the indices already stored stay valid.
        table.push_back(0xFF000000);
    }
    // The image keeps its own copy of the table, so the padded one has to be set again.
    indexed.setColorTable(table);
    return indexed;
}

inline QImage MakerPortrait() {
    return ToIndexed256(MakerPortraitTrueColour());
}

} // namespace pictures
