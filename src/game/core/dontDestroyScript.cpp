/*
 * Shows the stored cash in a text and runs the full-screen fades. The amount is read from Wallet
 * on each refresh, so this component holds no balance of its own. Wallet calls the listener
 * registered in awake until onDestroy removes it.
 */
#include "game/core/dontDestroyScript.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Wallet.h"

namespace game {

void dontDestroyScript::awake() {
    // A later copy leaves the instance alone and lives only as long as its own scene.
    if (!instance) {
        instance = this;
        eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    }
    // Later copies register too, so their own text also follows the cash.
    listener_ = Wallet::listen([this](int) { updateMyWallet(); });
}

void dontDestroyScript::onDestroy() {
    // The listener captures this, so it has to go before the component does.
    Wallet::unlisten(listener_);
    // A later copy that dies with its scene must not clear the surviving instance.
    if (instance.get() == this) instance = nullptr;
}

void dontDestroyScript::updateMyWallet() {
    if (auto* t = myWallet.get()) t->setText(std::to_string(getMyWalletBucks()));
}

void dontDestroyScript::AddBucks(int bucks) {
    Wallet::add(bucks);
    // Wallet tells listeners only of a changed amount; this refreshes the text in the other case
    // too.
    updateMyWallet();
}

int dontDestroyScript::getMyWalletBucks() { return Wallet::cash(); }

void dontDestroyScript::enableCashBox() {
    if (auto* b = cashBox.get()) b->setActive(true);
}

void dontDestroyScript::disbleCashBox() {
    if (auto* b = cashBox.get()) b->setActive(false);
}

void dontDestroyScript::startingFadeScreenEffect() {
    eng::Image* img = fadeScreenEffect.get();
    if (!img) return;
    img->gameObject().setActive(true);
    // An earlier fade still running would go on changing the alpha set next.
    eng::tween::kill(img->gameObject());
    img->setAlpha(1);
    eng::Ref<eng::Image> ref(img);
    eng::tween::fade(*img, 0, 1.0f).setEase(eng::Ease::Linear).onComplete([ref] {
        if (auto* i = ref.get()) i->gameObject().setActive(false);
    });
}

void dontDestroyScript::playBtnFadeScreenEffect() {
    eng::Image* img = fadeScreenEffect.get();
    if (!img) return;
    eng::tween::kill(img->gameObject());
    eng::Ref<eng::Image> ref(img);
    // Three chained fades: 0.01 s to clear, 1 s to opaque, 1 s back to clear, then the image is
    // switched off. Each step looks the image up again through ref, so the chain ends if it has
    // been destroyed.
    eng::tween::fade(*img, 0, 0.01f).onComplete([ref] {
        eng::Image* i = ref.get();
        if (!i) return;
        i->gameObject().setActive(true);
        eng::tween::fade(*i, 1, 1.0f).setEase(eng::Ease::Linear).onComplete([ref] {
            eng::Image* j = ref.get();
            if (!j) return;
            eng::tween::fade(*j, 0, 1.0f).setEase(eng::Ease::Linear).onComplete([ref] {
                if (auto* k = ref.get()) k->gameObject().setActive(false);
            });
        });
    });
}

}  // namespace game
