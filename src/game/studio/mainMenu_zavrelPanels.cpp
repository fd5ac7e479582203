// The hub's side panels and their doors: the store and shop button tints of the remote
// test group, opening the gallery, tool shop and decor store, speech bubbles, the tutorial
// overlay, settings, no-ads and the pose button.
#include "game/studio/mainMenu_zavrel.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundManager.h"
#include "game/studio/HubMotion.h"
#include "game/studio/characterData.h"

namespace game {

using hub::anchorX;
using hub::setShown;

namespace {

constexpr float kFocusRingAlpha = 0.35f;

void clickSound() {
    if (auto* sm = SoundManager::Instance.get()) sm->PlayButtonClickSound();
}

void playParticles(const eng::Ref<eng::ParticleSystem>& p) {
    if (auto* ps = p.get()) ps->play();
}

}  // namespace

// ---------------------------------------------------------------- gates

void mainMenu_zavrel::tint(std::vector<eng::Ref<eng::GameObject>>& items, eng::Color c) {
    for (auto& ref : items) {
        eng::GameObject* o = ref.get();
        if (!o) continue;
        std::vector<eng::Image*> images;
        o->getAllInChildren<eng::Image>(images, true);
        // Each picture keeps its own alpha and takes only the color: one at alpha 0.4 turns grey
        // or white but stays at 0.4.
        for (auto* i : images) i->setColor(c.withAlpha(i->color().a));
        std::vector<eng::SpriteRenderer*> sprites;
        o->getAllInChildren<eng::SpriteRenderer>(sprites, true);
        for (auto* s : sprites) s->setColor(c.withAlpha(s->color().a));
    }
}

void mainMenu_zavrel::greyScale_storeBtnFun() { tint(storeBtn_items, grey_scale_obj); }
void mainMenu_zavrel::whiteScale_storeBtnFun() { tint(storeBtn_items, white_scale_obj); }
void mainMenu_zavrel::greyScale_shopBtnFun() { tint(shopBtn_items, grey_scale_obj); }
void mainMenu_zavrel::whiteScale_shopBtnFun() { tint(shopBtn_items, white_scale_obj); }

// One gated button at a play-button reveal. In the gated test group it stays grey before
// `openDay` and opens with its effect and tutorial on the first reveal of that day;
// otherwise (and later) it is white and lively.
void mainMenu_zavrel::runGate(const Gate& g) {
    // With openDay 3 in group 2, day 2 returns without touching the tint, the first reveal of day
    // 3 plays the opening, and later ones take the plain path. If day 3 passes without a reveal,
    // day 4 goes straight to the plain path and the tutorial is not shown from here.
    int day = dayNumber();
    if (forceWorking() == 2) {
        if (day == g.openDay && eng::Prefs::getInt(g.doneKey) == 0) {
            // Stored before the effects run, so another reveal on the same day doesn't repeat the
            // opening.
            eng::Prefs::setInt(g.doneKey, 1);
            tint(g.items, white_scale_obj);
            playParticles(g.openParticles);
            if (auto* a = g.anim.get()) a->setEnabled(true);
            playParticles(g.particles);
            playSfx(openingSound.get());
            (this->*g.tutorial)();
            return;
        }
        if (day < g.openDay) return;
    }
    tint(g.items, white_scale_obj);
    if (auto* a = g.anim.get()) a->setEnabled(true);
    playParticles(g.particles);
}

void mainMenu_zavrel::checkStoreRegistration() {
    // The values fill Gate by position, so their order must follow its fields. The tutorial is a
    // member pointer that runGate calls on this same object.
    runGate({kStoreOpenDay, keys::IsStoreRegistrationDone, storeBtn_items, storeOpenParticles, storeParticles,
             storeAnimBtn, &mainMenu_zavrel::showStoreTutorial});
}

void mainMenu_zavrel::checkShopRegistration() {
    runGate({kShopOpenDay, keys::IsShopRegistrationDone, shopBtn_items, shopOpenParticles, shopParticles, shopAnimBtn,
             &mainMenu_zavrel::showShopTutorial});
}

// ---------------------------------------------------------------- panels

void mainMenu_zavrel::setStudioShown(bool shown) {
    setShown(guessImage, shown);
    if (auto* c = currentCustomer()) c->setActive(shown);
}

void mainMenu_zavrel::setFlagsButtonShown(bool shown) {
    eng::Animator* fa = flagsBtn.get();
    if (!fa) return;
    if (!shown) {
        // Remembers whether the button was showing, so a panel that closes doesn't bring up a
        // button that was hidden before it opened. Hide and show must alternate: a second hide in
        // a row would record the button as inactive, and the next show would leave it off.
        flagsHiddenByPanel_ = fa->gameObject().activeSelf();
        fa->gameObject().setActive(false);
    } else if (flagsHiddenByPanel_) {
        fa->gameObject().setActive(true);
        flagsHiddenByPanel_ = false;
    }
}

void mainMenu_zavrel::showFadeScreen() {
    eng::Image* fade = fadeScreen.get();
    if (!fade) {
        // Without a fade image there is no cover to wait for, so the bubble and the customer come
        // back at once.
        setShown(guessImage, true);
        if (auto* c = currentCustomer()) c->setActive(true);
        return;
    }
    eng::tween::kill(fade->gameObject());
    fade->gameObject().setActive(true);
    eng::Ref<eng::Image> ref(fade);
    // The bubble and the customer return at full cover, after 1 second, so their appearance is
    // hidden. The screen then takes another second to clear and is deactivated, so it doesn't stay
    // active over the hub.
    eng::tween::fade(*fade, 1, 1.0f).onComplete([this, ref] {
        setShown(guessImage, true);
        if (auto* c = currentCustomer()) c->setActive(true);
        if (auto* f = ref.get())
            eng::tween::fade(*f, 0, 1.0f).onComplete([ref] { hub::setShown(ref, false); });
    });
}

// The gallery, the tool shop and the decor store open themselves behind the hub's fade,
// with their own gates; without them a press only says so in the button's bubble.
void mainMenu_zavrel::openCatalogPanel() {
    hideFlagsTutorial();
    // A set hook takes over the rest of the press, and the click sound here belongs to the
    // fallback alone. The shop and store openers work the same way.
    if (panels.openCatalog) return panels.openCatalog();
    clickSound();
    showCatalogSpeechText();
}

void mainMenu_zavrel::openShopPanel() {
    // Only the ring is shrunk out of sight, and the overlay stays up. showTutorial sets the scale
    // back to 1 when the ring is next needed.
    if (auto* f = tutorialFocusPoint.get()) f->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    if (panels.openShop) return panels.openShop();
    clickSound();
    showShopSpeechText();
}

void mainMenu_zavrel::storeBtnFun() {
    hideFlagsTutorial();
    if (panels.openStore) return panels.openStore();
    clickSound();
    showStoreSpeechText();
}

void mainMenu_zavrel::getStoreInfo() {
    // False while the saved decor is being applied and true afterwards, also when no hook is set.
    isStoreInfoStart = false;
    if (panels.applySavedDecor) panels.applySavedDecor();
    isStoreInfoStart = true;
}

// ---------------------------------------------------------------- speech bubbles and tutorial

void mainMenu_zavrel::showSpeechBubble(eng::GameObject* bubble) {
    if (!bubble) return;
    eng::tween::kill(*bubble);
    // The timer is named after the bubble, so closing one doesn't cancel another's. Bubbles
    // therefore need different names.
    std::string closeName = "closeBubble_" + bubble->name();
    // A new press restarts the whole show: 0.5 seconds to grow, 1 to read, 0.5 to shrink. Without
    // this cancel the timer of the earlier press would close the bubble too soon.
    cancelInvoke(closeName);
    bubble->transform().setLocalScale({0, 0, 0});
    bubble->setActive(true);
    eng::Ref<eng::GameObject> ref(bubble);
    eng::tween::scale(bubble->transform(), 1.0f, 0.5f).setEase(eng::Ease::OutBack).onComplete([this, ref, closeName] {
        invoke(closeName, 1.0f, [ref] {
            eng::GameObject* b = ref.get();
            if (!b) return;
            eng::tween::scale(b->transform(), 0.0f, 0.5f).setEase(eng::Ease::InBack).onComplete([ref] {
                hub::setShown(ref, false);
            });
        });
    });
}

void mainMenu_zavrel::showCatalogSpeechText() { showSpeechBubble(gallery_speechText.get()); }
void mainMenu_zavrel::showShopSpeechText() { showSpeechBubble(shop_speechText.get()); }
void mainMenu_zavrel::showStoreSpeechText() { showSpeechBubble(store_speechText.get()); }

// The overlay dims the studio and the ring moves onto the button to press. The overlay
// takes no input, so the button under the ring still works; opening the gallery or the
// decor store puts the overlay away, the tool shop does when it closes.
void mainMenu_zavrel::showTutorial(eng::GameObject* focus) {
    eng::Image* overlay = shopTutorial.get();
    if (!overlay) return;
    overlay->gameObject().setActive(true);
    eng::tween::fade(*overlay, 0.784f, 0.5f);
    eng::GameObject* ring = tutorialFocusPoint.get();
    // The overlay has already begun to dim the studio here; without a ring or a target only the
    // pointing is left out.
    if (!ring || !focus) return;
    ring->setActive(true);
    ring->transform().setLocalScale({1, 1, 1});
    if (auto* img = tutorialFocusPoint_Sprite.get()) {
        img->gameObject().setActive(true);
        eng::tween::fade(*img, kFocusRingAlpha, 0.5f);
    }
    // Moves in world space, so the ring lands on the target even if the two have different
    // parents.
    eng::tween::move(ring->transform(), focus->transform().position(), 0.5f);
}

void mainMenu_zavrel::showStoreTutorial() { showTutorial(storeFocusPoint.get()); }
void mainMenu_zavrel::showShopTutorial() { showTutorial(shopFocusPoint.get()); }
void mainMenu_zavrel::showGalleryTutorial() { showTutorial(galleryFocusPoint.get()); }

// ---------------------------------------------------------------- other controls

void mainMenu_zavrel::showSettingPanal() {
    clickSound();
    if (auto* s = SettingsUI::instance.get()) s->SettingpanalOpen();
}

void mainMenu_zavrel::removeAdsBtnFun() {
    // Both keys are written before the manager is looked up, so the choice is kept even when there
    // is no manager to hide the banners.
    eng::Prefs::setInt(keys::RemoveAdsBuyForZavrel, 1);
    eng::Prefs::setInt(keys::RemoveAdsOnly, 1);
    if (auto* ads = AdsManager::Instance.get()) ads->HideBannerAll();
}

void mainMenu_zavrel::changeChrPosses() {
    eng::Button* b = possesBtn.get();
    // Locked for a quarter of a second so that quick taps don't pile up pose changes. The timer
    // looks the button up again, as it may have gone by then.
    if (b) b->setInteractable(false);
    if (auto* d = chr_data.get()) d->tapBtnForDiffChrPosses();
    invoke("possesBtnBack", 0.25f, [this] {
        if (auto* p = possesBtn.get()) p->setInteractable(true);
    });
}

void mainMenu_zavrel::showShopBtn() {
    eng::GameObject* shop = shopBtn.get();
    eng::GameObject* gallery = galleryBtn.get();
    if (shop && shop->rectTransform()) {
        shop->setActive(true);
        // The delays stagger the two slides: the shop button arrives at 0.6 seconds and the
        // gallery button at 1.0.
        anchorX(shop->rect(), 0, 0.5f).setDelay(0.1f);
    }
    if (gallery && gallery->rectTransform()) {
        gallery->setActive(true);
        anchorX(gallery->rect(), 0, 0.5f).setDelay(0.5f);
    }
}

void mainMenu_zavrel::showShopBtn_Direct() {
    for (eng::GameObject* o : {shopBtn.get(), galleryBtn.get()}) {
        if (!o || !o->rectTransform()) continue;
        o->setActive(true);
        // Same resting x as in showShopBtn but without the slide; y is kept as the scene has it.
        o->rect().setAnchoredPosition({0, o->rect().anchoredPosition().y});
    }
}

// ---------------------------------------------------------------- the request bubble

void mainMenu_zavrel::resetGuess() {
    setShown(guesssprite, false);
    disableAllGuesses();
}

void mainMenu_zavrel::disableAllGuesses() {
    // Clears the pictures and animators of all levels, not just the current one. The next arrival
    // turns on its own level's picture in arrivedAtDestination and its animator in turnedToPlayer.
    for (auto& g : levelsGuess) setShown(g, false);
    for (auto& a : levelsGuess_anims)
        if (auto* an = a.get()) an->setEnabled(false);
}

}  // namespace game
