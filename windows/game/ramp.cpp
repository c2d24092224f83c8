// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/ramp.h"

#include "core/game.h"
#include "ui/message_boxes.h"
#include "windows/game/field_renderer.h"
#include "windows/game/field_scale.h"

#include <QPainter>
#include <QTimer>
#include <exception>

namespace tessalume {

void Ramp::Paint(QPainter& painter, int width, int height, const Game& game,
                 FieldRenderer& renderer, const FieldScale& scale, qreal ratio) {
    // Past this point height - 1 and the background's pixels are valid coordinates.
    if (width < 1 || height < 1 || renderer.BackgroundBitmap().isNull()) {
        return;
    }
    // The canvas is kept between paints and made anew only when the size changes; the fill below
    // wipes the previous stones.
    if (canvas_.size() != QSize(width, height)) {
        canvas_ = QImage(width, height, QImage::Format_RGB32);
    }
    // Drawn in device pixels, shown at the screen's ratio.
    canvas_.setDevicePixelRatio(1.0);
    const QImage& background = renderer.BackgroundBitmap();
    // The colour comes from pixel (1, 1), pulled back to 0 where the picture is a single pixel
    // wide or high.
    canvas_.fill(background.pixel(std::min(1, background.width() - 1),
                                  std::min(1, background.height() - 1)));
    QPainter canvas(&canvas_);
    canvas.setPen(Qt::black);
    canvas.drawLine(0, height - 1, width, height - 1);

    const bool frame = game.Settings().DrawRect;
    bool failed = false;
    for (const RampStone& rampStone : game.RampStones()) {
        const int left = scale.X(rampStone.Left);
        Stone stone;
        stone.Kind = rampStone.Kind;
        stone.Colour = rampStone.Colour;
        stone.Present = true;
        try {
            renderer.DrawRampStone(canvas_, stone, left, 1);
        } catch (const std::exception&) {
            // One stone that cannot be drawn loses its frame too, but the others are still
            // painted.
            failed = true;
            continue;
        }
        if (frame && rampStone.Kind == StoneKind::Normal) {
            // A one-pixel outline reaches one pixel beyond the given size: for a stone 40 wide, 39
            // covers columns left to left + 39.
            canvas.drawRect(left, 1, scale.Drawn.width() - 1, scale.Drawn.height() - 1);
        }
    }
    // The painter has to let go of the canvas before its ratio changes and it is drawn itself. At
    // ratio 2, a canvas 800 wide then covers 400 layout pixels.
    canvas.end();
    canvas_.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), canvas_);
    if (failed) {
        // Told once per paint, after it: a box must not open inside a paint. The ramp goes on.
        QTimer::singleShot(0, [] {
            ShowMessage(nullptr, QStringLiteral("Stones moving too fast for your system. Set a "
                                                "higher value at Drop intervall."));
        });
    }
}

} // namespace tessalume
