/*
 * Worker threads and the calling thread draw indices from one shared counter until it reaches the
 * count, so a slow call does not hold up the others.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace grumbleton::bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                failure = std::current_exception();
            }
        }
    };
    {
        // The caller works too: 3 calls on 8 cores start two threads. An unknown core count,
        // reported as 0, starts none.
        std::vector<std::jthread> threads;
        const std::size_t wanted =
            std::min<std::size_t>(count, std::thread::hardware_concurrency());
        while (threads.size() + 1 < wanted) {
            threads.emplace_back(drain);
        }
        drain();
    }
    // The threads were joined at the end of the block above, so this read needs no lock.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace grumbleton::bake
