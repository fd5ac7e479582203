/*
 * Builds orthographic and perspective views from a camera's world matrix and maps points both
 * ways. Both matrices are stored, so toWorld() can undo toDesign() without inverting again.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include "engine/render/Letterbox.h"

namespace eng {

CameraView CameraView::orthographic(const Mat4& cameraToWorld, float orthographicSize) {
    CameraView v;
    v.viewToWorld = cameraToWorld;
    v.worldToView = cameraToWorld.inverse();
    // Size 480 gives 960 / 480 = 2 design units per world unit. The floor avoids dividing by zero.
    v.unitsToDesign = (kDesignHeight * 0.5f) / (orthographicSize > 1e-4f ? orthographicSize : 1e-4f);
    return v;
}

CameraView CameraView::perspectiveFov(const Mat4& cameraToWorld, float fov, float nearClip, float farClip) {
    CameraView v;
    v.viewToWorld = cameraToWorld;
    v.worldToView = cameraToWorld.inverse();
    v.perspective = true;
    // The clamp keeps the half angle below 90 degrees, where the tangent blows up. A field of view
    // of 90 gives a focal of 960.
    float half = std::clamp(fov, 1.0f, 179.0f) * 0.5f * kDeg2Rad;
    v.focal = (kDesignHeight * 0.5f) / std::tan(half);
    v.nearClip = nearClip;
    // A far plane not beyond the near one counts as no far limit.
    v.farClip = farClip > nearClip ? farClip : 1e30f;
    return v;
}

Vec3 CameraView::toDesign(Vec3 world) const {
    Vec3 p = worldToView.transformPoint(world);
    if (!perspective) return {p.x * unitsToDesign, p.y * unitsToDesign, p.z};
    // Keep the sign sane for points behind the camera; visible() rejects them anyway.
    float z = std::fabs(p.z) > 1e-6f ? p.z : 1e-6f;
    return {p.x * focal / z, p.y * focal / z, p.z};
}

Vec3 CameraView::toWorld(Vec3 d) const {
    Vec3 p;
    if (!perspective) {
        p = {d.x / unitsToDesign, d.y / unitsToDesign, d.z};
    } else {
        // Undoes the perspective divide. At depth 0 every design position lands on the camera
        // itself.
        p = {d.x * d.z / focal, d.y * d.z / focal, d.z};
    }
    return viewToWorld.transformPoint(p);
}

}  // namespace eng
