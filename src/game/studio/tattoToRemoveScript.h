// Tattoo removal, run before the sketch on a level whose customer comes in with an old
// tattoo. Two flows, decided by the machines the level has:
//
//   laser:  the laser cleans each patch it touches; with 14 or fewer patches left its done
//           button shows, and pressing it cleans the rest at once.
//   razor:  the razor shaves until every patch was touched (the hair fades, done shows);
//           done brings in the ointment, dabbed on until fewer than 30 patches are left;
//           its done button finishes.
//
// Either way the module then hands over to the drawing (GameplayScript::Start_The_Game(1)).
// The machines are drag tools of the drawing scene; their triggers report the patches they
// touch through toolTouched().
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
class Image;
class ParticleSystem;
class ScratchSurface;
}  // namespace eng

namespace game {

class draggableScript;

class tattoToRemoveScript : public eng::Component {
public:
    static inline eng::Ref<tattoToRemoveScript> instance;

    static constexpr size_t kLaserDoneAt = 14;      // done shows with this many or fewer left
    static constexpr size_t kOintmentDoneBelow = 30; // done shows with fewer than this left
    static constexpr float kMachineIn = 109, kMachineOut = 785;  // local x of a machine
    static constexpr float kLaserPatchScale = 150, kOintmentPatchScale = 30;

    // ---- scene-set ----
    std::vector<eng::Ref<eng::GameObject>> spriteMasksForTattoRemove;  // laser or razor patches left
    std::vector<eng::Ref<eng::GameObject>> ointmentMasksList;          // ointment patches left
    eng::Ref<draggableScript> laserMachine, safteyMachine, ointmentMachine;
    float laserSound = 0.3f;  // volume of a machine's tool sound when it comes in
    eng::Ref<eng::GameObject> actualTattoPng;
    eng::Ref<eng::GameObject> laserSpriteMaskObj, ointmentMaskObj;
    eng::Ref<eng::GameObject> ointmentImage;
    // The ointment picture and its look on each skin tone (a tint of the cream).
    eng::Ref<eng::Image> ointmentSprite;
    eng::Color whiteSkin_ointment{1, 0.98f, 0.93f, 1}, darkSkin_ointment{0.93f, 0.86f, 0.78f, 1};
    eng::Ref<eng::Image> hairsImage;
    eng::Ref<eng::GameObject> scratchManager;
    eng::Ref<eng::ParticleSystem> safteyParticles;
    // Where the module goes back to when the drawing starts (it waits outside the level
    // while the level is hidden); stays put when unset.
    eng::Ref<eng::GameObject> homeParent;
    int homeSiblingIndex = 0;

    // ---- run time ----
    bool isScratchCompleted = false;

    void awake() override;
    void start() override;
    // Shaves the hair under the razor while it is dragged.
    void update() override;

    void removeSpriteMaskOfTatto(eng::GameObject& temp);
    void removeSpriteMaskOfTatto_scratch(eng::GameObject& temp);
    void removeOintmentMaskFromList(eng::GameObject& temp);
    void laserDoneBtnFun();
    void safetyDoneBtnFun();
    void ointmentDoneBtnFun();
    void laser_done_btn();
    void saftey_done_btn();
    void ointmnet_done_btn();
    void startTheGame(int tatooFun);

    // What a machine does to a patch its trigger enters, by the patch's tag: the collider
    // goes off, the patch's mask comes on and grows in, and the module drops the patch.
    static void toolTouched(eng::Collider& patch);

private:
    void slideIn(draggableScript* machine, std::function<void()> arrived);
    void slideOut(draggableScript* machine, std::function<void()> gone);
    void razorCompleted();
    void showTutorial();
    void clickSound();
};

}  // namespace game
