// Per-customer data of the studio's customer templates: where the tattoo canvas sits on
// the body in each pose, the angles the customer turns through, the optional voice-over
// with its lip animation, and the tattoo entries shown on the body.
//
// The pose index is shared by the whole run: the splash resets it, the hub sets it before
// it places a canvas, and every pose change moves it on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class Image;
}  // namespace eng

namespace game {

class LevelTattooSequence;

// Where the tattoo goes in one pose. Field order is part of the content format.
struct tattoPositionAndRotation {
    eng::Vec3 cameraZoomPosition;            // hub camera position when zoomed on the tattoo
    eng::Ref<eng::GameObject> bodyPart;      // the bone the canvas hangs on; may be absent
    eng::Vec3 after_tattoPosition;           // canvas local position on that bone
    eng::Vec3 after_tattoRotation;           // degrees
    eng::Vec3 after_tattoScale{1, 1, 1};
    bool after_canRemove = false;
};

// The coloured parts of one level as shown on the customer.
struct levelData {
    std::string levelName;
    eng::Ref<eng::GameObject> tatto_parent;
    eng::Ref<eng::GameObject> canvasGroup;  // carries an Animator and a CanvasGroup
    std::vector<eng::Ref<eng::Image>> coloredparts;
};

class characterData : public eng::Component {
public:
    static inline int posses_index = 0;

    eng::Ref<LevelTattooSequence> levelTattooSequence_OBJ;
    eng::Ref<eng::GameObject> Canvas_Obj;  // the tattoo canvas on the body
    std::vector<tattoPositionAndRotation> tatto_pos_rot;
    std::vector<float> differentCharacterPoses;  // Y rotation per pose, degrees
    int poseToPlay = 0;
    eng::Ref<eng::GameObject> tattoObj;
    eng::Ref<eng::AudioSource> voiceOverSound;
    eng::Ref<eng::Animator> lipsAnim;
    float lipAnimDuration = 0;
    eng::Ref<eng::AudioSource> completionSound;
    std::vector<levelData> gameLevels;

    int zavrelCurrentLevel = 0;  // read when the customer starts

    void start() override;

    void activeCurrentLevelTattoo();
    void showtattoFromStart();
    void showtattoAfterPlayed();
    void tapBtnForDiffChrPosses();
    void getColoredTheParts();
    void playCompltionSound() {}

    int poseCount() const { return static_cast<int>(differentCharacterPoses.size()); }
    // The placement for a pose; an index past the placements falls back to pose 0 with a
    // log line, and null when the customer has none at all.
    const tattoPositionAndRotation* placement(int pose) const;
    // The Y angle of a pose, with the same fallback (180, facing the camera, when none).
    float poseAngle(int pose) const;
    // The pose before `pose` in cyclic order.
    int previousPose(int pose) const;

private:
    void placeCanvas();
};

}  // namespace game
