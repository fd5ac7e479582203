#include "game/gameplay/BlobIndex.h"

#include <cfenv>
#include <cmath>

namespace game {

float BlobIndex::round2(float v) {
    // nearbyint follows the current rounding mode, which is round-half-even by default.
    double scaled = std::nearbyint(static_cast<double>(v) * 100.0);
    return static_cast<float>(scaled / 100.0);
}

uint64_t BlobIndex::key(eng::Vec3 p) {
    // Rounded positions are whole hundredths: pack the two hundredth counts into one key.
    auto part = [](float v) {
        return static_cast<uint32_t>(static_cast<int32_t>(std::llround(static_cast<double>(v) * 100.0)));
    };
    return (static_cast<uint64_t>(part(p.x)) << 32) | part(p.y);
}

bool BlobIndex::insert(eng::Vec3 rounded) {
    if (!keys_.insert(key(rounded)).second) return false;
    order_.push_back(rounded);
    return true;
}

bool BlobIndex::contains(eng::Vec3 rounded) const { return keys_.count(key(rounded)) > 0; }

void BlobIndex::clear() {
    keys_.clear();
    order_.clear();
}

}  // namespace game
