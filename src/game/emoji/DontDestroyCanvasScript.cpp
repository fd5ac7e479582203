/*
 * Runs the overlay shared by the three emoji scenes: sliding panels, the exit question, rewarded
 * video requests and the countdown badge before a timed ad. Each frame update picks visibility
 * from the active scene name, handles the back key, advances the ad countdown and copies coins and
 * progress from other objects. A video request sets a marker that its reward callback tests and
 * clears before paying out. Panels and badge finish their work in tween callbacks, which hold Ref
 * handles because the objects may be gone by then.
 */
#include "game/emoji/DontDestroyCanvasScript.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/emoji/DontDestroyGameObject.h"
#include "game/emoji/MixEmojieController.h"
#include "game/emoji/MixEmojieFindMatchController.h"
#include "game/emoji/PrizeWheel.h"
#include "game/settings/SoundManager.h"

namespace game {

void DontDestroyCanvasScript::awake() {
    if (instance) return;  // a later copy lives as an ordinary object of its scene
    instance = this;
    tempInstance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
}

// Takes over unconditionally, unlike awake, which gives way to an existing instance.
void DontDestroyCanvasScript::reasignTheInstance() { instance = this; }

void DontDestroyCanvasScript::update() {
    if (auto* v = view.get()) {
        const std::string& scene = eng::Engine::get().scenes().activeSceneName();
        bool emoji = scene == scenes::MixEmojie || scene == scenes::MixEmojieFindMatch || scene == scenes::PuzzleEmoji;
        // Switched only on a difference, so an unchanged scene costs no activation call per frame.
        if (v->activeSelf() != emoji) v->setActive(emoji);
        // The back key asks before leaving the game; pressed again it cancels.
        if (emoji && eng::Input::get().backPressedThisFrame()) {
            if (ExitPanal && ExitPanal->activeSelf()) Eixtofff();
            else openExitPanel();
        }
        // Comes after the back key, so an exit panel opened in this frame already holds back the
        // badge.
        watchAdCountdown(emoji);
        // The drawing carried out of the drawing scene stays out of sight over the emoji
        // games and comes back when they are left.
        if (auto* carrier = dontDestroyLevelScript::instance.get()) {
            eng::GameObject& o = carrier->gameObject();
            if (emoji && o.activeSelf()) {
                o.setActive(false);
                // Remembers that the hiding was done here; a carrier that was already inactive is
                // not switched on when the emoji scenes are left.
                hidCarrier_ = true;
            } else if (!emoji && hidCarrier_) {
                o.setActive(true);
                hidCarrier_ = false;
            }
        }
    }
    if (auto* gm = GameManager::Instance.get())
        if (auto* t = totalCoinsText.get()) t->setText(std::to_string(gm->Coins));
    // Copies the hub's picture, fill and progress text every frame, so a change there shows here
    // without a call. Either side of each pair may be unset.
    if (auto* hub = DontDestroyGameObject::instance.get()) {
        if (auto* src = hub->emojiToOpen ? hub->emojiToOpen->get<eng::Image>() : nullptr)
            if (auto* dst = emojiToShow.get()) dst->setSprite(src->sprite());
        if (auto* src = hub->emojiFiller.get())
            if (auto* dst = emojiFiller.get()) {
                dst->setSprite(src->sprite());
                dst->setFillAmount(src->fillAmount());
            }
        if (auto* src = hub->emojiProgressText.get())
            if (auto* dst = emojiProgressText.get()) dst->setText(src->text());
    }
}

void DontDestroyCanvasScript::clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}

