// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/tool_bar.h"

#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/speed_button.h"

namespace tessalume {

namespace {

// Builds the tool bar from one table that holds the place, picture name and hint of each button.
// The table, the list in the constructor and Buttons() are matched by index alone, so a change of
// order in one has to be made in all three. The constructor makes the buttons without pictures or
// tooltips; LoadGlyphs and ProcStrings add these later, the latter again after a change of
// language.
struct ButtonPlace {
    QRect Geometry;
    const char* Glyph;
    int HintId;
};

// Left to right (TGameToolBar::Buttons).
const std::array<ButtonPlace, 6> Places{{
    {QRect(4, 2, 27, 27), PictureName::NewGame, TextId::HintNewGame},
    {QRect(36, 2, 25, 27), PictureName::Undo, TextId::HintUndo},
    {QRect(64, 2, 27, 27), PictureName::Info, TextId::HintStats},
    {QRect(94, 2, 27, 27), PictureName::Config, TextId::HintCfg},
    {QRect(124, 2, 27, 27), PictureName::About, TextId::HintAbout},
    {QRect(154, 2, 27, 27), PictureName::Help, TextId::HintHelp},
}};

} // namespace

TGameToolBar::TGameToolBar(QWidget* parent) : QWidget(parent) {
    // The addresses of the members, since Buttons() would return copies of pointers that are still
    // null.
    TSpeedButton** const made[] = {&bttNew, &bttUndo, &bttInfo, &bttCfg, &bttAbout, &bttHelp};
    for (std::size_t i = 0; i < Places.size(); ++i) {
        *made[i] = new TSpeedButton(this);
        (*made[i])->setGeometry(Places[i].Geometry);
    }
    bttUndo->setEnabled(false);
}

void TGameToolBar::LoadGlyphs() {
    for (std::size_t i = 0; i < Places.size(); ++i) {
        const QString name = QString::fromLatin1(Places[i].Glyph);
        Buttons()[i]->SetGlyph(RequiredImage(name), DoubleSizeImage(name));
    }
}

void TGameToolBar::ProcStrings() {
    for (std::size_t i = 0; i < Places.size(); ++i) {
        Buttons()[i]->setToolTip(Text(Places[i].HintId));
    }
    // Adds to the tooltip the loop has just set afresh, so repeated calls do not pile up lines.
    bttUndo->setToolTip(bttUndo->toolTip() + QLatin1Char('\n') + Text(TextId::RedoKeysHint));
    // The keys of the analysis and the hint, beside the statistics they go with.
    bttInfo->setToolTip(Text(TextId::HintStats) + QLatin1Char('\n') +
                        Text(TextId::AnalysisKeysHint));
}

} // namespace tessalume
