// The drag tool: the painting pen, the soap spray, the foam sponge (and the removal
// laser), one component in different modes. The player drags it with the pointer; in
// painting mode it stays inside the step's area and leaves paint blobs, and its circle
// trigger wipes out the coverage points it passes; in tool mode it sprays or wipes the
// foam parts it passes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/gameplay/BlobIndex.h"

namespace eng {
class Animator;
class AudioSource;
class CircleCollider2D;
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace eng

namespace game {

class GameplayScript;
class LevelsManager;

class draggableScript : public eng::Component {
public:
    // ---- mode ----
    bool isSoapSpray = false, isSpunch = false, isLaserTool = false;
    bool toolMode() const { return isSoapSpray || isSpunch || isLaserTool; }

    // ---- shared ----
    eng::Ref<LevelsManager> levelManagerOBJ;
    eng::Ref<GameplayScript> GameplayScriptOBJ;
    bool isStartPainting = false;
    bool isDragging = false;
    eng::Vec3 offset;
    eng::Ref<eng::ParticleSystem> toolParticles;
    eng::Ref<eng::AudioSource> toolSound;
    eng::Ref<eng::Animator> toolAnim;
    eng::Ref<eng::GameObject> draggingBone;
    eng::Ref<eng::CircleCollider2D> toolTrigger;  // the tool's own circle trigger
    eng::Ref<eng::Collider> boxCollider;          // painting pen: enabled while a step is on
    eng::Ref<eng::GameObject> infinityLoop_tuto;
    // Where the tool rests between drags (anchored position in its parent).
    eng::Vec3 restPosition;

    // ---- painting mode ----
    eng::Ref<eng::Collider> dragAreaCollider;
    const eng::Template* circlePainting_prefab = nullptr;
    const eng::Template* circlePainting_prefab_masking = nullptr;
    eng::Ref<eng::GameObject> circlePaintingClones;
    eng::Ref<eng::GameObject> pointerPin;
    eng::Ref<eng::GameObject> raycastPoint_top, raycastPoint_bottom;
    float rayCastLength = 12;
    bool isInstantiatePrefabs_top = false, isInstantiatePrefabs_bottom = false;
    BlobIndex circlePositions_painting;
    eng::Ref<eng::ParticleSystem> nibParticles_actual, nibParticles_simple;
    eng::Ref<eng::GameObject> RC_nibParticles_actual, RC_nibParticles_simple;
    eng::Ref<eng::Animator> markerNib;
    eng::Ref<eng::GameObject> paintingHand;
    bool paintingOnce = false;
    eng::Color prefabColor = eng::Color::white();

    static constexpr float kPanelBandLow = 0.25f, kPanelBandHigh = 0.85f, kToolTop = 0.9f;
    static constexpr float kPaintFollow = 10, kToolFollow = 20;

    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

    void changeColorPrefab(eng::Color col);
    void penController();
    void instantitateCirclePrefab();
    void checkPaintCompletion();
    void cancelThePaintingFun();
    void cancelHaptics();
    void marker_haptics();
    eng::Vec3 ConstrainPositionWithinArea_getPosition(eng::Vec3 point) const;
    // The release routine of tool mode; the ad manager also runs it when an ad closes.
    void onMouseUp_spray_spunch_laser();
    // Blobs placed in the current step (tests and the undo check).
    size_t blobCount() const { return circlePositions_painting.size(); }

private:
    void paintingFrame();
    void toolFrame();
    void pressPainting();
    void pressTool();
    void releasePainting();
    void holdEffects();
    void stopEffects();
    void dragTowards(float follow, bool constrain);
    void rotateBack();
    bool probe(eng::GameObject* from) const;
    eng::Vec3 pointerWorld() const;
};

}  // namespace game
