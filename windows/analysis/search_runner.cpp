// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/analysis/search_runner.h"

namespace tessalume {

SearchRunner::SearchRunner(QObject* parent) : QObject(parent) {}

SearchRunner::~SearchRunner() {
    Stop();
}

template <class Call> void SearchRunner::Deliver(unsigned run, Call call) {
    // Posted to this object: Qt drops what is still queued when it is destroyed.
    QMetaObject::invokeMethod(
        this,
        [this, run, call = std::move(call)] {
            if (run == run_) {
                call();
            }
        },
        Qt::QueuedConnection);
}

void SearchRunner::Start(const SearchBoard& board, Aim aim, const SearchLimits& limits) {
    Stop();
    const unsigned run = ++run_;
    running_ = true;
    search_ = std::make_unique<Search>();
    thread_ = std::thread([this, run, board, aim, limits, search = search_.get()] {
        const SearchResult result = search->Run(
            board, aim, limits,
            [this, run](const SearchResult& better) {
                Deliver(run, [this, better] { emit Improved(better); });
            },
            [this, run](const SearchProgress& progress) {
                Deliver(run, [this, done = progress.Done] { emit Progressed(done); });
            });
        Deliver(run, [this, result] {
            running_ = false;
            emit Finished(result);
        });
    });
}

void SearchRunner::Cancel() {
    if (search_) {
        search_->Cancel();
    }
}

void SearchRunner::Stop() {
    Cancel();
    if (thread_.joinable()) {
        thread_.join();
    }
    search_.reset();
    // What the stopped run still has queued finds another number and is dropped.
    ++run_;
    running_ = false;
}

} // namespace tessalume
