// The dotted guide of a spline: dots spaced evenly along each of its paths, drawn as UI
// so the canvas group above it fades it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace content {

class DottedGuide : public eng::Graphic {
public:
    std::vector<eng::Vec3> dots;  // local positions
    float dotSize = 8;

    // Places dots every `spacing` units along the polyline.
    void addPath(const std::vector<eng::Vec2>& points, float spacing);
    void draw(eng::DrawContext& ctx) override;
};

}  // namespace content
