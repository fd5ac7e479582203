// Fits a fixed play area to whatever screen the camera draws on: the orthographic size is
// chosen so the whole width, the whole height, or (SafeFit) whichever keeps everything in
// view is shown. A routine checks the camera's pixel size every `updateInterval` seconds
// and refits when it changed (a resized window, a rotated phone).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"

namespace eng {
class Camera;
}

namespace game {

class FitCamera2D : public eng::Component {
public:
    enum class FitType { SafeFit = 0, FitHeight = 1, FitWidth = 2 };

    FitType fitType = FitType::SafeFit;
    int pixelsPerUnit = 100;
    int playAreaWidth = 1080, playAreaHeight = 1920;
    float updateInterval = 0.1f;

    void start() override;
    // Refits to the camera's current pixel size.
    void UpdateSize();

    // The height of play area (in area pixels) to show on a screen of the given pixel size.
    static float heightToShow(FitType type, float areaWidth, float areaHeight, float screenWidth, float screenHeight);
    // The orthographic size that shows that height at `pixelsPerUnit`.
    static float orthographicSizeFor(FitType type, int pixelsPerUnit, int areaWidth, int areaHeight, float screenWidth,
                                     float screenHeight);

    int lastWidth() const { return lastWidth_; }
    int lastHeight() const { return lastHeight_; }

private:
    eng::Routine watchScreen();

    eng::Ref<eng::Camera> camera_;
    int lastWidth_ = 0, lastHeight_ = 0;
    bool warned_ = false;
};

}  // namespace game
