// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/language_switch.h"

#include <QWidget>
#include <cstdint>
#include <functional>

namespace tessalume {

class TDigit;
class TSysComp;

// The count-down window of an auto-drop game: the seconds left in five cells of figures on
// black, dark until the count starts. It shows and reports clicks; the game counts and pauses.
class TfrmCountDown : public QWidget {
    Q_OBJECT
public:
    // Placed where it was last closed, else right of the game window; always just big enough
    // for the figures and their margin. The store must outlive the window.
    TfrmCountDown(TSysComp& store, const QWidget& gameWindow, QWidget* parent = nullptr);

    // A left click on the window's margin or on the figures.
    void OnSuspend(std::function<void()> suspend) { suspend_ = std::move(suspend); }

    // The figures show the value, lit.
    void ShowSeconds(std::int32_t value);
    // The hint of the current language; the caption is the same in every language.
    void RefreshTexts();

protected:
    // Remembers the position; the window is only hidden and keeps its figures.
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The parts, named as the window's own; tests find them by these object names.
    TDigit* Figures = nullptr;

    void ClickToSuspend();

    TSysComp& store_;
    std::function<void()> suspend_;
    TextRefresh textRefresh_{TextRefreshOrder::CountDownWindow, [this] { RefreshTexts(); }};
};

} // namespace tessalume
