// The browser build has one thread: ParallelFor runs its work in order on the caller's.
#include "engine/assets/ParallelFor.h"

namespace eng {

void ParallelFor::run(size_t count, const std::function<void(size_t)>& fn) {
    for (size_t i = 0; i < count; ++i) fn(i);
}

}  // namespace eng
