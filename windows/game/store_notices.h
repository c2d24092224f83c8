// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <functional>

namespace tessalume {

class TSysComp;

// What the message line says of the store: once a run that it stayed locked for an operation
// (what it did not take it takes later), and once each that a write could not be saved (a full
// disk) and that every kept write is saved now. The writes it could not take are tried again
// every five seconds while there are any.
class StoreNotices {
public:
    // Takes over the store's reports; lineFree tells whether the message line may take a notice
    // now (no set-up holds it), say puts one there. The store must outlive it.
    StoreNotices(TSysComp& store, std::function<bool()> lineFree, std::function<void(int)> say);
    // The store reports to nobody from then on.
    ~StoreNotices();
    StoreNotices(const StoreNotices&) = delete;
    StoreNotices& operator=(const StoreNotices&) = delete;

    // The line is free again: the notices that waited for it are said.
    void Tell();

private:
    void TellLocked();
    void TellSaving();

    TSysComp& store_;
    std::function<bool()> lineFree_;
    std::function<void(int)> say_;
    QTimer retry_;
    bool locked_ = false;
    bool lockedTold_ = false;
    // The notice still to be said about saving; 0 when none.
    int savingMessage_ = 0;
};

} // namespace tessalume
