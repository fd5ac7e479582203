// The canvas that holds the drawn tattoo of the drawing scene and carries it into the
// studio, where the hub puts it onto the served customer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Canvas;
class RectTransform;
}

namespace game {

class dontDestroyLevelScript : public eng::Component {
public:
    static inline eng::Ref<dontDestroyLevelScript> instance;

    eng::Ref<eng::Canvas> canvasOBJ;
    eng::Ref<eng::GameObject> levelObject;

    void awake() override;

    void deactivateLevelObj();
    void activateLevelObj();
    void changeCanvasLayer(int sortingOrder);
    // Becomes a child of `parent`, then takes the given anchored 3D position, local Euler
    // rotation (degrees) and local scale.
    void changeParentFun(eng::Transform& parent, eng::Vec3 pos, eng::Vec3 rot, eng::Vec3 scale);
    // Destroys the carrier, if any (restart and home start a drawing on a fresh canvas).
    static void destroyInstance();
};

}  // namespace game
