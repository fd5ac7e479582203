// Undo, restart, the removal done buttons and the scene's other controls.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Photos.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/core/loadingScene.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/GraphicFade.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PaintLayer.h"
#include "game/gameplay/ShowHide.h"
#include "game/gameplay/draggableScript.h"
#include "game/gameplay/drawingPenScript.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundManager.h"

namespace game {
namespace {
void clickSound() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
}
void loadThroughLoading(const char* scene) {
    loadingScene::sceneToBeLoaded = scene;
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}
}  // namespace

// ---- undo (the work is in UndoControl) -----------------------------------------------------

void GameplayScript::clearCurrentData() { undo_.clearCurrentData(); }
void GameplayScript::undoSketch() { undo_.undoSketch(); }

// ---- restart, removal done buttons --------------------------------------------------------------

void GameplayScript::undoOptionFun() {
    eng::Log::debug("UNDO_CLICKED");
    reloadTheScene();
}

void GameplayScript::reloadTheScene() {
    if (auto* ads = AdsManager::Instance.get()) ads->SHOW_VIDEO_AD_ON_TIMER_0_0_8("in_game_ad");
    sendDesign("restart_btn_click");
    dontDestroyLevelScript::destroyInstance();
    eng::Engine::get().scenes().loadScene(scenes::Gameplay);
}

void GameplayScript::laserDoneBtnFun() {
    if (auto* g = instance.get()) show(g->laserDoneBtn.get(), false);
    timerInterstitial();
    outTheButtons();
    if (auto* p = afterShaveParticles.get()) p->play();
    GameplayHooks::call(hooks.laserDoneBtnFun);
}

void GameplayScript::safteyDoneBtnFun() {
    if (auto* g = instance.get()) show(g->safteyDoneBtn.get(), false);
    timerInterstitial();
    outTheButtons();
    if (auto* p = afterShaveParticles.get()) p->play();
    GameplayHooks::call(hooks.safetyDoneBtnFun);
}

void GameplayScript::ointmentDoneBtnFun() {
    if (auto* g = instance.get()) show(g->ointmentDoneBtn.get(), false);
    timerInterstitial();
    outTheButtons();
    if (auto* p = afterShaveParticles.get()) p->play();
    GameplayHooks::call(hooks.ointmentDoneBtnFun);
}

// ---- gift box, hints, screenshot ------------------------------------------------------------------

void GameplayScript::tapToOpenFun() {
    show(tapToOpenBtn.get(), false);
    show(giftBoxObj.get(), false);
    show(chestBox.get(), true);
    invoke("giftSound", 1.5f, [this] { playSound(giftOpenSound.get()); });
    invoke("giftParticles", 2.0f, [this] {
        for (auto* p : {levelCompleteParticles_1.get(), levelCompleteParticles_2.get()})
            if (p) p->play();
    });
    invoke("giftContinue", 3.0f, [this] { show(tapToContinueBtn.get(), true); });
}

void GameplayScript::openTheChestBox() {
    if (auto* a = chestANIM.get()) a->setBool("openTheBox", true);
}

void GameplayScript::showLevelCompleteParticles() {
    for (auto* p : {levelCompleteParticles_1.get(), levelCompleteParticles_2.get()})
        if (p) p->gameObject().setActive(true);
    playSound(levelCompleteSound.get());
}

void GameplayScript::showLevelCompleteTuto() {
    eng::Ref<GameplayScript> self(this);
    if (auto* t = levelCompleteTuto.get()) {
        t->gameObject().setActive(true);
        eng::tween::fade(*t, 1.0f, 0.25f).onComplete([self] {
            if (auto* g = self.get()) show(g->levelCompleteTutoHand.get(), true);
        });
    }
    for (auto* c : {mixBtn.get(), drawBtn.get()})
        if (c) eng::tween::fade(*c, 0.15f, 0.25f);
    if (auto* f = findBtn.get())
        if (auto* b = f->gameObject().get<eng::Button>()) b->setEnabled(true);
}

void GameplayScript::showLevelCompleteTuto_3rdCase() {
    eng::Ref<GameplayScript> self(this);
    if (auto* t = levelCompleteTuto_3rdCase.get()) {
        t->gameObject().setActive(true);
        eng::tween::fade(*t, 1.0f, 0.25f).onComplete([self] {
            if (auto* g = self.get()) show(g->levelCompleteTutoHand_3rdCase.get(), true);
        });
    }
    for (auto* c : {drawBtn.get(), findBtn.get()})
        if (c) eng::tween::fade(*c, 0.15f, 0.25f);
    if (auto* mb = mixBtn.get())
        if (auto* b = mb->gameObject().get<eng::Button>()) b->setEnabled(true);
}

