#include "content/ads/InGameAdCounter.h"

#include "content/scenes/GameplaySceneParts.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/inGameAd.h"
#include "game/gameplay/GameplayScript.h"

namespace content {

void buildInGameAdCounter(GameplaySceneContext& ctx) {
    // The panel sits above the tools and buttons but takes no touches: play goes on under
    // it for the 2.5 s of its countdown.
    eng::GameObject& root = ui::rect(ctx.screens, "inGameAdCounter", {0, 0}, {1080, 1920});
    root.setActive(false);
    // The moving part rests above the top edge (y 117) and slides down to y -117.
    eng::GameObject& moving = ui::rect(root, "AdObj", {0, 117}, {560, 200}, ui::kTop);
    moving.rect().setPivot({0.5f, 0.5f});
    ui::sliced(moving, "card", "ui/btn_purple", {0, 0}, {560, 200}).setRaycastTarget(false);
    auto& label = ui::text(moving, "label", "Ad in", 52, {-90, 0}, {260, 120}, palette::white);
    label.setOutline(palette::ink, 4);
    label.setRaycastTarget(false);
    eng::GameObject* digits[3];
    const char* names[3] = {"3", "2", "1"};
    for (int i = 0; i < 3; ++i) {
        auto& t = ui::text(moving, names[i], names[i], 96, {140, 0}, {140, 160}, palette::yellow);
        t.setOutline(palette::ink, 5);
        t.setRaycastTarget(false);
        digits[i] = &t.gameObject();
    }
    auto& counter = root.add<game::inGameAd>();
    counter.mainObject = &root;
    counter.AdObj = &moving;
    counter.three_Obj = digits[0];
    counter.two_Obj = digits[1];
    counter.one_Obj = digits[2];

    auto& shower = ctx.scene.create("throughOutAdCounter").add<game::throughOutAdCounter>();
    shower.mainObject_inGame = &root;
    shower.counterObject_inGame = &moving;
    // The counter is offered before the step's own work, which asks for the timer-paced
    // interstitial at once: asked first, that ad would restart the countdown and leave the
    // counter nothing to announce. While the counter is up, the step leaves the ad to it.
    if (eng::GameObject* next = ctx.gameplay.nextBtn_spray.get())
        if (auto* b = next->get<eng::Button>()) {
            b->removeAllListeners();
            b->addListener([s = eng::Ref<game::throughOutAdCounter>(&shower)] {
                if (auto* c = s.get()) c->showTaskCompleteCounter_InGame();
            });
            b->addListener([g = eng::Ref<game::GameplayScript>(&ctx.gameplay)] {
                if (auto* c = g.get()) c->showFormSpunch();
            });
        }
}

}  // namespace content

