// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/store_notices.h"

#include "settings/store.h"
#include "settings/text_ids.h"

#include <utility>

namespace tessalume {

namespace {

// How often writes the store could not take (a full disk) are tried again.
constexpr int RetryInterval = 5000;

} // namespace

StoreNotices::StoreNotices(TSysComp& store, std::function<bool()> lineFree,
                           std::function<void(int)> say)
    : store_(store), lineFree_(std::move(lineFree)), say_(std::move(say)) {
    store.OnLocked = [this] {
        locked_ = true;
        TellLocked();
    };
    retry_.setInterval(RetryInterval);
    QObject::connect(&retry_, &QTimer::timeout, &retry_, [&store] { store.RetryKeptWrites(); });
    store.OnNotSaved = [this] {
        retry_.start();
        savingMessage_ = TextId::NotSavedYet;
        TellSaving();
    };
    store.OnSaved = [this] {
        retry_.stop();
        savingMessage_ = TextId::SavedNow;
        TellSaving();
    };
}

StoreNotices::~StoreNotices() {
    store_.OnLocked = nullptr;
    store_.OnNotSaved = nullptr;
    store_.OnSaved = nullptr;
}

void StoreNotices::Tell() {
    TellLocked();
    TellSaving();
}

void StoreNotices::TellLocked() {
    // Once per run; a set-up says its own message first, and this one then replaces it.
    if (!locked_ || lockedTold_ || !lineFree_()) {
        return;
    }
    lockedTold_ = true;
    say_(TextId::StoreLocked);
}

void StoreNotices::TellSaving() {
    if (savingMessage_ == 0 || !lineFree_()) {
        return;
    }
    say_(std::exchange(savingMessage_, 0));
}

} // namespace tessalume
