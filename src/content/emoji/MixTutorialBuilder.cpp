/*
 * Builds the guided walk through the mix screen: a dimming overlay, a caption, one pointing hand
 * per step, and a tutorialScript component that is handed references to them. buildMixTutorial
 * measures where each step's target sits relative to the layer, places a hand there, and appends
 * hand, button and text to parallel lists. It then hooks the shuffle buttons, reel drags and
 * games-row buttons so that they call back into the script. Overlay, caption and hands are left
 * inactive. The reels and buttons must already exist and be in position when it runs.
 */
#include "content/emoji/MixTutorialBuilder.h"

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Transform.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverPlayArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/emoji/MixEmojieController.h"
#include "game/emoji/ReelScroller.h"
#include "game/emoji/tutorialScript.h"

namespace content::emoji {

namespace {

using eng::GameObject;
namespace pal = content::palette;

// Averages two opposite corners of each rect and subtracts, giving the target's centre measured
// from the layer's centre. A target spanning (100,200) to (300,400) in a layer spanning (0,0) to
// (1000,2000) gives (200-500, 300-1000) = (-300,-700). The result stays in world units, so it
// serves as an anchored position only while the layer is unscaled and unrotated.
eng::Vec2 centreIn(const GameObject& layer, const GameObject& target) {
    eng::Vec3 c[4];
    target.rect().worldCorners(c);
    eng::Vec3 w{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
    eng::Vec3 l[4];
    layer.rect().worldCorners(l);
    return {w.x - (l[0].x + l[2].x) * 0.5f, w.y - (l[0].y + l[2].y) * 0.5f};
}

// A pointing hand over `at`: hand -> animated child -> faded sprite; it bobs (or, for a
// drag step, slides up along the reel).
GameObject& hand(GameObject& overlay, const std::string& name, eng::Vec2 at, bool drag) {
    GameObject& h = ui::rect(overlay, name, at + eng::Vec2{40, -70}, {150, 150});
    GameObject& anim = ui::rect(h, "anim", {0, 0}, {150, 150});
    auto& sprite = ui::image(anim, "sprite", "ui/icon_hand", {0, 0}, {150, 150});
    sprite.setAlpha(0);
    auto& a = anim.add<eng::Animator>();
    eng::Ref<GameObject> ar(anim);
    a.addState("point", drag ? 1.2f : 0.8f, [ar, drag](eng::Animator& an) {
        if (!ar) return;
        // A drag ends 220 units up, so each entry into the state first puts the child back on its
        // parent. The tap needs no such reset of scale: two yoyo loops of 0.4 s bring it back and
        // fill the 0.8 s state exactly.
        ar->rect().setAnchoredPosition({0, 0});
        if (drag) an.track(eng::tween::anchorMove(ar->rect(), {0, 220}, 1.0f).setEase(eng::Ease::InOutSine));
        else an.track(eng::tween::scale(ar->transform(), 0.85f, 0.4f).setLoops(2, eng::LoopType::Yoyo));
    }, "point", true);
    a.setDefaultState("point");
    a.setEnabled(false);
    h.setActive(false);
    return h;
}

}  // namespace

void buildMixTutorial(const MixTutorialParts& p, game::MixEmojieController& mix) {
    GameObject& layer = *p.layer;
    GameObject& holder = ui::rect(layer, "tutorialScript", {0, 0}, {10, 10});
    auto& t = holder.add<game::tutorialScript>();
    GameObject& overlay = ui::fill(layer, "tutorialOverlay");
    auto& dim = overlay.add<eng::Image>();
    dim.setColor(eng::Color{0.06f, 0.02f, 0.16f, 0.72f});
    overlay.add<eng::CoverPlayArea>();
    auto& group = overlay.add<eng::CanvasGroup>();
    group.setAlpha(0);
    overlay.setActive(false);
    // A sibling of the overlay, not a child, so the overlay's zero alpha and inactive state do not
    // reach the hands or the caption.
    GameObject& hands = ui::fill(layer, "tutorialHands");
    t.handsLayer = hands;
    auto& text = ui::text(hands, "tutoText", "", 46, {0, 150}, {1000, 80}, pal::white);
    text.setWrap(true);
    text.setOutline(eng::Color{0.2f, 0.05f, 0.4f, 0.7f}, 4);
    text.gameObject().setActive(false);

    t.leftScroller = p.leftReel;
    t.rightScroller = p.rightReel;
    t.leftScrollRect = p.leftViewport.get<eng::Image>();
    t.rightScrollRect = p.rightViewport.get<eng::Image>();
    t.mergeBtn = p.mergeBtn;
    t.myCanvasGroup = group;
    t.tutoText = text;
    t.transitionBtnsOBJ = p.nav.mix ? p.nav.mix->parent() : nullptr;
    t.mergeArea = p.mergeArea;
    t.mix = mix;
    // Keeps a null entry null, and reuses an existing CanvasGroup so that a button never gets a
    // second one from here.
    auto groupOf = [](GameObject* o) -> eng::CanvasGroup* {
        if (!o) return nullptr;
        if (auto* g = o->get<eng::CanvasGroup>()) return g;
        return &o->add<eng::CanvasGroup>();
    };
    t.mixBtn = groupOf(p.nav.mix);
    t.drawBtn = groupOf(p.nav.draw);
    t.findBtn = groupOf(p.nav.find);

    struct Step {
        GameObject* target;
        GameObject* button;
        const char* text;
        bool drag;
    };
    const Step steps[] = {
        {&p.leftShuffle, nullptr, "Tap to shuffle the left reel", false},
        {&p.rightShuffle, nullptr, "Now shuffle the right reel", false},
        {&p.leftViewport, nullptr, "Swipe the left reel to pick an emoji", true},
        {&p.rightViewport, nullptr, "Swipe the right reel too", true},
        {&p.mergeBtn, nullptr, "Tap MERGE! to mix the two emoji", false},
        {p.nav.draw, nullptr, "Great! Now go and draw a tattoo", false},
    };
    int i = 0;
    for (const Step& s : steps) {
        // A missing Draw button still yields an entry, centred on the layer, so the three lists
        // stay equal in length and index i means the same step in each.
        eng::Vec2 at = s.target ? centreIn(layer, *s.target) : eng::Vec2{};
        t.tutorialHands.emplace_back(&hand(hands, "hand" + std::to_string(i), at, s.drag));
        t.buttons.emplace_back(s.button);
        t.tutorialStrings.emplace_back(s.text);
        ++i;
    }
    // The shuffle buttons and drags report to the tutorial; the last step's button ends it.
    eng::Ref<game::tutorialScript> tr(t);
    p.leftShuffle.get<eng::Button>()->addListener([tr] {
        if (auto* x = tr.get()) x->leftShuffle_buttonClicked(0);
    });
    p.rightShuffle.get<eng::Button>()->addListener([tr] {
        if (auto* x = tr.get()) x->rightShuffle_buttonClicked(0);
    });
    // The drag hook is assigned, which replaces a handler set earlier, while the button hooks are
    // added beside existing listeners.
    if (auto* l = p.leftViewport.get<game::ReelScroller>()) l->onDragBegin = [tr] {
        if (auto* x = tr.get()) x->leftScrollerDrag();
    };
    if (auto* r = p.rightViewport.get<game::ReelScroller>()) r->onDragBegin = [tr] {
        if (auto* x = tr.get()) x->rightScrollerDrag();
    };
    // Find ends the tutorial as well as Draw, although the last hand points at Draw.
    for (GameObject* b : {p.nav.draw, p.nav.find})
        if (b)
            if (auto* btn = b->get<eng::Button>())
                btn->addListener([tr] {
                    if (auto* x = tr.get()) x->lastStepDone();
                });
}

}  // namespace content::emoji