// Open: backdrop on, dim to 0.5, part slides to YPos. Close: part slides up, dim fades out,
// then the caller's closing step and the backdrop hides. All on unscaled time.
void DontDestroyCanvasScript::slide(eng::GameObject* backdrop, eng::GameObject* part, bool open, float duration,
                                    std::function<void()> closed) {
    // Without a backdrop the closing step is not run either.
    if (!backdrop) return;
    auto* dim = backdrop->get<eng::Image>();
    if (open) {
        backdrop->setActive(true);
        // Unscaled, since openExitPanel sets the time scale to 0 and a scaled tween would stand
        // still.
        if (dim) eng::tween::fade(*dim, 0.5f, duration).setUnscaled();
        if (part && part->rectTransform())
            eng::tween::anchorMove(part->rect(), {part->rect().anchoredPosition().x, YPos}, duration).setUnscaled();
        return;
    }
    if (part && part->rectTransform())
        eng::tween::anchorMove(part->rect(), {part->rect().anchoredPosition().x, yPosUp}, duration).setUnscaled();
    eng::Ref<eng::GameObject> b(backdrop);
    auto finish = [b, closed] {
        if (closed) closed();
        if (auto* o = b.get()) o->setActive(false);
    };
    // Only a real fade can call finish at its end. With duration 0, or a backdrop without an
    // Image, the closed state is set directly and finish runs before slide returns.
    if (dim && duration > 0) {
        eng::tween::fade(*dim, 0.0f, duration).setUnscaled().onComplete(finish);
    } else {
        if (dim) dim->setAlpha(0);
        if (part && part->rectTransform()) part->rect().setAnchoredPosition({part->rect().anchoredPosition().x, yPosUp});
        finish();
    }
}

void DontDestroyCanvasScript::OpenVideoPanaPanal() { slide(VidePanal.get(), VideoTopDown.get(), true, 0.5f); }

void DontDestroyCanvasScript::ShowVideo() {
    clickSound();
    if (!eng::Device::isReachable()) {
        CloseVideopanalInstent();
        // CloseNoVideoPanal reads this flag, so closing the notice moves the round on just as
        // declining the video does.
        noticeEndsRound_ = true;
        NoVideoOpen();
        return;
    }
    // The ping answer is not needed: the video request itself says whether one can be had.
    eng::Device::ping("www.google.com", [](bool, int) {});
    // Fails only when there is no ads manager; the player then gets the same notice as when
    // offline.
    if (!requestVideo(isRewardedVideoWatchForTime, kTimePlacement, &DontDestroyCanvasScript::RewerdCallBack)) {
        CloseVideopanalInstent();
        noticeEndsRound_ = true;
        NoVideoOpen();
    }
}

void DontDestroyCanvasScript::NoVideo() {
    clickSound();
    // SkipBtnClick waits for the 0.5 s fade when the backdrop has an Image, so the panel is out of
    // the way first.
    slide(VidePanal.get(), VideoTopDown.get(), false, 0.5f, [] {
        if (auto* f = MixEmojieFindMatchController::Instance.get()) f->SkipBtnClick();
    });
}

void DontDestroyCanvasScript::CloseVideopanalInstent() { slide(VidePanal.get(), VideoTopDown.get(), false, 0); }
void DontDestroyCanvasScript::OpenNoVideoPanaPanal() { slide(NoVidePanal.get(), NoVideoTopDown.get(), true, 0.5f); }

void DontDestroyCanvasScript::CloseNoVideoPanal() {
    // Closing the notice after a refused extension goes on to the leaderboard, so the round
    // always ends.
    bool endRound = noticeEndsRound_;
    // Cleared at once, so the flag counts for one closing: a notice opened later for a hint or a
    // spin does not end the round.
    noticeEndsRound_ = false;
    slide(NoVidePanal.get(), NoVideoTopDown.get(), false, 0.5f, [endRound] {
        if (!endRound) return;
        if (auto* f = MixEmojieFindMatchController::Instance.get()) f->SkipBtnClick();
    });
}

void DontDestroyCanvasScript::onExit() {
    // Hides the panel without a slide and without the closing step, so the round is not skipped.
    if (auto* p = VidePanal.get()) p->setActive(false);
}
void DontDestroyCanvasScript::onNoVideExit() {
    if (auto* p = NoVidePanal.get()) p->setActive(false);
}

// Drops the pending requests: a reward callback that arrives afterwards finds its marker false and
// pays nothing.
void DontDestroyCanvasScript::ReferenceNull() {
    clickSound();
    isRewardedVideoWatchForTime = isRewardedVideoWatchForHint = false;
    isRewardedVideoWatchForMergeBtn = isRewardedVideoWatchForSpin = false;
}

