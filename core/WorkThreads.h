#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// Runs work over the indexes below count on up to threads threads, this one
// among them: each takes the next index as it is done with one. makeWorker
// is called once on each thread and returns what takes that thread's
// indexes, so that it may keep a buffer of its own. What a worker throws
// passes on once every thread has stopped; the indexes not begun by then are
// skipped. A thread that cannot be started leaves its share to the others.
template <class MakeWorker>
void ForEachOnThreads(std::size_t count, std::size_t threads, MakeWorker makeWorker) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex errorLock;
    std::exception_ptr error;
    const auto work = [&]() noexcept {
        try {
            auto worker = makeWorker();
            for (std::size_t i; !stopped && (i = next++) < count;)
                worker(i);
        } catch (...) {
            const std::lock_guard lock(errorLock);
            if (!error)
                error = std::current_exception();
            stopped = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t i = 1; i < threads; ++i)
                helpers.emplace_back(work);
        } catch (...) {
            // With fewer helpers, or none, the work still gets done.
        }
        work();
    }
    if (error)
        std::rethrow_exception(error);
}
