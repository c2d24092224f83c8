// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tessalume {

class TSysComp;

// The windows whose texts follow a change of language, in the order a change refreshes them.
enum class TextRefreshOrder {
    ConfigDialog,
    GameWindow,
    AboutWindow,
    StatsWindow,
    CountDownWindow,
    ColourDialog,
    HintsWindow,
    HelpViewer,
    AnalysisWindow,
};

// A window's place in the language refresh. A window that shows texts holds one as a member,
// declared after everything its refresh touches, and calls its refresh itself once when it is
// created; from then on every change of language calls it again until the member is destroyed.
class TextRefresh {
public:
    TextRefresh(TextRefreshOrder order, std::function<void()> refresh);
    ~TextRefresh();
    TextRefresh(const TextRefresh&) = delete;
    TextRefresh& operator=(const TextRefresh&) = delete;

    TextRefreshOrder Order() const { return order_; }
    void Run() const { refresh_(); }

private:
    TextRefreshOrder order_;
    std::function<void()> refresh_;
};

// The choice in the language list: LanguageOffset := offset (a value that is not one of the
// three block offsets counts as English, as at load time), written to "Sprache" at once, then
// the texts of every window refreshed in the order above. A window destroyed by an earlier
// refresh is skipped; one created meanwhile has refreshed itself at its creation.
void SwitchLanguage(TSysComp& store, int offset);

} // namespace tessalume
