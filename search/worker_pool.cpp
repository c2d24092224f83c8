// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/worker_pool.h"

namespace tessalume {

// Shares the indices of one round between the calling thread, as worker 0, and the threads started
// here. Run publishes task and count under the mutex and raises the round number; woken threads
// then draw indices from one atomic counter until it reaches the count, and Run waits until no
// thread counts as busy.
WorkerPool::WorkerPool(int threads) {
    for (int worker = 1; worker < threads; ++worker) {
        threads_.emplace_back([this, worker] { Work(worker); });
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::Drain(int worker) {
    for (int index = next_.fetch_add(1); index < count_; index = next_.fetch_add(1)) {
        (*task_)(index, worker);
    }
}

void WorkerPool::Work(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // The predicate compares round numbers, so a thread still draining when wake_ is
            // notified finds the new round once it gets back here.
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) {
                return;
            }
            seen = round_;
            ++busy_;
        }
        Drain(worker);
        {
            const std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}

void WorkerPool::Run(int count, const std::function<void(int, int)>& task) {
    {
        const std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_.store(0);
        ++round_;
    }
    wake_.notify_all();
    Drain(0);
    std::unique_lock lock(mutex_);
    // A thread that wakes late finds no task left and goes back to sleep.
    done_.wait(lock, [&] { return busy_ == 0; });
}

} // namespace tessalume
