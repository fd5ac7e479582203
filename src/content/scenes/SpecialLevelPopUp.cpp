/*
 * Builds the pop-up as an inactive child of an active holder, so the star button and the
 * controlling component on the holder keep working while it is hidden. The star asks the
 * controller to show it, and GOT IT hides it directly. The controller receives the pop-up, its
 * animator, the clip name, the sound and a callback that hides the emoji overlay's level; GOT IT
 * is the other half of that pair and shows the level again.
 */
#include "content/scenes/SpecialLevelPopUp.h"

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/gameplay/SpacialLevelScripts.h"
#include "game/settings/SoundManager.h"

namespace content {

using eng::GameObject;

game::SpacialLevelScripts& buildSpecialLevelPopUp(GameObject& root) {
    GameObject& holder = ui::fill(root, "specialLevelPopUp");
    auto& popUps = holder.add<game::SpacialLevelScripts>();

    // The button callbacks outlive this function, so they hold a Ref and test it on each press
    // instead of keeping a plain reference.
    eng::Ref<game::SpacialLevelScripts> ref(&popUps);
    // The star in the top corner opens the pop-up again by hand.
    ui::iconButton(holder, "specialLevelBtn", "ui/btn_round_purple", "ui/icon_star_rate", {-95, -85}, 100,
                   [ref] {
                       if (auto* s = game::SoundManager::Instance.get()) s->PlayButtonClickSound();
                       if (auto* p = ref.get()) p->showSpacialLvel();
                   },
                   ui::kTopRight);
    GameObject& popUp = ui::fill(holder, "SpecialLvelPopUP");
    popUp.setActive(false);
    auto& group = popUp.add<eng::CanvasGroup>();
    ui::block(popUp, "dim", {0.06f, 0.02f, 0.16f, 0.55f});
    GameObject& card = ui::sliced(popUp, "card", "ui/panel", {0, 60}, {860, 760}).gameObject();
    auto& title = ui::text(card, "title", "NEW TATTOOS!", 64, {0, 318}, {740, 96}, palette::white);
    title.setWrap(false);
    title.setBestFit(true, 36);
    title.setOutline(palette::purple, 5);
    ui::image(card, "star", "ui/star_on", {0, 40}, {220, 220});
    auto& body = ui::text(card, "body", "Small tattoos are open: look for them every third day in the studio.", 40,
                          {0, -150}, {680, 150}, palette::purple);
    body.setBestFit(true, 26);
    eng::Ref<GameObject> popRef(&popUp);
    ui::button(card, "gotIt", "ui/btn_green", {0, -300}, {380, 120},
               [popRef] {
                   if (auto* s = game::SoundManager::Instance.get()) s->PlayButtonClickSound();
                   if (auto* p = popRef.get()) p->setActive(false);
                   // The emoji overlay's level was hidden while the pop-up was open.
                   if (auto* o = game::DontDestroyCanvasScript::instance.get())
                       if (auto* lvl = o->instantiatedLevel.get()) lvl->setActive(true);
               },
               "GOT IT");

    // Opening: the card pops in; both routes play it, each at its own speed.
    auto& anim = popUp.add<eng::Animator>();
    eng::Ref<GameObject> cardRef(&card);
    eng::Ref<eng::CanvasGroup> groupRef(&group);
    // Sets the start values itself before each tween. After a first opening the card rests at
    // scale 1 and the group at alpha 1, so without the reset a second opening would have nothing
    // to animate. The fade ends at 0.25 s, before the card settles at 0.4 s, which is also the
    // length of both states.
    auto open = [cardRef, groupRef](eng::Animator& a) {
        if (auto* c = cardRef.get()) {
            c->transform().setLocalScale(0.3f);
            a.track(eng::tween::scale(c->transform(), 1.0f, 0.4f).setEase(eng::Ease::OutBack));
        }
        if (auto* g = groupRef.get()) {
            g->setAlpha(0);
            a.track(eng::tween::fade(*g, 1.0f, 0.25f));
        }
    };
    // An empty default state: activating the pop-up does not start the opening by itself, one of
    // the two states below has to be played.
    anim.addState("idle", 0);
    anim.addState(game::SpacialLevelScripts::kOpenState, 0.4f, open);
    // This name must stay equal to clipName below, by which the controller knows the state.
    anim.addState("SpecialLvlAnimAgain", 0.4f, open);
    anim.setDefaultState("idle");

    popUps.SpecialLvelPopUP = &popUp;
    popUps.Animator = &anim;
    popUps.clipName = "SpecialLvlAnimAgain";
    popUps.popUpOpenAudio = eng::SoundBank::get("pop");
    // Does nothing when there is no overlay or it has no level. Whatever is hidden here comes back
    // through the GOT IT button.
    popUps.hideOverlayLevel = [] {
        if (auto* o = game::DontDestroyCanvasScript::instance.get())
            if (auto* lvl = o->instantiatedLevel.get()) lvl->setActive(false);
    };

    return popUps;
}

}  // namespace content
