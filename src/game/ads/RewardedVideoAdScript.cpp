/*
 * Handles a button locked behind a video, from the locked state through the invitation panel to
 * the unlock. WatchRewardedVideo() stores its object in the static WatchVideo::callBackObject and
 * opens the panel; VideoWatches() later unlocks the button and clicks the stored object.
 * VideoPanals also runs the notices and the exit question, which stops game time.
 */
#include "game/ads/RewardedVideoAdScript.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PrefKeys.h"
#include "game/settings/SoundManager.h"

namespace game {

namespace {
void click() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}
}  // namespace

// A preference of 1 under the object's name means unlocked, so two buttons with the same object
// name share one unlock. Removed ads take the same path, which also writes that preference.
void RewardedVideoAdScript::checkRewardOnStart() {
    if (eng::Prefs::getInt(keys::RemoveAds) != 0 || eng::Prefs::getInt(gameObject().name()) == 1) {
        VideoWatches();
        return;
    }
    if (auto* b = gameObject().get<eng::Button>()) b->setEnabled(false);
    if (eng::GameObject* v = videoicon.get()) v->setActive(true);
}

void RewardedVideoAdScript::WatchRewardedVideo() {
    if (!eng::Device::isReachable()) {
        // Said, not only closed: without the notice the press would seem to do nothing.
        if (auto* p = VideoPanals::instance.get()) {
            p->NoVideo();
            p->NoInternetMessage();
        }
        return;
    }
    WatchVideo::callBackObject = &gameObject();
    if (auto* p = VideoPanals::instance.get()) p->OpenVideoPanaPanal();
}

// Stores the unlock before touching the controls, so it holds even if a click handler throws.
void RewardedVideoAdScript::VideoWatches() {
    try {
        eng::Log::debug("adsCallback");
        eng::Prefs::setInt(gameObject().name(), 1);
        if (auto* b = gameObject().get<eng::Button>()) b->setEnabled(true);
        if (eng::GameObject* v = videoicon.get()) v->setActive(false);
        if (eng::GameObject* o = WatchVideo::callBackObject.get()) {
            // Cleared before the click, so a handler that stores a new waiting object does not
            // have it wiped afterwards.
            WatchVideo::callBackObject = nullptr;
            if (auto* b = o->get<eng::Button>()) b->click();
        }
    } catch (const std::exception& e) {
        eng::Log::debug(e.what());
    }
}

void VideoPanals::OpenVideoPanaPanal() {
    eng::GameObject* panel = VidePanal.get();
    if (!panel) return;
    panel->setActive(true);
    // Unscaled, so the panel still moves while the exit question holds the time scale at 0.
    if (auto* img = panel->get<eng::Image>()) eng::tween::fade(*img, 0.5f, 0.5f).setUnscaled(true);
    if (eng::GameObject* m = VideoTopDown.get())
        eng::tween::anchorMove(m->rect(), {m->rect().anchoredPosition().x, YPos}, 0.5f).setUnscaled(true);
}

// Slides the moving part to yPosUp while the background fades, and hides the panel only when the
// fade ends. With no image there is no fade to wait for, so it is hidden at once.
void VideoPanals::ClosepenVideoPanal() {
    eng::GameObject* panel = VidePanal.get();
    if (!panel) return;
    if (eng::GameObject* m = VideoTopDown.get())
        eng::tween::anchorMove(m->rect(), {m->rect().anchoredPosition().x, yPosUp}, 0.5f).setUnscaled(true);
    // The fade can outlive the panel, so the callback holds a reference and checks it instead of
    // keeping the raw pointer.
    eng::Ref<eng::GameObject> ref(panel);
    if (auto* img = panel->get<eng::Image>())
        eng::tween::fade(*img, 0.0f, 0.5f).setUnscaled(true).onComplete([ref] {
            if (eng::GameObject* p = ref.get()) p->setActive(false);
        });
    else panel->setActive(false);
}

void VideoPanals::NoVideo() {
    click();
    ClosepenVideoPanal();
}

void VideoPanals::ShowVideo() {
    click();
    NoVideo();
}

// Forgets the waiting button, so a later VideoWatches() has nothing to click.
void VideoPanals::ReferenceNull() {
    click();
    WatchVideo::callBackObject = nullptr;
}

void VideoPanals::Eixtt() {
    click();
    eng::Engine::get().requestQuit();
}

void VideoPanals::Eixtofff() {
    click();
    if (eng::GameObject* e = ExitPanal.get()) e->setActive(false);
    eng::Time::setTimeScale(1);
}

void VideoPanals::onExit() {
    eng::GameObject* e = ExitPanal.get();
    // Without a panel the game is not paused, since there would be no control on screen to resume
    // it.
    if (!e) return;
    e->setActive(true);
    eng::Time::setTimeScale(0);  // the game waits while the player decides
}

void VideoPanals::NoInternetMessage() {
    if (eng::GameObject* m = no_internet.get()) m->setActive(true);
}

void VideoPanals::NoVideoMessage() {
    if (eng::GameObject* m = no_video.get()) m->setActive(true);
}

void VideoPanals::CloseMessages() {
    click();
    for (auto* m : {&no_internet, &no_video})
        if (eng::GameObject* o = m->get()) o->setActive(false);
}

}  // namespace game
