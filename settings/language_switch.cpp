// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language_switch.h"

#include "settings/language.h"
#include "settings/store.h"
#include "settings/toolkit_language.h"

#include <algorithm>
#include <vector>

namespace tessalume {

namespace {

// The living members, in the order they joined.
std::vector<const TextRefresh*>& Members() {
    static std::vector<const TextRefresh*> members;
    return members;
}

bool IsMember(const TextRefresh* member) {
    const std::vector<const TextRefresh*>& members = Members();
    return std::find(members.begin(), members.end(), member) != members.end();
}

} // namespace

TextRefresh::TextRefresh(TextRefreshOrder order, std::function<void()> refresh)
    : order_(order), refresh_(std::move(refresh)) {
    Members().push_back(this);
}

TextRefresh::~TextRefresh() {
    std::erase(Members(), this);
}

void SwitchLanguage(TSysComp& store, int offset) {
    LanguageOffset = LanguageOffsetForCode(offset);
    store.SaveRegInt("", LanguageValueName, LanguageOffset);
    FollowLanguageInToolkit(LanguageOffset);

    // A refresh may create or destroy windows, so the round goes over a copy and asks before
    // each call whether that member still lives.
    std::vector<const TextRefresh*> round = Members();
    std::stable_sort(round.begin(), round.end(), [](const TextRefresh* a, const TextRefresh* b) {
        return a->Order() < b->Order();
    });
    for (const TextRefresh* member : round) {
        if (IsMember(member)) {
            member->Run();
        }
    }
}

} // namespace tessalume
