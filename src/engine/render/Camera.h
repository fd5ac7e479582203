// The camera the world layers are seen through.
//
// Orthographic by default with size 960 (half the visible height in world units), so with
// the camera at the origin world units are design pixels. Perspective (field of view is
// vertical, in degrees) is for the 3D studio hub: flat sprites placed in 3D are projected
// by their corners, so a sprite turned about Y narrows as it turns.
//
// "Screen" positions here are design-space positions (origin at the centre of the play
// area, y up), the same space pointer positions are given in. The depth of a screen
// position is the distance from the camera along its forward axis (+z).
//
//   auto& cam = obj.add<eng::Camera>();
//   obj.setTag("MainCamera");
//   obj.transform().setLocalPosition({0, 0, -10});
//   eng::Vec3 w = eng::Camera::main()->screenToWorld({pointer.x, pointer.y, 10});
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace eng {

class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera" enabled most recently, else the first enabled
    // camera; nullptr when there is none (the renderer then uses a default view).
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthoSize_; }
    void setOrthographicSize(float s) { orthoSize_ = s > 1e-4f ? s : 1e-4f; }
    float fieldOfView() const { return fov_; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d > 1e-4f ? d : 1e-4f; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }

    // Width over height of what the camera shows: the play area's 1080 / 1920.
    float aspect() const;
    // The play area's size in output pixels (the letterboxed part of the window).
    int pixelWidth() const;
    int pixelHeight() const;

    CameraView view() const;
    // World -> design x, y, with z = depth.
    Vec3 worldToScreen(Vec3 world) const { return view().toDesign(world); }
    // Design x, y at depth z -> world.
    Vec3 screenToWorld(Vec3 screen) const { return view().toWorld(screen); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool orthographic_ = true;
    float orthoSize_ = 960;
    float fov_ = 60;
    float near_ = 0.3f, far_ = 1000;
    Color background_{0.12f, 0.12f, 0.14f, 1};

    // Weak, so a camera torn down without its hooks never leaves a dangling entry.
    static inline std::vector<Ref<Camera>> enabled_;
};

}  // namespace eng
