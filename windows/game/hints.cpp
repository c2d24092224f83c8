/*
 * Passes stone descriptions to the hints window on behalf of the attached game. ShowFor fetches
 * the window and opens it when hidden, while Describe talks only to one already visible; before
 * Attach both do nothing.
 */
#include "windows/game/hints.h"

#include "windows/game/frm_game.h"
#include "windows/hints/frm_hints.h"

namespace tessalume {

void Hints::Attach(TfrmGame& window, const Game& game) {
    window_ = &window;
    game_ = &game;
}

bool Hints::Visible() const {
    return window_ != nullptr && window_->ExistingHintsWindow() != nullptr &&
           window_->ExistingHintsWindow()->isVisible();
}

void Hints::ShowFor(int cell) {
    if (window_ == nullptr) {
        return;
    }
    TfrmHints& hints = window_->HintsWindow();
    if (!hints.isVisible()) {
        hints.show();
        window_->activateWindow();
        window_->raise();
    }
    hints.ShowStoneInfo(*game_, cell);
}

void Hints::Describe(int cell) {
    if (Visible()) {
        window_->ExistingHintsWindow()->ShowStoneInfo(*game_, cell);
    }
}

} // namespace tessalume
