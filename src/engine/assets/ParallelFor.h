// Runs fn(0..count-1) on a few worker threads (one per core, at most 16).
// Work items must be independent; fn must not log (the log is not thread
// safe), so workers report problems through their results instead.
#pragma once

#include <cstddef>
#include <functional>

namespace eng {

class ParallelFor {
public:
    static void run(size_t count, const std::function<void(size_t)>& fn);
};

}  // namespace eng
