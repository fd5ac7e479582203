// The pen and level shop panels of the drawing scene.
#include "game/gameplay/ShopPanels.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/ShowHide.h"

namespace game {

// The group takes raycasts as soon as it is active, with no animation to wait for. The scroll rect
// is shown even when the group reference is empty.
void ShopPanels::openPenShop() {
    if (auto* g = g_.penObjectGroup.get()) {
        g->gameObject().setActive(true);
        g->setBlocksRaycasts(true);
    }
    show(g_.penScrollRect.get(), true);
}

void ShopPanels::closePenShop() {
    if (auto* g = g_.penObjectGroup.get()) {
        g->setBlocksRaycasts(false);
        g->gameObject().setActive(false);
    }
}

// Runs in three steps, each started by the end of the one before: a 0.25 s fade, a 0.5 s slide of
// the content, then the scroll rect, 0.75 s after the call. Raycasts are accepted only once the
// fade has ended.
void ShopPanels::openLevelShop() {
    eng::CanvasGroup* g = g_.LevelObjectGroup.get();
    if (!g) return;
    g->gameObject().setActive(true);
    if (auto* c = g_.LevelContent.get())
        if (auto* rt = c->rectTransform()) rt->setAnchoredPosition3D({0, 1700, 0});
    // The callbacks run later, so they look the controller up through this reference and stop if
    // it is empty.
    eng::Ref<GameplayScript> self(&g_);
    eng::tween::fade(*g, 1.0f, 0.25f).onComplete([self] {
        GameplayScript* gs = self.get();
        if (!gs) return;
        if (auto* grp = gs->LevelObjectGroup.get()) grp->setBlocksRaycasts(true);
        if (auto* c = gs->LevelContent.get())
            eng::tween::moveLocal(c->transform(), {0, 0, 0}, 0.5f).setEase(eng::Ease::OutBack).onComplete([self] {
                if (auto* gs = self.get()) show(gs->LevelScrollRect.get(), true);
            });
    });
}

// Raycasts go off first so that the panel takes no input while it fades; the object is deactivated
// only at the end, or the fade would not be seen.
void ShopPanels::closeLevelShop() {
    eng::CanvasGroup* g = g_.LevelObjectGroup.get();
    if (!g) return;
    g->setBlocksRaycasts(false);
    if (auto* c = g_.LevelContent.get())
        if (auto* rt = c->rectTransform()) eng::tween::anchorMove3D(*rt, {0, 1700, 0}, 0.25f);
    eng::Ref<eng::CanvasGroup> ref(g);
    eng::tween::fade(*g, 0.0f, 0.25f).onComplete([ref] {
        if (auto* x = ref.get()) x->gameObject().setActive(false);
    });
}

}  // namespace game