void GameplayScript::captureTheScreenshot() {
    // The picture is taken before the flash shows, so the flash is not in it. It goes to the
    // desktop's pictures folder, or beside the saved game (the working folder when the save
    // lives in memory); a short message says where.
    const std::string& save = eng::Prefs::store().path();
    std::string saveDir = save.empty() ? std::string() : save.substr(0, save.find_last_of('/') + 1);
    std::string photo = eng::Photos::save("tattoo-day" + std::to_string(dayNumber()) + "-" +
                                              std::to_string(static_cast<long long>(eng::Time::time() * 1000)) + ".png",
                                          saveDir);
    eng::Toast::show(photo.empty() ? "The photo could not be saved" : "Photo saved in " + eng::Photos::shown(eng::Photos::folder(saveDir)));
    show(flashImage.get(), true);
    if (eng::GameObject* flash = flashImage.get())
        if (auto* img = flash->get<eng::Image>()) {
            img->setAlpha(1);
            eng::Ref<eng::GameObject> ref(flash);
            eng::tween::fade(*img, 0, 0.35f).onComplete([ref] { show(ref.get(), false); });
        }
    if (auto* a = screenShotBtn.get()) a->setEnabled(false);
}

void GameplayScript::watchVideoForGetBtn() {
    auto* ads = AdsManager::Instance.get();
    if (!ads) return;
    GameManager::isColorShopRewarded = false;
    GameManager::isWatchVideoForGetPen = true;
    sendDesign("reward_get_pen_click_" + std::to_string(dayNumber()));
    ads->ShowRewardedVideo("getBtnReward");
}

void GameplayScript::rewardedCallBackFunForGetPen() {
    if (auto* pen = GameManager::penToOpenForColorBook.get()) eng::Prefs::setInt(pen->name(), 1);
    GameManager::penToOpenForColorBook = nullptr;
    GameManager::isWatchVideoForGetPen = false;
    eng::Prefs::setInt("getSelectedPenIndex", GameManager::penToOpenForColorBook_index);
    GameManager::penToOpenForColorBook_index = -1;
}

void GameplayScript::no_thanks_BtnFun() { sendDesign("first_no_thanks_click_" + std::to_string(dayNumber())); }

// ---- navigation and panels -------------------------------------------------------------------------

void GameplayScript::backBtnFun() {
    clickSound();
    loadThroughLoading(scenes::MixEmojie);
}
void GameplayScript::LoadEmojiMix() { backBtnFun(); }
void GameplayScript::LoadFindMatch() {
    clickSound();
    loadThroughLoading(scenes::MixEmojieFindMatch);
}

void GameplayScript::openSettingsPanel() {
    clickSound();
    if (auto* s = SettingsUI::instance.get()) s->SettingpanalOpen();
}

void GameplayScript::penShopBtnFun() {
    if (auto* g = penObjectGroup.get()) {
        g->gameObject().setActive(true);
        g->setBlocksRaycasts(true);
    }
    show(penScrollRect.get(), true);
}

void GameplayScript::shopBackBtnFun() {
    if (auto* g = penObjectGroup.get()) {
        g->setBlocksRaycasts(false);
        g->gameObject().setActive(false);
    }
}

void GameplayScript::LevelShopBtnFun() {
    eng::CanvasGroup* g = LevelObjectGroup.get();
    if (!g) return;
    g->gameObject().setActive(true);
    if (auto* c = LevelContent.get())
        if (auto* rt = c->rectTransform()) rt->setAnchoredPosition3D({0, 1700, 0});
    eng::Ref<GameplayScript> self(this);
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

void GameplayScript::LevelshopBackBtnFun() {
    eng::CanvasGroup* g = LevelObjectGroup.get();
    if (!g) return;
    g->setBlocksRaycasts(false);
    if (auto* c = LevelContent.get())
        if (auto* rt = c->rectTransform()) eng::tween::anchorMove3D(*rt, {0, 1700, 0}, 0.25f);
    eng::Ref<eng::CanvasGroup> ref(g);
    eng::tween::fade(*g, 0.0f, 0.25f).onComplete([ref] {
        if (auto* x = ref.get()) x->gameObject().setActive(false);
    });
}

void GameplayScript::backComplexLevelBtn() {
    if (auto* lvl = instantiatedLevel.get()) eng::destroy(*lvl);
    currentStepIndexPainting = 0;
    GameplayHooks::call(hooks.openPenGallery);
    if (auto* pen = paintingPen.get()) {
        pen->transform().setLocalPosition({-1062.04f, 167.13f, 0});
        pen->gameObject().setActive(false);
    }
    if (auto* pen = DrawingPen.get()) {
        if (auto* f = pen->get<eng::SplineFollower>()) {
            f->setPath(nullptr);
            f->resetProgress();
        }
        pen->transform().setLocalPosition({641.37f, 92.05f, 0});
        pen->setActive(false);
    }
    loadTheLevel(GameManager::currentLevel);
}

}  // namespace game
