// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

namespace tessalume {

class TSpeedButton;

// The game window's tool bar: six flat buttons at fixed places, left to right new game, undo
// (off until there is a move to take back), statistics, configuration, About and help.
class TGameToolBar : public QWidget {
public:
    explicit TGameToolBar(QWidget* parent);

    // The buttons' pictures; throws std::runtime_error when one is missing.
    void LoadGlyphs();
    // The buttons' tooltips in the current language.
    void ProcStrings();

    TSpeedButton* NewButton() const { return bttNew; }
    TSpeedButton* UndoButton() const { return bttUndo; }
    TSpeedButton* InfoButton() const { return bttInfo; }
    TSpeedButton* CfgButton() const { return bttCfg; }
    TSpeedButton* AboutButton() const { return bttAbout; }
    TSpeedButton* HelpButton() const { return bttHelp; }

private:
    // Left to right.
    std::array<TSpeedButton*, 6> Buttons() const {
        return {bttNew, bttUndo, bttInfo, bttCfg, bttAbout, bttHelp};
    }

    TSpeedButton* bttNew = nullptr;
    TSpeedButton* bttUndo = nullptr;
    TSpeedButton* bttInfo = nullptr;
    TSpeedButton* bttCfg = nullptr;
    TSpeedButton* bttAbout = nullptr;
    TSpeedButton* bttHelp = nullptr;
};

} // namespace tessalume
