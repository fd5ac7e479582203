// Triangles for a thick polyline, shared by LineRenderer and TrailRenderer.
//
// Each point carries its own width and colour. Segments are quads along the line; joins
// and caps are flat unless given vertices, in which case they are rounded with fans (a
// join fan covers only the outer side of the turn). The band lies in the x-y plane of
// the points (z is kept per point). Overlapping pieces of a translucent line blend twice.
//
//   std::vector<eng::PolylinePoint> pts = {{{0, 0, 0}, 10, red}, {{100, 0, 0}, 10, red}};
//   eng::PolylineMesh mesh;
//   mesh.build(pts.data(), 2, {/*capVertices*/ 4, /*cornerVertices*/ 4, /*loop*/ false});
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace eng {

struct PolylinePoint {
    Vec3 position;
    float width = 1;
    Color color = Color::white();
};

struct PolylineStyle {
    int capVertices = 0;     // 0 = flat ends; more = rounder half discs
    int cornerVertices = 0;  // 0 = plain joins; more = rounder joins
    bool loop = false;       // join the last point back to the first
};

struct PolylineMesh {
    std::vector<WorldVertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    // Replaces the contents. Points closer than a tiny distance to the previous one are
    // skipped; a single point draws a dot (round caps) or nothing.
    void build(const PolylinePoint* points, int count, const PolylineStyle& style);
};

}  // namespace eng
