// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace tessalume {

// The space round a field that does not fill it (the window's proportions differ from the
// field's): it shows the background picture, and a double click there asks for the field's
// configured size again.
class TFieldSurround : public QWidget {
    Q_OBJECT
public:
    explicit TFieldSurround(QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }

    // A left double click on it.
    void OnDoubleClick(std::function<void()> doubleClick) { doubleClick_ = std::move(doubleClick); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    std::function<void()> doubleClick_;
};

} // namespace tessalume
