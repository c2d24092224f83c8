// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "settings/language_switch.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;
class QFrame;

namespace tessalume {

class TSysComp;

// Asks the player for a colour, offering the given one; nothing when the player cancelled.
using ColourPick = std::function<std::optional<ColourValue>(QWidget*, ColourValue)>;

// The colour selection dialog: the 15 stone colours, each on its own button, changed through the
// colour dialog. Black, white and the game's own marks are refused, and so is a colour another
// entry already has. Modal, made for each opening.
class TfrmSelColors : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 269;
    static constexpr int ClientHeight = 242;

    // The settings give the colour table and the number of colours in play.
    TfrmSelColors(TSysComp& store, const GameSettings& settings, QWidget* parent = nullptr);

    void RefreshTexts();
    void Farbwahl(int index);
    void bttOKClick();
    void bttCancelClick();
    void bttRestoreClick();

    // The colour table was written or restored: the next game must take it.
    bool TableChanged() const { return tableChanged_; }
    bool Modified() const { return modified_; }
    ColourValue WorkingColour(int index) const { return working_[index]; }

    // The colour dialog; tests answer it.
    void SetColourPick(ColourPick pick) { colourPick_ = std::move(pick); }

    // The hint of a colour button: the name of a basic colour, otherwise "$00BBGGRR".
    static QString ColourHint(ColourValue colour);
    // The colour may not be a stone's: black, white and the game's own marks.
    static bool Refused(ColourValue colour);

    std::array<QLabel*, StoneColourCount> labels{};
    std::array<QToolButton*, StoneColourCount> colourButtons{};

private:
    // The parts, named as the window's own; tests find them by these object names.
    QFrame* panelMain = nullptr;
    QPushButton* bttRestore = nullptr;
    QPushButton* bttCancel = nullptr;
    QPushButton* bttOK = nullptr;

    void PaintButton(int index);

    TSysComp& store_;
    std::array<ColourValue, StoneColourCount> working_{};
    int colourCount_ = 0;
    bool modified_ = false;
    bool tableChanged_ = false;
    QImage glyph_;
    ColourPick colourPick_;
    // Last, so that it leaves the language refresh before the parts go.
    TextRefresh textRefresh_{TextRefreshOrder::ColourDialog, [this] { RefreshTexts(); }};
};

} // namespace tessalume
