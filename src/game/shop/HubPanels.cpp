/*
 * Runs the gallery and the tool shop through one sequence: click sound, refusal while another
 * opening is under way, side menu out, then the swap in a callback that runs behind the fade. Each
 * panel is attached or built on its first opening and found again through its stored ref. If a
 * panel cannot be had, the callback brings back the cast and the menu, so the player is not left
 * in an empty studio. The decor store is only passed the press.
 */
#include "game/shop/HubPanels.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PrefKeys.h"
#include "game/settings/SoundManager.h"
#include "game/shop/decorStoreController.h"
#include "game/shop/shopController.h"
#include "game/studio/catalogController.h"

namespace game {

// With no fade image, between runs before this returns. Callers therefore set busy_ first, because
// the callback is what clears it.
void HubPanels::coverAndRun(std::function<void()> between) {
    eng::Image* fade = fadeScreen.get();
    if (!fade) {
        between();
        return;
    }
    // The callbacks hold this ref and look the image up again at each stage, as it may be gone by
    // the time a tween ends.
    eng::Ref<eng::Image> f(fade);
    // Ends a fade still running on the image, so two tweens do not pull its alpha in different
    // directions.
    eng::tween::kill(fade->gameObject());
    fade->setAlpha(0);
    fade->gameObject().setActive(true);
    fade->gameObject().setAsLastSibling();
    // One second to opaque, the swap, then one second back to clear, after which the image is
    // switched off.
    eng::tween::fade(*fade, 1, 1.0f).onComplete([f, between = std::move(between)] {
        between();
        // A panel made just now goes under the fade that uncovers it.
        if (auto* img = f.get()) img->gameObject().setAsLastSibling();
        if (auto* img = f.get())
            eng::tween::fade(*img, 0, 1.0f).onComplete([f] {
                if (auto* i = f.get()) i->gameObject().setActive(false);
            });
    });
}

void HubPanels::attachStretched(eng::GameObject& panel) {
    eng::GameObject* parent = parentOBJ.get();
    if (!parent) parent = gameObject().parent();
    if (parent && panel.parent() != parent) panel.setParent(parent, false);
    if (auto* rt = panel.rectTransform()) {
        // Anchors in opposite corners with a zero size delta make the panel exactly as large as
        // its parent, whatever the screen size.
        rt->setAnchors({0, 0}, {1, 1});
        rt->setPivot({0.5f, 0.5f});
        rt->setSizeDelta({0, 0});
        rt->setAnchoredPosition3D({0, 0, 0});
    }
    panel.transform().setLocalScale({1, 1, 1});
    panel.transform().setLocalEulerAngles({0, 0, 0});
    // Puts the panel above its siblings, the fade included if they share a parent; coverAndRun
    // lifts the fade again afterwards.
    panel.setAsLastSibling();
}

void HubPanels::openCatalogPanel() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    // Tested after the click sound, so a refused press is still heard.
    if (busy_) return;
    busy_ = true;
    HubHooks::call(hub.hideMainMenuButtons);
    coverAndRun([this] {
        // Cleared once the screen is covered, so the flag spans the fade in but not the fade out.
        busy_ = false;
        HubHooks::call(hub.showStudioCast, false);
        eng::GameObject* panel = catalogPanel.get();
        if (!panel) {
            eng::Log::warning("hub: no gallery panel to open");
            HubHooks::call(hub.showStudioCast, true);
            HubHooks::call(hub.showButtonsForMainMenu);
            return;
        }
        // An empty ref means the panel has not been attached yet; later openings skip the
        // reparenting.
        if (!catalogController_OBJ) {
            attachStretched(*panel);
            catalogController_OBJ = panel->get<catalogController>();
        }
        if (auto* c = catalogController_OBJ.get()) c->openCatalogPanel();
    });
}

void HubPanels::openShopPanel() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    if (busy_) return;
    // Day 6 still gets the bubble and day 7 opens the shop. Returning before busy_ is set leaves
    // nothing to undo.
    if (eng::Prefs::getInt(keys::ForceWorking) == 2 && hub.day() <= 6) {
        HubHooks::call(hub.showShopSpeechText);
        return;
    }
    busy_ = true;
    HubHooks::call(hub.hideMainMenuButtons);
    coverAndRun([this] {
        busy_ = false;
        HubHooks::call(hub.showStudioCast, false);
        if (!shopController_OBJ) {
            const eng::Template* t = eng::Resources::load(kShopTemplate);
            eng::GameObject* parent = parentOBJ.get();
            if (!parent) parent = gameObject().parent();
            if (!t || !parent) {
                eng::Log::warning("hub: the tool shop cannot be built; staying in the studio");
                HubHooks::call(hub.showStudioCast, true);
                HubHooks::call(hub.showButtonsForMainMenu);
                return;
            }
            eng::GameObject& panel = eng::Resources::instantiate(*t, *parent);
            attachStretched(panel);
            shopController_OBJ = panel.getInChildren<shopController>(true);
            // The hooks are handed over only when the shop is built, so they must be filled in
            // before its first opening.
            if (auto* c = shopController_OBJ.get()) c->hub = hub;
        }
        if (auto* c = shopController_OBJ.get()) c->openShopPanel();
    });
}

void HubPanels::storeBtnFun() {
    if (busy_) return;
    if (auto* d = decorStore.get()) d->storeBtnFun();
}

void HubPanels::showFadeScreen() {
    coverAndRun([this] { HubHooks::call(hub.showStudioCast, true); });
}

}  // namespace game
