// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search.h"

#include <QObject>
#include <memory>
#include <thread>

namespace tessalume {

// A search on a thread of its own. What it finds reaches the GUI thread as queued calls, which
// emit the signals there; whatever an earlier run still had on its way is dropped, so the
// receivers only ever hear of the search they started last.
class SearchRunner : public QObject {
    Q_OBJECT
public:
    explicit SearchRunner(QObject* parent = nullptr);
    // Cancels a running search and waits for its thread, which frees all it holds.
    ~SearchRunner() override;
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    // Stops the search of before and starts this one.
    void Start(const SearchBoard& board, Aim aim, const SearchLimits& limits);
    // The search stops at once; Finished follows with the best line found so far.
    void Cancel();
    // Stops the search and forgets it: no signal of it follows.
    void Stop();
    bool Running() const { return running_; }

signals:
    void Improved(const tessalume::SearchResult& result);
    void Progressed(double done);
    void Finished(const tessalume::SearchResult& result);

private:
    // Runs call on the GUI thread, unless another run has begun meanwhile.
    template <class Call> void Deliver(unsigned run, Call call);

    std::unique_ptr<Search> search_;
    std::thread thread_;
    // The number of the latest run, read by the queued calls on the GUI thread.
    unsigned run_ = 0;
    bool running_ = false;
};

} // namespace tessalume
