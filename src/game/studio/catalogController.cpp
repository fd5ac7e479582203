/*
 * Fills the gallery panel from the saved count of served customers each time it opens, and runs
 * its delayed closing. Opening calls updateMyCatalog, which picks the entries, builds, places and
 * shows them, then paints their parts from the saved colours. Closing happens in two steps joined
 * by a named invoke: closeCatalogPanel starts the fade and close_catalog_sub hides the panel, with
 * closing_ set in between.
 */
#include "game/studio/catalogController.h"


#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/PaintedColours.h"
#include "game/settings/SoundManager.h"

namespace game {

void catalogController::awake() { instance = this; }

void catalogController::start() {
    invoke("updateTotalStars", 0.1f, [this] { updateTotalStars(); });
}

void catalogController::updateMyCatalog() {
    int count = eng::Prefs::getInt(keys::currentLevelForCatalog);
    eng::Log::debug("catatlog_current_index: " + std::to_string(count));
    if (count <= 0) {
        if (auto* o = catalog_itemNotFound.get()) o->setActive(true);
        return;
    }
    const std::vector<int> shownEntries = revealedEntries(count);
    // Growing the list keeps the marks already set, so an entry built on an earlier opening is not
    // built again.
    built_.resize(gameLevels.size(), false);
    // Every entry is hidden first, so one that is no longer revealed does not stay visible.
    for (auto& e : gameLevels)
        if (auto* p = e.catalogParent.get()) p->setActive(false);
    for (size_t slot = 0; slot < shownEntries.size(); ++slot) {
        const int i = shownEntries[slot];
        if (!built_[static_cast<size_t>(i)]) {
            built_[static_cast<size_t>(i)] = true;
            if (buildEntry) buildEntry(i);
        }
        if (placeEntry) placeEntry(i, static_cast<int>(slot));
        if (auto* p = gameLevels[static_cast<size_t>(i)].catalogParent.get()) p->setActive(true);
    }
    if (auto* o = catalog_itemNotFound.get()) o->setActive(shownEntries.empty());
    parts.clear();
    for (int i : shownEntries) {
        const Entry& e = gameLevels[static_cast<size_t>(i)];
        for (auto& ref : e.coloredparts) {
            eng::Image* part = ref.get();
            if (!part) continue;
            // The text is stored before it is parsed, so when a colour fails, the last item in
            // parts is the one that stopped the colouring. The return below leaves the whole
            // method, so later entries are not painted either.
            parts.push_back(PaintedColours::savedText(e.levelName, part->gameObject().name()));
            std::optional<eng::Color> c = PaintedColours::load(e.levelName, part->gameObject().name());
            if (!c) return;
            part->setColor(*c);
        }
    }
}

std::vector<int> catalogController::revealedEntries(int count) const {
    std::vector<int> out;
    // The count limits entries taken, not entries looked at: with entries 0, 2 and 3 served and a
    // count of 2, the result is 0 and 2.
    for (int i = 0; i < static_cast<int>(gameLevels.size()) && static_cast<int>(out.size()) < count; ++i)
        if (!wasServed || wasServed(i)) out.push_back(i);
    return out;
}

void catalogController::updateTotalStars() {
    if (auto* t = totatStarsText.get()) t->setText(std::to_string(GameManager::totalCatalogStars));
}

void catalogController::openCatalogPanel() {
    eng::CanvasGroup* g = catalogPanel.get();
    if (!g) return;
    closing_ = false;
    // Drops a close still waiting from a click less than a second ago; otherwise it would hide the
    // panel just reopened. The name must match the one used in closeCatalogPanel.
    cancelInvoke("close_catalog_sub");
    eng::tween::kill(g->gameObject());
    g->setAlpha(0);
    g->setBlocksRaycasts(true);
    g->gameObject().setActive(true);
    eng::tween::fade(*g, 1, 0.3f);
    updateMyCatalog();
    // The entries shown for the first time add their stars when they start.
    cancelInvoke("updateTotalStars");
    invoke("updateTotalStars", 0.1f, [this] { updateTotalStars(); });
}

void catalogController::closeCatalogPanel() {
    // Repeated clicks during the one second wait are ignored, so the event, the ad and the fade
    // run once per closing.
    if (closing_) return;
    closing_ = true;
    FirebaseInitialize::designEvent("catalog_btn_cross_click");
    if (auto* ads = AdsManager::Instance.get())
        if (ads->ShowAd()) ads->ShowInterstitial_ADMOB_TIMER("catalog_btn");
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    // The panel stops taking clicks at once, though it stays active until the delayed step.
    if (auto* g = catalogPanel.get()) g->setBlocksRaycasts(false);
    HubHooks::call(hub.showFadeScreen);
    invoke("close_catalog_sub", 1.0f, [this] { close_catalog_sub(); });
}

void catalogController::close_catalog_sub() {
    closing_ = false;
    if (auto* g = catalogPanel.get()) g->gameObject().setActive(false);
    HubHooks::call(hub.showButtonsForMainMenu);
}

}  // namespace game
