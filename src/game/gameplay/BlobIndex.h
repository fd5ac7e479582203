// The set of positions where paint blobs already stand, keyed by the position rounded to
// two decimals (halves to even), so "is there a blob here?" is one hash lookup however
// many blobs a step holds.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class BlobIndex {
public:
    // x rounded to 2 decimals, halves to even (2.345 -> 2.34, 2.355 -> 2.36 as stored).
    static float round2(float v);

    // Adds the rounded position; false when a blob already stands there.
    bool insert(eng::Vec3 rounded);
    bool contains(eng::Vec3 rounded) const;
    void clear();
    size_t size() const { return keys_.size(); }
    // Positions in the order they were placed.
    const std::vector<eng::Vec3>& positions() const { return order_; }

private:
    static uint64_t key(eng::Vec3 rounded);
    std::unordered_set<uint64_t> keys_;
    std::vector<eng::Vec3> order_;
};

}  // namespace game
