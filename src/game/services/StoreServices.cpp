/*
 * Runs the in-app review, the rate-us panel and the connectivity checks, each as its own component
 * reached through a static instance or a scene object. The panel can hand over to InAppReview,
 * which asks the service for a review, waits, launches it, waits again and records success. The
 * panel times its close button and its hiding with named delayed calls, which it cancels where an
 * old one could fire at the wrong moment. The popup watcher is an endless routine that polls
 * reachability.
 */
#include "game/services/StoreServices.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/PrefKeys.h"
#include "game/settings/SoundManager.h"

namespace game {

// ---- store review ------------------------------------------------------------------------------

void InAppReview::setService(eng::Component& owner, StoreReviewService& service) {
    // The service is held as a bare pointer, so owner must be the component whose life covers it:
    // the code tests owner_ before using service_.
    owner_ = &owner;
    service_ = &service;
}

// The newest component takes over Instance here, whereas rateusPanel keeps the first one.
void InAppReview::awake() { Instance = this; }
void InAppReview::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void InAppReview::ShowInGameRating() {
    // Coming back from the review screen must not bring the resume interstitial.
    AdmobAdsManager::blockAppOpen = true;
    if (running_ || !owner_ || !service_) return;
    // Set before the routine starts, so a second tap during a review does not open another flow.
    running_ = true;
    startRoutine(review());
}

void InAppReview::UnblockAppOpen() { AdmobAdsManager::blockAppOpen = false; }

eng::Routine InAppReview::review() {
    // The answers land in shared state: the service may answer after this routine is gone.
    struct Answer {
        bool done = false;
        // Not 0, so an answer that never came cannot pass for success.
        int error = -1;
    };
    auto a = std::make_shared<Answer>();
    service_->requestReviewFlow([a](int e) {
        // The code is stored before done is raised, so whoever sees done also finds the result.
        a->error = e;
        a->done = true;
    });
    // The awaited condition captures a plain pointer: a lambda that owns a shared_ptr inside
    // a co_await expression is destroyed twice by GCC 12.
    Answer* first = a.get();
    co_await eng::waitUntil([first] { return first->done; });
    // The owner is tested again because it may have been destroyed during the wait, and service_
    // would then point at nothing.
    if (a->error != 0 || !owner_) {
        running_ = false;
        co_return;
    }
    // The second step needs a fresh Answer: the first is already done and would end the next wait
    // at once.
    auto b = std::make_shared<Answer>();
    service_->launchReviewFlow([b](int e) {
        b->error = e;
        b->done = true;
    });
    Answer* second = b.get();
    co_await eng::waitUntil([second] { return second->done; });
    // Cleared before the error test, so a failed launch can be tried again.
    running_ = false;
    if (b->error != 0) co_return;
    eng::Log::debug("In app Review Successfull!");
    eng::Prefs::setInt(keys::ZavrelRateUs, 1);
    FirebaseInitialize::designEvent("rate_us_done");
    if (auto* f = FirebaseInitialize::instance.get()) f->LogEvent("rate_us_done");
    invoke("UnblockAppOpen", 1.0f, [this] { UnblockAppOpen(); });
}

// ---- rate-us panel -----------------------------------------------------------------------------

void rateusPanel::awake() {
    if (!instance) instance = this;
}
void rateusPanel::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// The close button comes late on purpose of the timing below: hidden at 0 s, active but
// transparent at 0.5 s, fading in from 1.5 s and clickable at about 2 s.
void rateusPanel::showRateUsPanel() {
    eng::GameObject* o = panelObject.get();
    (o ? *o : gameObject()).setActive(true);
    if (eng::Animator* a = panelParent.get()) {
        a->setEnabled(true);
        a->play("openPanel");
    }
    if (eng::Image* c = closeBtn.get()) {
        if (auto* b = c->gameObject().get<eng::Button>()) b->setInteractable(false);
        c->gameObject().setActive(false);
    }
    // Drops a call left from an earlier opening, which would show the button too soon.
    cancelInvoke("showCloseBtn");
    invoke("showCloseBtn", 0.5f, [this] { showCloseBtn(); });
    if (auto* ads = AdsManager::Instance.get(); ads && !AdsManager::hideBigBannerBool) {
        ads->HideBannerTop();
        ads->ShowBigBannnerAll();
    }
}

void rateusPanel::showCloseBtn() {
    eng::Image* c = closeBtn.get();
    if (!c) return;
    c->gameObject().setActive(true);
    c->setColor(c->color().withAlpha(0));
    // The image may be destroyed before the fade ends, so the callback goes through a Ref.
    eng::Ref<eng::Image> ref(c);
    eng::tween::fade(*c, 1.0f, 0.5f).setDelay(1.0f).onComplete([ref] {
        if (eng::Image* i = ref.get())
            if (auto* b = i->gameObject().get<eng::Button>()) b->setInteractable(true);
    });
}

void rateusPanel::closeRateUsPanel() {
    if (auto* ads = AdsManager::Instance.get(); ads && !AdsManager::hideBigBannerBool) ads->HideBigBannnerAll();
    if (eng::Image* c = closeBtn.get()) {
        if (auto* b = c->gameObject().get<eng::Button>()) b->setInteractable(false);
        c->gameObject().setActive(false);
    }
    if (eng::Animator* a = panelParent.get()) a->play("closePanel");
    // Without this, closing within the first half second would bring the button back during the
    // closing animation.
    cancelInvoke("showCloseBtn");
    // The object stays active for half a second so that "closePanel" can be seen.
    invoke("disbaleRateUsPanel", 0.5f, [this] { disbaleRateUsPanel(); });
}

void rateusPanel::rateUsBtnFun() {
    eng::Device::openURL(storeUrl);
    closeRateUsPanel();
}

void rateusPanel::rateInAppFun() {
    if (auto* r = InAppReview::Instance.get()) r->ShowInGameRating();
    closeRateUsPanel();
}

void rateusPanel::disbaleRateUsPanel() {
    eng::GameObject* o = panelObject.get();
    (o ? *o : gameObject()).setActive(false);
}

// ---- connectivity ------------------------------------------------------------------------------

void InternetConnectionChecker::awake() { instance = this; }
void InternetConnectionChecker::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

bool InternetConnectionChecker::CheckInternetConnection() {
    bool ok = false;
    // The callback writes to a local by reference, so this relies on ping answering before it
    // returns. Replies from 0 to 999 ms count as online; 1000 ms does not.
    eng::Device::ping(pingHost, [&ok](bool good, int ms) { ok = good && ms >= 0 && ms < 1000; });
    eng::Log::debug(ok ? "Ping successful" : "Ping failed");
    return ok;
}

bool InternetConnectionChecker::IsInternetAvailable() {
    // Reachability is asked first, so no ping is made without a network. Success does not hide a
    // panel that is already open.
    if (eng::Device::isReachable() && CheckInternetConnection()) return true;
    if (eng::GameObject* p = noInternetPanel.get()) p->setActive(true);
    return false;
}

void InternetConnectionChecker::OpenWifiSettings() {
    if (eng::GameObject* p = noInternetPanel.get()) p->setActive(false);
    eng::Device::openNetworkSettings();
}

void InternetConnectionChecker::closePanel() {
    if (eng::GameObject* p = noInternetPanel.get()) p->setActive(false);
}

void NoInernetCheckScripts::start() {
    // An onEnable that runs before start finds started_ false and starts nothing, so the first
    // activation does not get two loops.
    started_ = true;
    startRoutine(watch());
}

void NoInernetCheckScripts::onEnable() {
    // Deactivating the object stops the routine; coming back starts it again.
    if (started_) startRoutine(watch());
}

eng::Routine NoInernetCheckScripts::watch() {
    for (;;) {
        if (!checkingInternet) {
            checkingInternet = true;
            bool offline = !eng::Device::isReachable();
            if (eng::GameObject* p = internetPopup.get(); p && p->activeSelf() != offline) p->setActive(offline);
            // Released before the wait: a routine stopped while waiting does not leave the flag
            // set, which would block the checks of the next one.
            checkingInternet = false;
        }
        // Real time keeps the checks going while the game time is paused.
        co_await eng::secondsRealtime(checkInterval);
    }
}

void NoInernetCheckScripts::OpenWifiSettingsPanel() {
    try {
        eng::Device::openNetworkSettings();
    } catch (const std::exception& e) {
        eng::Log::debug(e.what());
    }
}

}  // namespace game
