// The day loop: start, day set-up, a customer's arrival, the menu and play button, play,
// receiving the served customer with its reaction, and skipping a VIP customer.
#include "game/studio/mainMenu_zavrel.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseInitialize.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/gameplay/ServedTattoo.h"
#include "game/core/dontDestroyScript.h"
#include "game/settings/SoundManager.h"
#include "game/shop/ToolCatalog.h"
#include "game/studio/CustomerTurn.h"
#include "game/studio/DayGifts.h"
#include "game/studio/HubMotion.h"
#include "game/studio/LevelTattooSequence.h"
#include "game/studio/StudioProgress.h"
#include "game/studio/characterData.h"

namespace game {

using hub::anchorX;
using hub::anchorY;
using hub::setShown;

namespace {

using hub::kGoAfterReaction;
using hub::kIsIdle;
// Height that revealPlayButton() slides the day panel to once a play button has grown in.
constexpr float kDayLabelY = 922.75f;

// Clears the loaded flag before the old banner goes and a new one is requested. Does nothing when
// there is no ad manager.
void reloadBottomBanner() {
    if (auto* ads = AdmobAdsManager::Instance.get()) {
        ads->isCollapsibleBannerLoad = false;
        ads->DestoryBannerBottom();
        ads->requestBanners_seperate();
    }
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void mainMenu_zavrel::awake() { instance = this; }

// A newer hub may already have taken the slot in its awake(); the check keeps this one from
// clearing it.
void mainMenu_zavrel::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void mainMenu_zavrel::start() {
    GameManager::totalCatalogStars = 0;
    GameManager::flagsLevel_index = -1;
    GameManager::smallLevel_levelIndex = -1;

    if (auto* w = dontDestroyScript::instance.get()) {
        w->enableCashBox();
        w->updateMyWallet();
    }
    // With an ads manager present, the frame rate is left untouched here.
    if (!AdsManager::Instance) eng::Time::setTargetFrameRate(60);

    // First launch: the starting tools.
    DayGifts::grant(0);
    checkToolIndices();
    if (auto* sm = SoundManager::Instance.get()) sm->switchBG_GameplayToMainMenu();

    // Scales and panel heights are read before startTheGame() sets the day going, so they are the
    // authored values and not some point of a tween.
    if (auto* b = playBtn.get()) playScale_ = b->transform().localScale();
    if (auto* b = playBtn_vip.get()) vipScale_ = b->transform().localScale();
    if (auto* p = flagsPanel.get(); p && p->rectTransform()) flagsPanelRestY_ = p->rect().anchoredPosition().y;
    if (auto* p = specialTattoosPanel.get(); p && p->rectTransform()) specialPanelRestY_ = p->rect().anchoredPosition().y;

    getStoreInfo();
    startTheGame();

    // dayNumber() is topLevelNum + 1, and startTheGame() fills topLevelNum, so the day can't be
    // read any earlier.
    int day = dayNumber();
    // This matters on day 2, when the saved flag tells whether the button has already dropped;
    // from day 3 on startTheGame() has placed it regardless.
    if (eng::Prefs::getInt(keys::isFlagsButtonDropped) == 1 && day >= 2) setFlagsButtonPlaced();
    // In this group each button is greyed until its opening day. On day 5 the store (day 4) is
    // left alone and the shop (day 7) is greyed.
    if (forceWorking() == 2) {
        if (day < kStoreOpenDay) greyScale_storeBtnFun();
        if (day < kShopOpenDay) greyScale_shopBtnFun();
    }
}

// A selected tool past the tool table (a damaged save, a table that shrank) would leave the
// drawing scene without a tool of that kind; it goes back to the first tool.
void mainMenu_zavrel::checkToolIndices() {
    const ToolCatalog& tools = ToolCatalog::current();
    // Sketching and colouring both pick from the Gun tools, so their two saved indices are checked
    // against the same count.
    const std::pair<const char*, ToolKind> selected[] = {{keys::tatto_sketch_tool_index, ToolKind::Gun},
                                                        {keys::tatto_coloring_tool_index, ToolKind::Gun},
                                                        {keys::tatto_spray_tool_index, ToolKind::Spray},
                                                        {keys::tatto_spunch_tool_index, ToolKind::Spunch}};
    for (const auto& [key, kind] : selected) {
        int index = eng::Prefs::getInt(key);
        int count = static_cast<int>(tools.of(kind).size());
        // With 3 tools of a kind, a saved 2 passes while 3 or -1 goes back to 0. A kind with no
        // tools has no valid index, so it logs and stores 0 too.
        if (index >= 0 && index < count) continue;
        eng::Log::warning(std::string("studio: saved ") + key + " " + std::to_string(index) + " is past the " +
                          std::to_string(count) + " tools; selecting the first");
        eng::Prefs::setInt(key, 0);
    }
}

// ---------------------------------------------------------------- day set-up

void mainMenu_zavrel::startTheGame() {
    // Runs from start(), from showCustomerReaction() after its first wait, and from skipBtnFun().
    // Outside debug mode it reads the saved progress again, so a caller that ends a day must
    // advance the counters first.
    resetGuess();

    // Debug mode uses one number for the completed days, the main level and the customer: a
    // debugLevel of 5 gives customer 5, main level 5 and the label "DAY 6".
    if (isDebugMode) {
        topLevelNum = zavrelCurrentLevel = zavrelCurrent_character = debugLevel;
    } else {
        StudioProgress::Today today = StudioProgress::readToday(totalMainLevels, totalCharacters);
        topLevelNum = today.completedDays;
        zavrelCurrentLevel = today.mainLevel;
        zavrelCurrent_character = today.customer;
    }

    // The day is one more than the completed days: with 2 completed this is day 3, the first on
    // which the flags button is placed unconditionally.
    int day = dayNumber();
    if (day >= 3) setFlagsButtonPlaced();
    DayGifts::grant(day);

    if (auto* t = dayText.get()) t->setText("DAY " + std::to_string(day));
    playVipLevel = StudioProgress::isVipDay(day);
    GameManager::currentLevel = zavrelCurrentLevel;

    prefabToInstantiate();
    eng::GameObject* customer = currentCustomer();
    // The flag is static, so it outlives the scene change: playBtnFun() raises it before the
    // drawing scene loads, and the next hub start finds it here and receives the served customer
    // instead of a new arrival.
    if (!GameManager::isPlayBtnClicked) {
        if (customer) {
            // prefabToInstantiate() leaves the customer inactive. Position, rotation and walking
            // state are set before it is activated, so it doesn't appear first at the template's
            // own place.
            customer->transform().setLocalPosition(walkPrefabInstantiatedPosition);
            customer->transform().setLocalEulerAngles(walkPrefabInstantiatedRotation);
            if (auto* a = walkCustomerAnim.get()) a->setBool(kIsIdle, true);
            CustomerTurn::play(walkCustomerAnim.get(), walkedCustomerAnimator);
            customer->setActive(true);
        }
        playSfx(characterComingSound.get());
        // Dropping a pending call first means a second set-up within the half second starts one
        // walk, not two.
        cancelInvoke("walkedCustomer");
        invoke("walkedCustomer", 0.5f, [this] { walkedCustomer(); });
    } else {
        receiveServedCustomer();
    }
}

void mainMenu_zavrel::prefabToInstantiate() {
    walkCustomerAnim = standedCustomerAnim = nullptr;
    chr_data = chr_data_stand = nullptr;

    std::string path = "Tatto Characters/" + std::to_string(zavrelCurrent_character);
    // Existence is tested before loading, so a missing template leads to the fallback: if customer
    // 12 has none, "Tatto Characters/0" is used and the day goes on with that look.
    const eng::Template* t = eng::Resources::exists(path) ? eng::Resources::load(path) : nullptr;
    if (!t) {
        eng::Log::warning("studio: no customer template \"" + path + "\"; using customer 0");
        t = eng::Resources::exists("Tatto Characters/0") ? eng::Resources::load("Tatto Characters/0") : nullptr;
    }
    if (!t) {
        eng::Log::error("studio: no customer templates at all; the studio stays empty");
        return;
    }
    // Without a configured parent the customer is created under the hub's own object.
    eng::GameObject& parent = characterParent ? *characterParent : gameObject();
    eng::GameObject& obj = eng::Resources::instantiate(*t, parent);
    // Stays hidden until startTheGame() has placed an arriving customer, or the reaction has stood
    // a served one aside.
    obj.setActive(false);
    eng::Animator* anim = obj.get<eng::Animator>();
    // Walking and standing are done by one object, so both refs of each pair point to the same
    // component.
    walkCustomerAnim = standedCustomerAnim = anim;
    characterData* data = obj.get<characterData>();
    chr_data = chr_data_stand = data;
    if (!data) eng::Log::warning("studio: customer template \"" + path + "\" has no characterData");
    obj.transform().setLocalScale(PrefabStartScale);
    // The slot changes hands but the earlier customer isn't destroyed here. showCustomerReaction()
    // and skipBtnFun() save it in tempOBJ beforehand, so it can still walk out while the new one
    // arrives.
    customer_ = &obj;
}

eng::GameObject* mainMenu_zavrel::currentCustomer() const { return customer_.get(); }

bool mainMenu_zavrel::isSpecialDay() const { return StudioProgress::isSpecialDay(dayNumber()); }

// ---------------------------------------------------------------- the menu

void mainMenu_zavrel::hideMainMenuButtons() {
    // The pulse loops without end, so it is killed before the button is hidden. Deactivating also
    // matters for the next reveal, which is skipped while the button is active.
    for (auto* b : {playBtn.get(), playBtn_vip.get()}) {
        if (!b) continue;
        eng::tween::kill(b->gameObject());
        b->gameObject().setActive(false);
    }
    setShown(dayPanelParent, false);
    // Buttons slide out by 170 units, to negative x on one side and positive x on the other;
    // showButtonsForMainMenu() brings them back to 0.
    if (auto* o = showBtn_new.get()) anchorX(o->rect(), -170, 0.3f);
    if (auto* o = storeBtn_new.get()) anchorX(o->rect(), -170, 0.3f);
    if (auto* o = galleryBtn_new.get()) anchorX(o->rect(), 170, 0.3f);
    if (auto* o = noAdsBtn_new.get()) anchorX(o->rect(), 170, 0.3f);
}

// The argument is ignored: passing false shows the menu as well.
void mainMenu_zavrel::showButtonsForMainMenu(bool /*value*/) {
    int day = dayNumber();
    if (day == 2) showFlagsBtn();
    if (day >= 2) {
        // The animator is switched on when the slide ends, not during it. The callback holds a ref
        // because the button may be gone by then.
        if (eng::Animator* fa = flagsBtn.get(); fa && fa->gameObject().rectTransform()) {
            eng::Ref<eng::Animator> ref(fa);
            anchorX(fa->gameObject().rect(), 78.1f, 0.3f).onComplete([ref] {
                if (auto* a = ref.get()) a->setEnabled(true);
            });
        }
    }
    if (auto* o = showBtn_new.get()) anchorX(o->rect(), 0, 0.3f);
    if (auto* o = galleryBtn_new.get()) anchorX(o->rect(), 0, 0.3f);
    if (auto* o = storeBtn_new.get()) anchorX(o->rect(), 0, 0.5f).setDelay(0.2f);
    // The play button waits for this slide, 0.2 s of delay plus 0.5 s of movement. Without a
    // no-ads button there is no tween to wait for, so it is asked for directly.
    if (auto* o = noAdsBtn_new.get()) {
        anchorX(o->rect(), 0, 0.5f).setDelay(0.2f).onComplete([this] { showPlayBtn(); });
    } else {
        showPlayBtn();
    }
    if (auto* g = buttonsInCanvasGroup.get()) {
        g->setInteractable(true);
        g->setBlocksRaycasts(true);
    }
    if (auto* b = playBtn.get()) b->setInteractable(true);
}

// On an ordinary day the button comes after playBtnDelay, and a repeated call restarts that wait.
// On a VIP day the other button is revealed at once, unless it is already up, since a second
// reveal would shrink it to zero again.
void mainMenu_zavrel::showPlayBtn() {
    if (!playVipLevel) {
        cancelInvoke("showPlayButton");
        invoke("showPlayButton", playBtnDelay, [this] { showPlayButton(); });
        return;
    }
    if (eng::Button* vip = playBtn_vip.get()) {
        if (vip->gameObject().activeSelf()) return;
        revealPlayButton(*vip, true);
    }
}

void mainMenu_zavrel::showPlayButton() {
    eng::Button* b = playBtn.get();
    if (!b || b->gameObject().activeSelf()) return;
    revealPlayButton(*b, false);
}

// Shared by both buttons: tempScale holds the scale of the one revealed last, and pulse() reads
// it, so it must be set before the pulse starts.
void mainMenu_zavrel::revealPlayButton(eng::Button& button, bool vip) {
    // The authored scale is read once at start, so a button hidden mid-pulse comes back at
    // its own size rather than at the pulse's.
    tempScale = vip ? vipScale_ : playScale_;
    eng::GameObject& obj = button.gameObject();
    // An old pulse would compete with the grow-in for the scale, so it is killed first; scaling to
    // zero before activation avoids a flash at full size.
    eng::tween::kill(obj);
    obj.transform().setLocalScale({0, 0, 0});
    checkStoreRegistration();
    checkShopRegistration();
    obj.setActive(true);
    button.setInteractable(true);
    eng::Ref<eng::Button> ref(&button);
    // The pulse starts from the completion callback because it drives the same scale as this
    // tween.
    eng::tween::scale(obj.transform(), tempScale, 0.5f).setEase(eng::Ease::OutBack).onComplete([this, ref, vip] {
        if (eng::GameObject* label = dayPanelParent.get()) {
            label->setActive(true);
            if (auto* p = dayPanel.get(); p && p->rectTransform()) anchorY(p->rect(), kDayLabelY, 0.3f);
        }
        eng::Button* b = ref.get();
        if (!b) return;
        pulse(*b);
        // Raised by receiveServedCustomer() and lowered before the tutorial opens, so one served
        // tattoo leads to one showing.
        if (galleryTutorialDue_) {
            galleryTutorialDue_ = false;
            showGalleryTutorial();
        }
        // The skip button follows a second later. The day is tested again at that point, because
        // skipBtnFun() clears playVipLevel.
        if (vip) {
            invoke("showSkip", 1.0f, [this] {
                if (!playVipLevel) return;
                if (eng::Button* s = skipBtn.get()) {
                    s->gameObject().setActive(true);
                    s->setInteractable(true);
                }
            });
        }
    });
}

void mainMenu_zavrel::pulse(eng::Button& button) {
    // The x scale sets all three axes. With x at 1 and buttonScaleValue at 0.1 the button swells
    // to 1.1 in half a second and shrinks back in the next, until the tween is killed.
    float s = tempScale.x + buttonScaleValue;
    eng::tween::scale(button.transform(), {s, s, s}, 0.5f).setLoops(-1, eng::LoopType::Yoyo);
}

// ---------------------------------------------------------------- play

void mainMenu_zavrel::playBtnFun() {
    GameManager::isRewardedForVipClient = false;
    GameManager::isPlayBtnClicked = true;
    if (auto* g = canvas_group.get()) {
        // Input is cut before the 0.3 s fade begins, so a second tap on the fading menu can't
        // start play again.
        g->setInteractable(false);
        eng::tween::fade(*g, 0, 0.3f);
    }
    if (auto* w = dontDestroyScript::instance.get()) w->disbleCashBox();
    for (auto* b : {playBtn.get(), playBtn_vip.get()}) {
        if (!b) continue;
        eng::tween::kill(b->gameObject());
        b->gameObject().setActive(false);
    }
    setShown(skipBtn, false);
    setShown(guessImage, false);
    playSfx(playBtnZoomSound.get());
    startDrawingScene();
}

void mainMenu_zavrel::startDrawingScene() {
    if (auto* w = dontDestroyScript::instance.get()) w->playBtnFadeScreenEffect();
    reloadBottomBanner();
    // The load waits a second for the screen fade started above. Cancelling first leaves a single
    // load pending if this runs twice.
    cancelInvoke("showTransitionLayer");
    invoke("showTransitionLayer", 1.0f, [this] { showTransitionLayer(); });
}

void mainMenu_zavrel::showTransitionLayer() { eng::Engine::get().scenes().loadScene(scenes::Gameplay); }

void mainMenu_zavrel::playRewardedVideo_VIPClient() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;  // without the ad facade a VIP customer can only be skipped
    // Raised before the video is requested, so it is already set when a result comes in.
    // playBtnFun() lowers it again.
    GameManager::isRewardedForVipClient = true;
    // The event carries the completed days, one less than the label: on "DAY 6" it ends in 5.
    FirebaseInitialize::designEvent("rewarded_for_vip_client_" + std::to_string(topLevelNum));
    ads->ShowRewardedVideo("rewarded_for_vip_client");
}

// ---------------------------------------------------------------- receiving the served customer

void mainMenu_zavrel::receiveServedCustomer() {
    // The saved counters haven't moved since the customer was sent off, so the one just created is
    // the customer who was drawn on. They advance later, in showCustomerReaction().
    characterData* d = chr_data.get();
    int pose = d ? d->poseToPlay : 0;
    characterData::posses_index = pose;
    if (d) {
        if (auto* lips = d->lipsAnim.get()) lips->gameObject().setActive(false);
        d->showtattoAfterPlayed();
    }
    // The first served tattoo is in the gallery now: the next menu points at it.
    if (StudioProgress::countServedForGallery() == 1) galleryTutorialDue_ = true;
    characterPosIndex = d ? d->previousPose(pose) : 0;
    // Lowered before the reaction starts, because the reaction calls startTheGame() again and that
    // call must bring in a new customer.
    GameManager::isPlayBtnClicked = false;

    eng::Ref<eng::GameObject> customer(currentCustomer());
    eng::Ref<characterData> dref(d);
    int posIndex = characterPosIndex;
    // The refs and the pose index are captured by value: the customer may be gone when this runs,
    // and the member may have changed.
    invoke("servedPose", 0.01f, [customer, dref, posIndex] {
        eng::GameObject* c = customer.get();
        characterData* cd = dref.get();
        if (c && cd) c->transform().setLocalEulerAngles({0, cd->poseAngle(posIndex), 0});
    });
    // Puts the camera at the close-up of the served pose, from where the reaction eases it back to
    // its default over 1.35 s. Without a placement the position is left as it is.
    if (eng::GameObject* cam = cameraObj.get()) {
        if (!levelRotations.empty()) cam->transform().setLocalEulerAngles(levelRotations.front());
        if (d)
            if (const tattoPositionAndRotation* p = d->placement(characterPosIndex))
                cam->transform().setLocalPosition(p->cameraZoomPosition);
    }

    setShown(ThankYouText, true);
    if (eng::GameObject* bubble = guessImage.get()) {
        bubble->setActive(true);
        eng::tween::kill(*bubble);
        eng::tween::scale(bubble->transform(), {1, 1, 1}, 0.5f).setEase(eng::Ease::OutBack).onComplete([this] {
            playSfx(thankYouSound.get());
        });
    }
    // Two reactions running side by side would each advance the saved day, so an earlier one is
    // stopped first.
    stopRoutine(reaction_);
    reaction_ = startRoutine(showCustomerReaction());
}

// Three steps with a second between them. The served customer's refs must be saved before the
// second step, because startTheGame() overwrites chr_data_stand, both animators and the current
// customer.
eng::Routine mainMenu_zavrel::showCustomerReaction() {
    // First step: the served customer moves to the backup fields, shows the drawing on its
    // body and cheers; the counters move on.
    chr_data_stand_backup = chr_data_stand;
    standedCustomerAnim_backup = standedCustomerAnim;
    walkCustomerAnim_backup = walkCustomerAnim;
    tempOBJ = currentCustomer();
    const int reactions = static_cast<int>(happyCustomerAnimator.size());
    // Read once and kept for the third step, which advances from this same index. With no
    // reactions configured, an empty state name is passed rather than indexing an empty list.
    const int reactionIndex = StudioProgress::reactionIndex(reactions);

    if (eng::GameObject* served = tempOBJ.get()) {
        CustomerTurn::standAside(*served, standPrefabInstantiatedPosition, standPrefabInstantiatedPosition_scale,
                                 standedCustomerAnim_backup.get(),
                                 reactions > 0 ? happyCustomerAnimator[static_cast<size_t>(reactionIndex)] : "");
        served->transform().setLocalEulerAngles({0, 180, 0});
        served->setActive(true);
    }
    if (characterData* sd = chr_data_stand_backup.get()) {
        // Must come before the next set-up, while zavrelCurrentLevel is still the level that was
        // served.
        if (ServedTattoo::putOn(*sd, drawServedTattoo, zavrelCurrentLevel)) showTattoo();
        if (auto* t = sd->tattoObj.get()) t->setActive(true);
    }
    if (eng::GameObject* cam = cameraObj.get()) {
        eng::tween::rotateLocal(cam->transform(), cameraDefaultRotation, 1.35f).setEase(eng::Ease::Linear);
        eng::tween::moveLocal(cam->transform(), cameraDefaultPosition, 1.35f).setEase(eng::Ease::Linear);
    }
    if (eng::GameObject* served = tempOBJ.get()) turnLocal(served->transform(), {0, 180, 0}, 0.25f);
    if (sfxOn())
        if (auto* p = happyParticles.get()) p->play();

    // Everything the finished day moves on is saved in one commit, so a kill cannot
    // replay half a day (another tattoo, a gallery entry counted twice).
    eng::PrefsTransaction dayDone;
    zavrelCurrent_character = StudioProgress::advanceCustomer(totalCharacters);
    // Reads the flag and small-tattoo marks, so they are cleared after it. When it returns false
    // the day and the customer move on but the main level doesn't, and that main tattoo stays due.
    const bool servedMain = StudioProgress::recordServedKind(GameManager::isFlagsLevel, GameManager::isSmallLevelStart,
                                                             GameManager::smallTattooName);
    GameManager::isFlagsLevel = false;
    GameManager::isSmallLevelStart = false;
    if (servedMain) StudioProgress::advanceMainLevel(totalMainLevels, isAllLevelsCompleted);
    topLevelNum = StudioProgress::advanceDay();
    // Committed explicitly because dayDone lives until the routine ends, past both waits and the
    // set-up that reads the counters back.
    dayDone.commit();
    co_await eng::seconds(1);

    // Second step: the next customer is made and walks in; the bubble closes.
    startTheGame();
    // Set again because startTheGame() has just run resetGuess(), and the bubble should still say
    // thanks while it shrinks.
    setShown(ThankYouText, true);
    if (eng::GameObject* bubble = guessImage.get()) {
        eng::tween::kill(*bubble);
        eng::tween::scale(bubble->transform(), {0, 0, 0}, 0.5f).setEase(eng::Ease::InBack);
    }
    co_await eng::seconds(1);

    // Third step: the served customer turns and walks out.
    StudioProgress::advanceReaction(reactionIndex, reactions);
    if (auto* a = standedCustomerAnim_backup.get()) a->setBool(kGoAfterReaction, true);
    // Two seconds have passed since the ref was taken, so the customer may no longer exist.
    eng::GameObject* served = tempOBJ.get();
    if (!served) co_return;
    // The drawing is worn during the walk, so its canvas is removed from the second callback,
    // after a further half second.
    CustomerTurn::walkOut(
        *served, leavePosition,
        [this] {
            invoke("happyParticlesOff", 1.0f, [this] {
                if (auto* p = happyParticles.get()) p->stop();
            });
        },
        [this] { invoke("destroyTattooCanvas", 0.5f, [this] { destroyTattooCanvas(); }); });
}

void mainMenu_zavrel::showTattoo() {
    // The carrier holds the drawn level across the scene change. Without one there is nothing to
    // show, and the call ends quietly.
    dontDestroyLevelScript* carrier = dontDestroyLevelScript::instance.get();
    if (!carrier) return;
    carrier->gameObject().setActive(true);
    if (auto* level = carrier->levelObject.get()) {
        level->transform().setLocalScale({0.25f, 0.25f, 0.25f});
        level->setActive(true);
    }
}

void mainMenu_zavrel::destroyTattooCanvas() { dontDestroyLevelScript::destroyInstance(); }

// ---------------------------------------------------------------- skip

void mainMenu_zavrel::skipBtnFun() {
    // Cleared first, so a skip button still waiting to appear finds the VIP offer over;
    // startTheGame() works it out afresh for the next day.
    playVipLevel = false;
    hideMainMenuButtons();
    chr_data_stand_backup = chr_data_stand;
    standedCustomerAnim_backup = standedCustomerAnim;
    walkCustomerAnim_backup = walkCustomerAnim;
    // Saved before startTheGame() below replaces the current customer, so the skipped one can
    // leave while the next walks in.
    tempOBJ = currentCustomer();
    cancelInvoke("showSkip");
    setShown(skipBtn, false);
    if (eng::GameObject* bubble = guessImage.get()) {
        eng::tween::kill(*bubble);
        bubble->transform().setLocalScale({0, 0, 0});
    }
    if (eng::Button* vip = playBtn_vip.get()) {
        eng::tween::kill(vip->gameObject());
        vip->gameObject().setActive(false);
        vip->transform().setLocalScale({0, 0, 0});
    }

    if (eng::GameObject* vipCustomer = tempOBJ.get()) {
        const int reactions = static_cast<int>(happyCustomerAnimator.size());
        const int idx = StudioProgress::reactionIndex(reactions);
        CustomerTurn::standAside(*vipCustomer, standPrefabInstantiatedPosition, standPrefabInstantiatedPosition_scale,
                                 standedCustomerAnim_backup.get(),
                                 reactions > 0 ? happyCustomerAnimator[static_cast<size_t>(idx)] : "");
        // Leaving is triggered right away, without the waits a served customer gets. The second
        // callback is empty because nothing was drawn and there is no canvas to remove.
        if (auto* a = standedCustomerAnim_backup.get()) a->setBool(kGoAfterReaction, true);
        CustomerTurn::walkOut(*vipCustomer, leavePosition, [this] { playSfx(footStepSound.get()); }, {});
    }

    {
        // The block closes the transaction before startTheGame() reads the counters back. Unlike
        // after a flag or small tattoo, the main level always advances here: skipping a VIP gives
        // up that day's level.
        eng::PrefsTransaction skipped;  // the skipped day moves every counter on at once
        topLevelNum = StudioProgress::advanceDay();
        StudioProgress::advanceMainLevel(totalMainLevels, isAllLevelsCompleted);
        zavrelCurrent_character = StudioProgress::advanceCustomer(totalCharacters);
    }
    startTheGame();
}

// ---------------------------------------------------------------- small helpers

bool mainMenu_zavrel::sfxOn() const { return eng::Prefs::getInt(keys::soundSfx) == 0; }

// Accepts null, so callers pass optional sources straight from their refs. The saved setting is
// inverted: 0 means sound on, other values mute.
void mainMenu_zavrel::playSfx(eng::AudioSource* s) const {
    if (s && sfxOn()) s->play();
}

// start() compares this with 2, the group whose store and shop stay grey until their opening days.
int mainMenu_zavrel::forceWorking() const { return eng::Prefs::getInt(keys::ForceWorking); }

}  // namespace game
