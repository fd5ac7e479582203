/*
 * Runs one merge at a time as a coroutine: a press reads the chosen cell of each reel, turns the
 * two sprite names into list indexes, and mergeRoutine flies both pictures into the merge area and
 * shows the result looked up in the table. merging_ bars another merge from the press until the
 * routine ends or the object is switched off. The routine waits for fixed times and not for its
 * tweens, so a changed tween length needs its wait changed too. Around this sit the save button,
 * the coin payment and the scene buttons.
 */
#include "game/emoji/MixEmojieController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RewardFly.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/Utilities.h"
#include "game/core/loadingScene.h"
#include "game/studio/cutSceneScript.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/EmojiPictures.h"
#include "game/emoji/SlotCells.h"
#include "game/emoji/SnappingDemo.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundManager.h"

namespace game {

// ---- MoveEmojie ------------------------------------------------------------------------------

void MoveEmojie::setSp(const std::string& sprite) {
    if (auto* img = ImageSp.get()) img->setSprite(sprite);
}

// End gives only the scale and the height; its own x plays no part, since the landing x is the
// fixed value passed in.
void MoveEmojie::hop(eng::Transform& End, float Time, float x) {
    eng::tween::scale(transform(), End.localScale(), Time).setEase(eng::Ease::Linear);
    eng::tween::jumpLocal(transform(), {x, End.position().y, 0}, 25, 1, Time);
}

// Time rules only the scaling, and the trail takes its starting width from the emoji's present
// scale so that it fits from the first moment of the dive.
void MoveEmojie::MoveOverSpeedAndScaleDo(eng::Transform& End, float Time) {
    if (auto* t = trailRenderer.get()) t->setWidths(transform().localScale().x, t->endWidth());
    eng::tween::scale(transform(), End.localScale(), Time).setEase(eng::Ease::Linear);
    eng::tween::move(transform(), End.position(), 0.5f).setEase(eng::Ease::InBack);
}

void MoveEmojie::update() {
    eng::TrailRenderer* t = trailRenderer.get();
    if (!t) return;
    float sx = transform().localScale().x;
    // The trail widens with the emoji: at scale 0.5 it is 0.5 wide. Once the width has reached 0.8
    // the first test fails and it is held at 0.8, even while the emoji shrinks, until
    // MoveOverSpeedAndScaleDo sets it from the scale again.
    t->setWidths(t->startWidth() < 0.8f && sx < 1 ? sx : 0.8f, t->endWidth());
}

// ---- MixEmojieController -----------------------------------------------------------------------

void MixEmojieController::awake() {
    eng::Prefs::setInt(keys::RewardOnMix, 1);
    Instance = this;
    // Empty names are left out and the rest is shuffled, so a position in a reel says nothing
    // about the index in LeftEmoji or RightEmojis. That is why a press has to find the index again
    // by sprite name.
    auto fill = [](SnappingDemo* reel, const std::vector<std::string>& sprites) {
        if (!reel) return;
        for (const auto& s : sprites)
            if (!s.empty()) reel->slotSprites.push_back(s);
        Utilities::Shuffle(reel->slotSprites);
    };
    fill(snappingDemoLeft.get(), LeftEmoji);
    fill(snappingDemoRight.get(), RightEmojis);
    // Both marks start at 0, so a press leads to a merge until one of them is set to 1.
    eng::Prefs::setInt(keys::RightScReward, 0);
    eng::Prefs::setInt(keys::LeftScReward, 0);
}

void MixEmojieController::onDisable() {
    // Switching the scene off stops the merge routine; the next merge may then start.
    merging_ = false;
}

void MixEmojieController::onDestroy() {
    // A controller that woke later has already put itself in Instance; only the one still
    // registered may clear it.
    if (Instance.get() == this) Instance = nullptr;
}

void MixEmojieController::start() {
    if (auto* s = SoundManager::Instance.get()) s->enableBGMusic();
    eng::Prefs::setInt(keys::MixEmojiGameplayStart, 1);
    eng::Prefs::setInt(keys::IsMergeGameplayStart, 1);
    eng::Time::setTimeScale(1);
    if (AdmobAdsManager::Instance)
        if (auto* ads = AdsManager::Instance.get()) ads->HideBigBannnerAll();
    // Highlights the bottom button of the running scene: 0 for mixing, 1 for drawing, 2 for
    // find-match. In another scene the pictures stay as they are.
    const std::string& scene = eng::Engine::get().scenes().activeSceneName();
    if (scene == scenes::MixEmojie) ChangeimagePng(0);
    else if (scene == scenes::MixEmojieFindMatch) ChangeimagePng(2);
    else if (scene == "draw") ChangeimagePng(1);
    if (auto* left = snappingDemoLeft.get()) left->AutoScrollAfterMixingEmojis();
    // Hides the banner a second time, for one that comes up after the call above.
    invoke("hideTheBanner", 0.5f, [this] { hideTheBanner(); });
}

void MixEmojieController::update() {
    if (auto* gm = GameManager::Instance.get())
        if (auto* t = CoinsTxt.get()) t->setText(std::to_string(gm->Coins));
}

void MixEmojieController::PreMirgEmojiCaller() {
    // A mark of 1 on either side turns the press into a request for the rewarded video; nothing is
    // locked and no merge starts on this road.
    if (eng::Prefs::getInt(keys::RightScReward) == 1 || eng::Prefs::getInt(keys::LeftScReward) == 1) {
        if (auto* overlay = DontDestroyCanvasScript::instance.get()) overlay->ShowEmojiMergRewardedVideo();
        return;
    }
    // A second press while a merge runs is refused: the button is locked until a reel has
    // snapped again, and this guard covers a press that reaches here by another road.
    if (merging_) return;
    SnappingDemo* left = snappingDemoLeft.get();
    SnappingDemo* right = snappingDemoRight.get();
    SlotCellView* leftCell = left ? left->LeftEmoji.get() : nullptr;
    SlotCellView* rightCell = right ? right->RightEmoji.get() : nullptr;
    if (!leftCell || !rightCell) return;  // nothing chosen yet: the merge does not start
    // The locks come after all the early returns: the listed buttons are freed at the end of
    // mergeRoutine, so locking them without starting a merge would leave them dead.
    if (auto* b = mergBtn.get()) b->setInteractable(false);
    if (auto* icon = mergRewardIconObject.get()) icon->setActive(false);
    for (auto& b : hideBtnWhenMerg)
        if (auto* btn = b.get()) btn->setInteractable(false);
    LeftSpName = leftCell->sprite();
    RightSpName = rightCell->sprite();
    // The left index becomes the column and the right index the row of the table lookup. A name
    // that is not in its list leaves the index of the last merge in place.
    leftEmojiInduxValueM = indexOfEmoji(LeftEmoji, LeftSpName, leftEmojiInduxValueM);
    ValueOfMatch = indexOfEmoji(RightEmojis, RightSpName, ValueOfMatch);
    StartEmojiMergCo();
}

void MixEmojieController::StartEmojiMergCo() {
    // Raised before the start and taken back when no routine runs; if it stayed up,
    // PreMirgEmojiCaller would refuse every later press.
    merging_ = true;
    routine_ = startRoutine(mergeRoutine());
    if (!routine_.doneFlag()) merging_ = false;  // refused: the object is switched off
}

// The stored value works the other way round from the name: 0 means that effects are heard.
bool MixEmojieController::sfxOn() const { return eng::Prefs::getInt(keys::soundSfx) == 0; }

void MixEmojieController::shake() {
    if (auto* o = shakeTarget.get()) {
        // Ends a shake that is still running, so that two of them never move the same object at
        // once.
        eng::tween::kill(*o, true);
        eng::tween::shakePosition(o->transform(), 0.4f, 22, 14).setId("ShakingEffect");
    }
}

// A missing prefab, panel or merge area skips its own step but not the waits, so the payment and
// the unlocking still come at their times. The flying emoji are fetched again from leftFlying and
// rightFlying after a wait, because they can be gone by then.
eng::Routine MixEmojieController::mergeRoutine() {
    auto play = [this](eng::Ref<eng::AudioSource>& s) {
        if (sfxOn())
            if (auto* src = s.get()) src->play();
    };
    eng::GameObject* panel = PanalOfmerg.get();
    // Taps are off from here until the dim picture has faded out near the end.
    if (auto* g = myCanvasGroup.get()) g->setBlocksRaycasts(false);
    if (panel) {
        panel->setActive(true);
        // The dim picture is found as the panel's first child, so it has to stay first; the flying
        // emoji are built under the same panel.
        if (panel->childCount() > 0)
            if (auto* dim = panel->child(0).get<eng::Image>()) eng::tween::fade(*dim, 0.6f, 0.3f);
    }
    // Gives null without a prefab or a panel, and the steps below then leave that emoji out. The
    // emoji starts at scale 0 on its spawn point and is grown by the hop.
    auto spawn = [&](std::function<MoveEmojie&(eng::GameObject&)>& prefab, eng::GameObject* at,
                     const std::string& sprite) -> MoveEmojie* {
        if (!prefab || !panel) return nullptr;
        MoveEmojie& m = prefab(*panel);
        if (at) m.transform().setPosition(at->transform().position());
        m.transform().setLocalScale(0.0f);
        m.setSp(sprite);
        return &m;
    };
    MoveEmojie* l = spawn(leftEmojiPrefab, leftEmojiSpownPoint.get(), LeftSpName);
    leftFlying = l;
    // The left emoji hops to x 300 and the right one, further down, to x -300.
    if (l && leftEmojiDestination_1) l->MoveOverSpeedAndScaleDo2(leftEmojiDestination_1->transform(), MoveEmojiTime);
    play(whoopSound);
    // With the default MoveEmojiTime of 0.6 the hop is over 0.15 s before the next step.
    co_await eng::seconds(0.75f);

    MoveEmojie* r = spawn(RightEmojiPrefab, RightEmojiSpownPoint.get(), RightSpName);
    rightFlying = r;
    if (r && RightEmojiDestination_1) r->MoveOverSpeedAndScaleDo1(RightEmojiDestination_1->transform(), MoveEmojiTime);
    play(whoopSound);
    co_await eng::seconds(0.75f);

    if (eng::GameObject* area = MergArea.get()) {
        if (auto* f = leftFlying.get()) f->MoveOverSpeedAndScaleDo(area->transform(), MoveEmojiTime2);
        if (auto* f = rightFlying.get()) f->MoveOverSpeedAndScaleDo(area->transform(), MoveEmojiTime2);
    }
    // Just longer than the default 0.4 s of scaling. The dive itself takes 0.5 s, so the emoji are
    // still moving when they are destroyed below and the result takes their place.
    co_await eng::seconds(0.41f);

    // The right index goes first. With right 5 and left 30 the entry read is row 30, column 5;
    // with right 5 and left 10 it is row 5, column 10, or row 10, column 5 if that is empty.
    std::string result = lookupMergedEmoji(emojiHolds, ValueOfMatch, leftEmojiInduxValueM);
    // A merged picture may not exist until its first use, so it is prepared before the images are
    // given its name.
    EmojiPictures::ensure(result);
    if (auto* img = MergAreaPicImage.get()) img->setSprite(result);
    if (auto* img = MergAreaPicSprite.get()) img->setSprite(result);
    if (eng::GameObject* area = MergArea.get()) {
        if (auto* img = area->get<eng::Image>()) img->setEnabled(true);
        // Set to 0 before the area is switched on; otherwise the result could show at full size
        // before it starts to grow.
        area->transform().setLocalScale(0.0f);
        area->setActive(true);
        eng::tween::scale(area->transform(), 1.0f, 0.5f).setEase(eng::Ease::OutBack);
    }
    if (auto* f = leftFlying.get()) eng::destroy(f->gameObject());
    if (auto* f = rightFlying.get()) eng::destroy(f->gameObject());
    shake();
    Vibration::Vibrate(100);
    play(mergeSound);
    play(mergeSound_1);
    if (sfxOn())
        if (auto* p = MergParticle.get()) p->play();
    co_await eng::seconds(0.7f);

    updateCoinsAndMoveCoins();
    co_await eng::seconds(1.3f);

    // With a dim picture, taps come back when its fade is done; with no panel or an empty one they
    // come back at once.
    if (panel && panel->childCount() > 0) {
        if (auto* dim = panel->child(0).get<eng::Image>()) {
            // The callback runs after the fade, when either object may be gone, so it holds Refs
            // and checks them.
            eng::Ref<eng::GameObject> p(panel);
            eng::Ref<eng::CanvasGroup> group = myCanvasGroup;
            eng::tween::fade(*dim, 0.0f, 0.3f).onComplete([p, group] {
                if (auto* o = p.get()) o->setActive(false);
                if (auto* g = group.get()) g->setBlocksRaycasts(true);
            });
        }
    } else if (auto* g = myCanvasGroup.get()) {
        g->setBlocksRaycasts(true);
    }
    showCaptureBtn();
    // Fires 0.05 s after the wait below has ended, so merging_ is already down when the reel
    // turns.
    invoke("nextTurn", 0.8f, [this] {
        if (auto* left = snappingDemoLeft.get()) left->AutoScrollAfterMixingEmojis();
    });
    co_await eng::seconds(0.75f);

    for (auto& b : hideBtnWhenMerg)
        if (auto* btn = b.get()) btn->setInteractable(true);
    merging_ = false;
    // Counts finished merges only; one that is stopped by switching the object off never gets
    // here.
    ++mergesDone_;
}

void MixEmojieController::updateCoinsAndMoveCoins() {
    if (auto* overlay = DontDestroyCanvasScript::instance.get())
        if (auto* fly = exampleCoins.get())
            if (auto* from = overlay->MergtRect.get(); from && from->rectTransform())
                fly->fly(coinKind, from->rect(), 10);
    // The payment does not depend on the flight above: without an overlay or a flyer the coins are
    // still added, 1 s later. The amount is copied now, so a later change of Coins does not alter
    // a payment that is already due.
    const int amount = Coins;
    HelperFunctions::Invoke(*this, [amount] {
        if (auto* gm = GameManager::Instance.get()) gm->AddCoins(amount);
    }, 1.0f);
}

void MixEmojieController::showCaptureBtn() {
    if (auto* t = saveText.get()) eng::tween::fade(*t, 1.0f, 0.5f);
    if (auto* g = captureBtn.get()) {
        eng::Ref<eng::CanvasGroup> ref(g);
        eng::tween::scale(g->transform(), 1.0f, 0.3f);
        // The button takes taps only when it is fully visible, not during the fade.
        eng::tween::fade(*g, 1.0f, 0.5f).onComplete([ref] {
            if (auto* c = ref.get()) {
                if (auto* a = c->gameObject().get<eng::Animator>()) a->setEnabled(true);
                c->setInteractable(true);
                c->setBlocksRaycasts(true);
            }
        });
    }
}

// The save button stays visible but dim and slightly smaller, and refuses taps at once;
// showCaptureBtn brings it back after the next merge.
void MixEmojieController::disableCaptureBtn() {
    if (auto* g = captureBtn.get()) {
        if (auto* a = g->gameObject().get<eng::Animator>()) a->setEnabled(false);
        g->setAlpha(0.3f);
        g->setInteractable(false);
        g->setBlocksRaycasts(false);
        eng::tween::scale(g->transform(), 0.87f, 0.5f);
    }
    if (auto* t = saveText.get()) eng::tween::fade(*t, 0.3f, 0.1f);
}

void MixEmojieController::captureTheScreenshot() {
    // The capture is asked for before the flash is switched on, which keeps the flash out of a
    // picture taken at once.
    if (takeScreenshot) takeScreenshot();
    if (eng::GameObject* flash = flashImage.get()) {
        flash->setActive(true);
        if (auto* img = flash->get<eng::Image>()) {
            img->setAlpha(1);
            eng::Ref<eng::GameObject> ref(flash);
            eng::tween::fade(*img, 0, 0.35f).onComplete([ref] {
                if (auto* o = ref.get()) o->setActive(false);
            });
        }
    }
    AutoScroll();
}

// Used after a capture: locks the save button first, so the same result cannot be saved again
// while the next turn is waiting.
void MixEmojieController::AutoScroll() {
    disableCaptureBtn();
    invoke("AutoScroll", 1.25f, [this] {
        if (auto* left = snappingDemoLeft.get()) left->AutoScrollAfterMixingEmojis();
    });
}

void MixEmojieController::openSearchPanel() {
    auto drop = [](eng::GameObject* content, eng::Ref<eng::GameObject> scroller) {
        if (!content || !content->rectTransform()) return;
        content->rect().setAnchoredPosition({0, 900});
        // The scroller is switched on only after the content has landed, so it does not act on
        // content that the tween is still moving.
        eng::tween::moveLocal(content->transform(), {0, 0, 0}, 1.0f).setEase(eng::Ease::OutBack).onComplete([scroller] {
            if (auto* s = scroller.get()) s->setActive(true);
        });
    };
    drop(LeftScrollerContent.get(), left_scroller);
    drop(RightScrollerContent.get(), right_scroller);
}

void MixEmojieController::ChangeimagePng(int Indux) {
    // All buttons are reset first, so at most one is left highlighted.
    for (auto& i : imageOfBottombtn)
        if (auto* img = i.get()) img->setSprite(UnSelectP);
    if (auto* img = eng::at(imageOfBottombtn, Indux)) img->setSprite(slectP);
}

void MixEmojieController::clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}

