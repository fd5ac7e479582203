/*
 * Splits the range across threads that draw indices from one atomic counter, so a slow item holds
 * up just the thread that took it. The calling thread works too, and run returns after joining the
 * others.
 */
#include "engine/assets/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace eng {

void ParallelFor::run(size_t count, const std::function<void(size_t)>& fn) {
    if (count == 0) return;
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
    // worker, which takes the plain loop.
    size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16);
    workers = std::min(workers, count);
    if (workers == 1) {
        for (size_t i = 0; i < count; ++i) fn(i);
        return;
    }
    std::atomic<size_t> next{0};
    auto loop = [&] {
        for (size_t i = next++; i < count; i = next++) fn(i);
    };
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    for (size_t t = 1; t < workers; ++t) threads.emplace_back(loop);
    loop();
    for (auto& t : threads) t.join();
}

}  // namespace eng
