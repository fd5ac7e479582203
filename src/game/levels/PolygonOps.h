// Point-in-polygon (even-odd), bounds, areas, and the sorting of rings into outer rings
// and holes.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/levels/LevelData.h"

namespace game {

// Grows a rectangle around the points it is given.
class BoundsBuilder {
public:
    void add(eng::Vec2 p);
    void add(const eng::Rect& r);
    bool empty() const { return empty_; }
    eng::Rect rect() const;  // {0,0,0,0} when empty

private:
    bool empty_ = true;
    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

class PolygonOps {
public:
    using Ring = std::vector<eng::Vec2>;

    // Even-odd crossing test; the ring is implicitly closed.
    static bool ringContains(const Ring& ring, eng::Vec2 p);
    static bool contains(const Polygon& poly, eng::Vec2 p);
    static bool contains(const std::vector<Polygon>& polys, eng::Vec2 p);
    static double signedArea(const Ring& ring);
    // Distance from p to the nearest edge of the ring.
    static float distanceToRing(const Ring& ring, eng::Vec2 p);

    // Sorts rings by nesting: a ring inside an odd number of others is a hole of the
    // smallest ring around it, so the result matches the even-odd rule for rings that
    // do not cross. Rings with fewer than 3 points or no area are dropped.
    static std::vector<Polygon> fromRings(std::vector<Ring> rings);
    static std::vector<Polygon> fromContours(const std::vector<Contour>& contours);

    static eng::Rect bounds(const Ring& ring);
    static eng::Rect bounds(const std::vector<Polygon>& polys);
};

}  // namespace game