void MixEmojieController::loadThroughLoading(const char* scene) {
    // The loading scene learns its target from this static, so it must be set before the scene
    // change.
    loadingScene::sceneToBeLoaded = scene;
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

void MixEmojieController::ReplayFun() {
    clickSound();
    loadThroughLoading(scenes::MixEmojie);
}
void MixEmojieController::LoadFindEmoji() {
    clickSound();
    loadThroughLoading(scenes::MixEmojieFindMatch);
}
void MixEmojieController::LoadDrawEmoji() {
    clickSound();
    loadThroughLoading(scenes::Gameplay);
}
// Goes straight to the puzzle, without the loading scene that the other scene buttons pass
// through.
void MixEmojieController::goToGameplayLevel() {
    GlobalScript::isSceneLoaded = true;
    eng::Engine::get().scenes().loadScene(scenes::PuzzleEmoji);
}
void MixEmojieController::ShowSpinWheel() {
    if (auto* o = DontDestroyCanvasScript::instance.get()) o->ShowSpinWheel();
    else clickSound();
}
void MixEmojieController::openSettingsPanel() {
    clickSound();
    if (auto* s = SettingsUI::instance.get()) s->SettingpanalOpen();
}
void MixEmojieController::hideTheBanner() {
    if (AdmobAdsManager::Instance)
        if (auto* ads = AdsManager::Instance.get()) ads->HideBigBannnerAll();
}

}  // namespace game
