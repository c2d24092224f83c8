#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace tessalume {

// The field's paint box. It keeps the field as a canvas image: drawing goes into the canvas and
// the widget shows it. The whole field is painted (through the paint handler) only when a full
// paint is due: the first show, a resize or RequestFullPaint. A mere MarkDirty shows the canvas
// as it is, so an animation frame drawn into it is never painted over.
class TFieldBox : public QWidget {
    Q_OBJECT

public:
    using PaintHandler = std::function<void()>;
    using MouseUpHandler = std::function<void(Qt::MouseButton button, int x, int y)>;

    explicit TFieldBox(QWidget* parent = nullptr);

    // Makes the canvas (and the widget) that size; the next paint is a full one.
    void SetFieldSize(QSize size);
    QImage& Canvas() { return canvas_; }
    const QImage& Canvas() const { return canvas_; }

    // Shows the given part of the canvas at the next paint cycle.
    void MarkDirty(const QRegion& region);
    // Has the whole field painted again through the paint handler.
    void RequestFullPaint();

    void SetPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }
    void SetMouseUpHandler(MouseUpHandler handler) { mouseUpHandler_ = std::move(handler); }

    QSize sizeHint() const override { return canvas_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage canvas_;
    bool fullPaintDue_ = true;
    PaintHandler paintHandler_;
    MouseUpHandler mouseUpHandler_;
};

} // namespace tessalume
