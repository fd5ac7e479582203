/*
 * Gives a paint step its hit test and removal data its point total.
 */
#include "game/levels/LevelData.h"

#include "game/levels/PolygonOps.h"

namespace game {

bool PaintStep::contains(eng::Vec2 p) const { return PolygonOps::contains(polygons, p); }

// Ointment points are not counted.
size_t RemovalData::patchPointCount() const {
    size_t n = 0;
    for (const RemovalPatch& p : patches) n += p.points.size();
    return n;
}

}  // namespace game