void DontDestroyCanvasScript::Eixtt() {
    clickSound();
    if (auto* e = eng::Engine::current()) e->requestQuit();
}

void DontDestroyCanvasScript::Eixtofff() {
    clickSound();
    if (auto* p = ExitPanal.get()) p->setActive(false);
    // Undoes the pause made by openExitPanel; the scale becomes 1 whatever it was before the panel
    // opened.
    eng::Time::setTimeScale(1);
}

void DontDestroyCanvasScript::openExitPanel() {
    if (auto* p = ExitPanal.get()) p->setActive(true);
    eng::Time::setTimeScale(0);  // the game waits while the player decides
}

void DontDestroyCanvasScript::ShowSpinWheel() {
    clickSound();
    if (auto* w = spinWheel.get()) w->setActive(true);
}

void DontDestroyCanvasScript::HideSpinWheel() {
    clickSound();
    if (auto* w = wheel.get(); w && w->spinning()) return;  // let the prize land first
    if (auto* w = spinWheel.get()) w->setActive(false);
}

void DontDestroyCanvasScript::enableCoinBoxDialog() {
    if (auto* d = cointBoxDialog.get()) d->setActive(true);
}

// Returns whether the request was handed to the ads manager, not whether a video was watched. On
// false the marker is left as it was, and the caller decides what to show.
bool DontDestroyCanvasScript::requestVideo(bool& marker, const char* placement,
                                           void (DontDestroyCanvasScript::*reward)()) {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return false;
    // Set before the request, so a reward delivered during the call already finds its marker.
    marker = true;
    eng::Ref<DontDestroyCanvasScript> self(this);
    // The reward is a member pointer called through self, so nothing runs if this canvas is
    // destroyed while the video plays.
    ads->ShowRewardedVideoFor(*this, placement, [self, reward] {
        if (auto* s = self.get()) (s->*reward)();
    });
    return true;
}

void DontDestroyCanvasScript::RewerdCallBack() {
    // The marker is tested and then cleared, so one request pays once even if the callback comes
    // twice. The three callbacks below work the same way.
    if (!isRewardedVideoWatchForTime) return;
    isRewardedVideoWatchForTime = false;
    CloseVideopanalInstent();
    if (auto* f = MixEmojieFindMatchController::Instance.get()) f->RewardAddedCallBack();
}

void DontDestroyCanvasScript::HintRewardedCallBack() {
    if (!isRewardedVideoWatchForHint) return;
    isRewardedVideoWatchForHint = false;
    if (auto* f = MixEmojieFindMatchController::Instance.get()) f->HintRewardedCallBack();
}

void DontDestroyCanvasScript::MergRewardedCallBack() {
    if (!isRewardedVideoWatchForMergeBtn) return;
    isRewardedVideoWatchForMergeBtn = false;
    // Both stored reel flags are reset before the merge is started, and also when no controller
    // exists.
    eng::Prefs::setInt(keys::RightScReward, 0);
    eng::Prefs::setInt(keys::LeftScReward, 0);
    if (auto* m = MixEmojieController::Instance.get()) m->PreMirgEmojiCaller();
}

void DontDestroyCanvasScript::SpinRewadedCallBack() {
    if (!isRewardedVideoWatchForSpin) return;
    isRewardedVideoWatchForSpin = false;
    if (auto* w = wheel.get()) w->spin();
}

void DontDestroyCanvasScript::ShowHintRewardedVideo() {
    // Leaves noticeEndsRound_ alone, so a refused hint does not by itself end the round.
    if (!requestVideo(isRewardedVideoWatchForHint, kHintPlacement, &DontDestroyCanvasScript::HintRewardedCallBack))
        NoVideoOpen();
}
void DontDestroyCanvasScript::ShowEmojiMergRewardedVideo() {
    requestVideo(isRewardedVideoWatchForMergeBtn, kMergePlacement, &DontDestroyCanvasScript::MergRewardedCallBack);
}
void DontDestroyCanvasScript::ShowSpinWheelRewardedVideo() {
    if (!requestVideo(isRewardedVideoWatchForSpin, kSpinPlacement, &DontDestroyCanvasScript::SpinRewadedCallBack))
        NoVideoOpen();
}

