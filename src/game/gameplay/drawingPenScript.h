// The tattoo machine that rides along the sketch paths. It listens to the pointer itself
// (the press and release anywhere below the top bar), hums and vibrates, and keeps the
// end-marker state: inside the marker, passed through it, completion under way.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
}

namespace game {

class GameplayScript;

class drawingPenScript : public eng::Component {
public:
    eng::Ref<GameplayScript> gameplayScriptObj;
    bool onMouseDown = false, onMouseUp = false;
    bool isInTriggerRange = false, isCollided = false, isOnTriggerEnter = false, isTriggered = false,
         isDone = false, isInvokeTriggered = false;
    eng::Ref<eng::GameObject> sketchingParticles;
    bool isSketchPenActiveNow = false;
    eng::Ref<eng::AudioSource> idleMachineSound;
    eng::Ref<eng::GameObject> RC;
    std::vector<eng::ClipPtr> tattoSketchMachineSounds;

    // Pointers above this share of the screen height belong to the top bar.
    static constexpr float kTopBand = 0.85f;

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void startVibration();
    void stopVibration();
    void vibrate_now();
    void isCompleted();
    void resetBoolColliders();
};

}  // namespace game
