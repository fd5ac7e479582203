/*
 * Keeps a list of enabled cameras in enabling order and builds the view that projection goes
 * through. onEnable() appends and onDisable() removes, while main() and allCameras() first prune
 * entries whose camera is gone. view() is rebuilt from the transform on each call, so it follows a
 * moving camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
void prune(std::vector<Ref<Camera>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& r) { return !r; }), list.end());
}
}  // namespace

Camera* Camera::main() {
    prune(enabled_);
    Camera* fallback = nullptr;
    // Walks from newest to oldest: the first tagged camera met is the latest enabled, and the last
    // fallback written is the oldest.
    for (auto it = enabled_.rbegin(); it != enabled_.rend(); ++it) {
        Camera* c = it->get();
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        fallback = c;  // ends as the earliest enabled one
    }
    return fallback;
}

std::vector<Camera*> Camera::allCameras() {
    prune(enabled_);
    std::vector<Camera*> out;
    for (auto& r : enabled_) out.push_back(r.get());
    return out;
}

void Camera::setFieldOfView(float degrees) { fov_ = std::clamp(degrees, 1.0f, 179.0f); }

float Camera::aspect() const { return kDesignWidth / kDesignHeight; }

// Adding 0.5 before the cast rounds to nearest: 606.6 gives 607.
int Camera::pixelWidth() const { return static_cast<int>(Screen::letterbox().playArea().w + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(Screen::letterbox().playArea().h + 0.5f); }

CameraView Camera::view() const {
    const Mat4& m = transform().localToWorld();
    if (orthographic_) return CameraView::orthographic(m, orthoSize_);
    return CameraView::perspectiveFov(m, fov_, near_, far_);
}

void Camera::onEnable() {
    prune(enabled_);
    enabled_.emplace_back(this);
}

void Camera::onDisable() {
    enabled_.erase(std::remove_if(enabled_.begin(), enabled_.end(),
                                  [this](const Ref<Camera>& r) { return !r || r.get() == this; }),
                   enabled_.end());
}

// Harmless after an earlier onDisable(): there is then no entry left to remove.
void Camera::onDestroy() { onDisable(); }

}  // namespace eng
