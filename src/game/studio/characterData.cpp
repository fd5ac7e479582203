/*
 * Places the tattoo canvas on the customer's body for the shared pose index, turns the customer,
 * and paints the finished tattoo. The placing methods all end in placeCanvas, which reads
 * posses_index, so the index must be set before they are called. Placements and angles are
 * separate lists, each with its own fallback to pose 0.
 */
#include "game/studio/characterData.h"


#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/studio/CustomerTurn.h"
#include "game/studio/LevelTattooSequence.h"
#include "game/gameplay/PaintedColours.h"

namespace game {


void characterData::start() { zavrelCurrentLevel = eng::Prefs::getInt(keys::zavrelCurrentLevel); }

void characterData::activeCurrentLevelTattoo() {
    // Uses the level read at start or by the last getColoredTheParts, so a level saved since then
    // is not seen here.
    if (auto* seq = levelTattooSequence_OBJ.get()) seq->showMainLevel(zavrelCurrentLevel);
}

void characterData::showtattoFromStart() {
    if (auto* t = tattoObj.get()) t->setActive(true);
    placeCanvas();
}

void characterData::showtattoAfterPlayed() { placeCanvas(); }

void characterData::tapBtnForDiffChrPosses() {
    // Canvas and turn both use the current index, and only then does it move on. Afterwards
    // posses_index names the next pose, and previousPose gives the one on show.
    placeCanvas();
    turnLocal(transform(), {0, poseAngle(posses_index), 0}, 0.25f);
    int n = poseCount();
    posses_index = n > 0 ? (posses_index + 1) % n : 0;
}

const tattoPositionAndRotation* characterData::placement(int pose) const {
    if (tatto_pos_rot.empty()) return nullptr;
    // The index wraps at the number of angles, so a customer with 4 angles and 3 placements
    // arrives here with pose 3 and gets placement 0.
    if (pose < 0 || pose >= static_cast<int>(tatto_pos_rot.size())) {
        eng::Log::warning("customer " + gameObject().name() + " has no tattoo placement for pose " +
                          std::to_string(pose) + "; using pose 0");
        return &tatto_pos_rot.front();
    }
    return &tatto_pos_rot[static_cast<size_t>(pose)];
}

float characterData::poseAngle(int pose) const {
    if (differentCharacterPoses.empty()) return 180;
    if (pose < 0 || pose >= poseCount()) {
        eng::Log::warning("customer " + gameObject().name() + " has no pose " + std::to_string(pose) +
                          "; using pose 0");
        return differentCharacterPoses.front();
    }
    return differentCharacterPoses[static_cast<size_t>(pose)];
}

int characterData::previousPose(int pose) const {
    int n = poseCount();
    if (n <= 0) return 0;
    // With 3 poses, 0 gives 2 and 2 gives 1; an index past the end is wrapped, so 5 gives 1.
    return pose <= 0 ? n - 1 : (pose - 1) % n;
}

void characterData::placeCanvas() {
    eng::GameObject* canvas = Canvas_Obj.get();
    const tattoPositionAndRotation* p = placement(posses_index);
    if (!canvas || !p) return;
    // The parent is set first because the values below are local to the bone. Without a bone the
    // canvas keeps its present parent.
    if (auto* bone = p->bodyPart.get(); bone && canvas->parent() != bone) canvas->setParent(bone, true);
    canvas->transform().setLocalPosition(p->after_tattoPosition);
    canvas->transform().setLocalEulerAngles(p->after_tattoRotation);
    canvas->transform().setLocalScale(p->after_tattoScale);
}

void characterData::getColoredTheParts() {
    zavrelCurrentLevel = eng::Prefs::getInt(keys::zavrelCurrentLevel);
    if (gameLevels.empty()) return;
    levelData& level = gameLevels.front();
    if (auto* cg = level.canvasGroup.get()) {
        // The animator goes off before the alpha is set, so an animation running on this object
        // cannot change it again.
        if (auto* a = cg->get<eng::Animator>()) a->setEnabled(false);
        if (auto* g = cg->get<eng::CanvasGroup>()) g->setAlpha(1);
    }
    for (auto& ref : level.coloredparts) {
        eng::Image* img = ref.get();
        if (!img) return;
        std::optional<eng::Color> c = PaintedColours::load(level.levelName, img->gameObject().name());
        if (!c) return;  // the parts coloured so far keep their colour
        img->setColor(*c);
    }
}

}  // namespace game