namespace {
constexpr float kBadgeShownX = -107;  // anchored to the top right corner
constexpr float kBadgeOutX = 120;     // just past the right edge
}  // namespace

// Starts at most one badge per due period. Once running, the count goes on even if the ad is no
// longer due; only leaving the emoji scenes cuts it short here.
void DontDestroyCanvasScript::watchAdCountdown(bool emojiShown) {
    AdsManager* ads = AdsManager::Instance.get();
    const bool due = ads && ads->ShowAd();
    // Rearmed only when ShowAd() turns false; until then a finished count is not started again.
    if (!due) timerDoneThisCountdown_ = false;
    if (timerRunning_) {
        if (!emojiShown) removeTimer();
        return;
    }
    // An open panel only delays the badge: the done flag stays false, so the count starts once the
    // panel is closed, if the ad is still due.
    if (!emojiShown || !due || timerDoneThisCountdown_ || panelOpen()) return;
    if (eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) == 1) return;
    if (auto* m = AdmobAdsManager::Instance.get(); m && m->fullScreenShowing()) return;
    startTimer();
}

void DontDestroyCanvasScript::startTimer() {
    eng::GameObject* badge = timerAdObject.get();
    eng::Text* t = timerAdText.get();
    // Leaves before the flags are set, so a badge that is not ready is tried again on the next
    // frame.
    if (!badge || !t || !badge->rectTransform()) return;
    timerRunning_ = timerDoneThisCountdown_ = true;
    t->setText("5");
    badge->setActive(true);
    eng::RectTransform& rt = badge->rect();
    // Also stops the tween left by removeTimer, whose end would hide the badge in the middle of
    // the new count.
    eng::tween::kill(*badge);
    rt.setAnchoredPosition({kBadgeOutX, rt.anchoredPosition().y});
    eng::tween::anchorMove(rt, {kBadgeShownX, rt.anchoredPosition().y}, 0.5f);
    // The first tick comes after one second. From 5 the text shows 4, 3, 2, 1, 0, so the ad is
    // requested about five seconds after the start.
    invokeRepeating("timerAdTextFun", 1, 1, [this] { timerAdTextFun(); });
}

// The count lives in the text itself: each tick parses it, writes one less and acts when it
// reaches 0.
void DontDestroyCanvasScript::timerAdTextFun() {
    eng::Text* t = timerAdText.get();
    if (!t) return;
    const std::string& s = t->text();
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: "3" gives 3, while "3s" stops early and counts as 5, so 4
    // is shown next.
    if (ec != std::errc{} || end != s.data() + s.size()) v = 5;  // a broken badge restarts its count
    t->setText(std::to_string(v - 1));
    if (v - 1 > 0 || !timerRunning_) return;
    // Stops the repeating call before the ad is requested, so one count asks for one ad.
    removeTimer();
    if (auto* ads = AdsManager::Instance.get()) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8(kTimerAdPlacement);
}

void DontDestroyCanvasScript::removeTimer() {
    cancelInvoke("timerAdTextFun");
    // Cleared before the badge is looked up, so the count is over even when the badge no longer
    // exists.
    timerRunning_ = false;
    eng::GameObject* badge = timerAdObject.get();
    if (!badge || !badge->rectTransform()) return;
    // The callback gets its own handles and does not touch this, which may be destroyed before the
    // tween ends.
    eng::Ref<eng::Text> text = timerAdText;
    eng::Ref<eng::GameObject> shown(badge);
    eng::tween::anchorMove(badge->rect(), {kBadgeShownX, badge->rect().anchoredPosition().y}, 0.5f).onComplete([text, shown] {
        if (auto* t = text.get()) t->setText("5");
        // The badge shows only while it counts.
        if (auto* b = shown.get()) b->setActive(false);
    });
}

// A panel that is unset or destroyed counts as closed.
bool DontDestroyCanvasScript::panelOpen() const {
    for (const auto* p : {&ExitPanal, &VidePanal, &NoVidePanal, &spinWheel, &cointBoxDialog})
        if (auto* o = p->get(); o && o->activeSelf()) return true;
    return false;
}

}  // namespace game
