// A colour reveal: a patch whose own circle trigger waits for a paint dab. When an object
// named like a dab ("Circle_Prefab") enters it, the dab is hidden and the patch's coloured
// art (`revealed`, the patch itself when empty) is shown, so the colour appears where the
// brush went. `onReveal` hears the first time the colour shows.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CircleCollider2D;
class GameObject;
}  // namespace eng

namespace game {

class colorPrefabScript : public eng::Component {
public:
    static constexpr const char* kDabName = "Circle_Prefab";

    eng::Ref<eng::CircleCollider2D> circleTrigger;  // own circle trigger (found when empty)
    eng::Ref<eng::GameObject> revealed;
    std::function<void()> onReveal;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
