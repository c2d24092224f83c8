// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessalume {

// Threads that share out numbered tasks. Which thread runs a task is left to chance, so a task
// writes only what belongs to its number, and the caller merges the results in number order.
class WorkerPool {
public:
    // threads in all, the calling one included.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Size() const { return static_cast<int>(threads_.size()) + 1; }
    // Runs task(index, worker) for every index below count, worker being 0 .. Size() - 1; returns
    // when all have run.
    void Run(int count, const std::function<void(int index, int worker)>& task);

private:
    void Work(int worker);
    void Drain(int worker);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int, int)>* task_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    std::uint64_t round_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
};

} // namespace tessalume
