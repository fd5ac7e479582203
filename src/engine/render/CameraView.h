// How world positions become design-space positions for one layer.
//
// A world layer looks through a camera: the camera's inverse world matrix, then an
// orthographic scale (orthographic size = half the visible height in world units) or a
// perspective divide. The camera looks along its local +z; depth is the distance along it.
// Overlay layers use the identity view: world x, y are design x, y.
//
//   eng::CameraView v = eng::CameraView::orthographic(eng::Mat4::identity(), 960);
//   eng::Vec3 d = v.toDesign({100, 50, 0});   // (100, 50, depth)
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct CameraView {
    Mat4 worldToView;        // the camera's inverse world matrix
    Mat4 viewToWorld;
    bool perspective = false;
    float unitsToDesign = 1;  // orthographic: design units per view unit
    float focal = 1;          // perspective: design units per unit of x / depth
    float nearClip = 0.3f;
    float farClip = 1e30f;

    static CameraView identity() { return {}; }
    static CameraView orthographic(const Mat4& cameraToWorld, float orthographicSize);
    static CameraView perspectiveFov(const Mat4& cameraToWorld, float fieldOfViewDegrees, float nearClip,
                                     float farClip = 1e30f);

    // x, y in design space and z = depth. In perspective a point before the near plane
    // (or behind the camera) or past the far plane is not drawn: visible() says so.
    Vec3 toDesign(Vec3 world) const;
    bool visible(Vec3 design) const { return !perspective || (design.z >= nearClip && design.z <= farClip); }
    // The inverse: design x, y at depth z back to the world.
    Vec3 toWorld(Vec3 designAndDepth) const;
};

}  // namespace eng
