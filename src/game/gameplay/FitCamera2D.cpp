/*
 * Keeps an orthographic camera showing a fixed play area on screens of differing shape. Starting
 * the component launches a polling routine that finds the camera and compares its pixel size with
 * the last one fitted. A difference triggers a refit, which stores the new size and sets the
 * camera from two pure static functions.
 */
#include "game/gameplay/FitCamera2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

float FitCamera2D::heightToShow(FitType type, float areaWidth, float areaHeight, float screenWidth,
                                float screenHeight) {
    // A zero or negative size would break the divisions below, so the plain area height is
    // returned.
    if (areaWidth <= 0 || areaHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return areaHeight;
    float area = areaWidth / areaHeight, screen = screenWidth / screenHeight;
    float widthFit = areaHeight * area / screen;  // the whole width shows
    switch (type) {
        case FitType::FitWidth: return widthFit;
        case FitType::FitHeight: return areaHeight;
        case FitType::SafeFit: break;
    }
    // A screen wider than the area shows its whole height; a narrower one its whole width.
    return area < screen ? areaHeight : widthFit;
}

float FitCamera2D::orthographicSizeFor(FitType type, int pixelsPerUnit, int areaWidth, int areaHeight,
                                       float screenWidth, float screenHeight) {
    float h = heightToShow(type, static_cast<float>(areaWidth), static_cast<float>(areaHeight), screenWidth,
                           screenHeight);
    // Orthographic size is half the visible height in world units: 2400 pixels at 100 per unit
    // gives 12. The floor of 1 prevents division by zero.
    return h / static_cast<float>(std::max(1, pixelsPerUnit)) * 0.5f;
}

void FitCamera2D::start() {
    camera_ = nullptr;
    // Zero matches no real screen size, so the routine's first check refits.
    lastWidth_ = lastHeight_ = 0;
    startRoutine(watchScreen());
}

eng::Routine FitCamera2D::watchScreen() {
    while (true) {
        if (!camera_) {
            camera_ = gameObject().get<eng::Camera>();
            if (!camera_ && !warned_) {
                eng::Log::warning("FitCamera2D on \"" + gameObject().name() + "\" has no camera to fit");
                warned_ = true;
            }
        }
        // Only pixel size is watched; after changing the fit type or play area, call UpdateSize
        // directly.
        if (eng::Camera* cam = camera_.get(); cam && (cam->pixelWidth() != lastWidth_ || cam->pixelHeight() != lastHeight_))
            UpdateSize();
        // The floor keeps a zero or negative interval from resuming the routine without a real
        // wait.
        co_await eng::seconds(std::max(0.01f, updateInterval));
    }
}

void FitCamera2D::UpdateSize() {
    if (!camera_) camera_ = gameObject().get<eng::Camera>();
    eng::Camera* cam = camera_.get();
    if (!cam) return;
    lastWidth_ = cam->pixelWidth();
    lastHeight_ = cam->pixelHeight();
    cam->setOrthographicSize(orthographicSizeFor(fitType, pixelsPerUnit, playAreaWidth, playAreaHeight,
                                                 static_cast<float>(lastWidth_), static_cast<float>(lastHeight_)));
}

}  // namespace game
