/*
 * Keeps one entry per source key in a static map and works out each edge's maximum whenever the
 * bands are asked for.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

namespace eng {

void SafeArea::hold(const void* source, Bands bands) {
    if (bands.top <= 0 && bands.bottom <= 0) {
        held_.erase(source);
        return;
    }
    held_[source] = {std::max(0.0f, bands.top), std::max(0.0f, bands.bottom)};
}

void SafeArea::release(const void* source) { held_.erase(source); }

SafeArea::Bands SafeArea::bands() {
    Bands out;
    for (const auto& [source, b] : held_) {
        // Edges are compared separately: {100, 0} and {60, 40} give {100, 40}.
        out.top = std::max(out.top, b.top);
        out.bottom = std::max(out.bottom, b.bottom);
    }
    return out;
}

void SafeArea::reset() { held_.clear(); }

}  // namespace eng
