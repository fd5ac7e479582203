// The painting stage: a colour panel per step, the pen moves onto the area, and Next
// replaces the blobs with the area's clean fill.
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/PaintedColours.h"
#include "game/gameplay/GraphicFade.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PaintLayer.h"
#include "game/gameplay/ShowHide.h"
#include "game/gameplay/draggableScript.h"

namespace game {
namespace {
constexpr float kPanelIn = 130, kPanelOut = -280;
}  // namespace

void GameplayScript::blinkHighlighter(eng::Graphic* g) {
    if (!g) return;
    eng::tween::kill(g->gameObject());
    g->gameObject().setActive(true);
    g->setAlpha(1);
    fadeGraphic(*g, 0.5f, 0.5f).setLoops(-1, eng::LoopType::Yoyo);
}

void GameplayScript::stopHighlighter(eng::Graphic* g, float fadeSeconds) {
    if (!g) return;
    eng::tween::kill(g->gameObject());
    fadeGraphic(*g, 0.0f, fadeSeconds);
}

void GameplayScript::slideColorsPanelIn(std::function<void()> then) {
    eng::GameObject* p = colorsPanel.get();
    if (!p) {
        if (then) then();
        return;
    }
    eng::tween::kill(*p);
    p->setActive(true);
    if (auto* rt = p->rectTransform())
        eng::tween::anchorMove(*rt, {rt->anchoredPosition().x, kPanelIn}, 0.5f).onComplete(std::move(then));
    else if (then) then();
}

void GameplayScript::hideColorsPanel() {
    eng::GameObject* p = colorsPanel.get();
    if (!p) return;
    eng::tween::kill(*p);
    eng::Ref<eng::GameObject> ref(p);
    if (auto* rt = p->rectTransform())
        eng::tween::anchorMove(*rt, {rt->anchoredPosition().x, kPanelOut}, 0.25f).onComplete([ref] {
            if (auto* o = ref.get()) o->setActive(false);
        });
}

void GameplayScript::disableColorHighlighter() {
    LevelsManager* m = manager();
    if (!m || currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    stopHighlighter(m->level().myPainting[currentStepIndexPainting].colorHighlighter.get(), 0.5f);
}

// ---- step start -------------------------------------------------------------------------------

void GameplayScript::startThePainting(int stepIndex) {
    if (!hasPaintingSteps()) {
        showLevelComnpleteForOnlySketch();
        return;
    }
    auto& steps = manager()->level().myPainting;
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return;
    auto& step = steps[stepIndex];
    show(step.parentObject.get(), true);
    assignColorToBtns();
    eng::Ref<GameplayScript> self(this);
    slideColorsPanelIn([self] {
        GameplayScript* g = self.get();
        if (!g) return;
        if (g->topLevelNum == 0)
            if (auto* t = g->firstTimeColorTuto.get()) {
                t->gameObject().setActive(true);
                eng::tween::fade(*t, 1.0f, 0.5f);
            }
        if (auto* u = g->undoBtn.get()) u->setInteractable(true);
        if (auto* t = g->selectTheColor.get()) t->setEnabled(true);
    });
    blinkHighlighter(step.colorHighlighter.get());
}

void GameplayScript::removeAllSelectionOutline() {
    for (auto& o : colorSelectionOutline) show(o.get(), false);
}

void GameplayScript::assignColorToBtns() {
    removeAllSelectionOutline();
    if (auto* r = rewardedColorBtn.get()) r->setSiblingIndex(GameManager::rewardedColorSiblingIndex);
    GameManager::rewardedColorSiblingIndex =
        GameManager::nextRewardedColorSiblingIndex(GameManager::rewardedColorSiblingIndex);
    LevelsManager* m = manager();
    if (!m || currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    auto& step = m->level().myPainting[currentStepIndexPainting];
    for (size_t i = 0; i < colorBtns.size(); ++i) {
        eng::Image* btn = colorBtns[i].get();
        if (!btn) continue;
        bool used = i < step.selctionColors.size();
        btn->gameObject().setActive(used);
        btn->setAlpha(1);
        if (!used || btn->gameObject().childCount() == 0) continue;
        if (auto* swatch = btn->gameObject().child(0).get<eng::Image>()) {
            swatch->setColor(step.selctionColors[i]);
            if (static_cast<int>(i) == kActualColorButton && !step.actualPNGColor.empty()) {
                swatch->setSprite(step.actualPNGColor);
                swatch->setColor(eng::Color::white());
                swatch->setNativeSize();
            }
        }
    }
    // The rewarded colour: free on the first day, and for good with ads removed.
    bool removeAds = eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) == 1;
    bool firstDay = topLevelNum == 0;
    isRewardedColorLocked = !removeAds && !firstDay && !isVideoWatchedForOneColor;
    if (kActualColorButton < static_cast<int>(colorBtns.size()))
        if (auto* b = colorBtns[kActualColorButton].get())
            GameplayHooks::call(hooks.colorLockChanged, b->gameObject(), isRewardedColorLocked,
                                isRewardedColorLocked, firstDay && !removeAds);
}

// ---- picking ----------------------------------------------------------------------------------

void GameplayScript::colorBtnFun(int index) {
    LevelsManager* m = manager();
    if (!m || currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    eng::Image* img = index >= 0 && index < static_cast<int>(colorBtns.size()) ? colorBtns[index].get() : nullptr;
    if (!img) {
        eng::Log::warning("colour button " + std::to_string(index) + " is not in the colour panel");
        return;
    }
    auto& step = m->level().myPainting[currentStepIndexPainting];
    isActualColorSelected = false;
    if (auto* t = firstTimeColorTuto.get(); t && t->gameObject().activeInHierarchy()) {
        eng::Ref<eng::CanvasGroup> ref(t);
        eng::tween::fade(*t, 0.0f, 0.5f).onComplete([ref] {
            if (auto* x = ref.get()) x->gameObject().setActive(false);
        });
    }
    show(step.actualPNG.get(), false);
    show(step.maskImage.get(), false);
    show(step.solidImage.get(), false);
    showRef(step.glitterParticles, false);
    showRef(step.areaForPainting, false);
    if (auto* pen = paintingPen.get()) {
        showRef(pen->nibParticles_actual, false);
        showRef(pen->nibParticles_simple, false);
    }
    isActualColorChoose = false;

    GameManager::colorShopIndex = index;
    eng::Color colour = index < static_cast<int>(step.selctionColors.size()) ? step.selctionColors[index] : img->color();
    img->setColor(colour.withAlpha(1));

    bool actual = index == kActualColorButton;
    if (actual && isRewardedColorLocked) {
        if (auto* ads = AdsManager::Instance.get()) {
            sendDesign("reward_color_click");
            GameManager::isColorShopRewarded = true;
            ads->ShowRewardedVideo("colorUnlocked");
        }
        return;
    }
    pickColor(index, colour, actual);
}

void GameplayScript::pickColor(int index, eng::Color colour, bool actual) {
    LevelsManager* m = manager();
    auto& lv = m->level();
    auto& step = lv.myPainting[currentStepIndexPainting];
    draggableScript* pen = paintingPen.get();

    playSound(stepDoneSound.get());
    if (auto* t = selectTheColor.get()) t->setEnabled(false);
    show(colorsTutoHand.get(), false);
    if (pen) pen->circlePositions_painting.clear();
    if (auto* l = lineForPainting.get()) l->clearPositions();
    disableColorHighlighter();

    removeAllSelectionOutline();
    if (index >= 0 && index < static_cast<int>(colorSelectionOutline.size()))
        show(colorSelectionOutline[index].get(), true);
    eng::Color use = colour;
    if (actual) {
        isActualColorChoose = true;
        show(step.maskImage.get(), false);
        if (pen) pen->gameObject().setActive(true);
        if (auto* gp = step.glitterParticles.get()) {
            gp->gameObject().setActive(true);
            gp->play();
        }
        if (step.actualPNG) {
            isActualColorSelected = true;
            show(step.actualPNG.get(), true);
            if (step.selctionColors.size() > 1) use = step.selctionColors[1];
        }
    } else {
        show(step.maskImage.get(), true);
    }
    selectedColor = use;
    if (auto* tip = markerColor.get()) {
        if (auto* s = dynamic_cast<eng::SpriteRenderer*>(tip)) s->setColor(use);
        else if (auto* g = dynamic_cast<eng::Graphic*>(tip)) g->setColor(use);
    }
    if (pen) {
        eng::ParticleSystem* nib = actual ? pen->nibParticles_actual.get() : pen->nibParticles_simple.get();
        if (nib) {
            nib->settings().startColorA = nib->settings().startColorB = use;
            nib->play();
        }
        eng::Ref<eng::ParticleSystem> nibRef(nib);
        invoke("showNib", 0.5f, [nibRef] {
            if (auto* n = nibRef.get()) n->gameObject().setActive(true);
        });
        pen->changeColorPrefab(use);
    }
    if (auto* l = lineForPainting.get()) l->setColor(use);
    show(colorsPanel.get(), true);

    // The colour of each part is remembered for the finished tattoo.
    if (auto* solid = step.solidImage.get()) PaintedColours::save(lv.levelName, solid->name(), use);
    if (index >= 0 && index < static_cast<int>(colorBtns.size()))
        if (auto* b = colorBtns[index].get()) b->setAlpha(1.0f / 255.0f);

    GameplayHooks::call(hooks.enableGunForColoring);
    // The selected colouring tool is this pen: it comes in whatever the colour.
    if (pen) pen->gameObject().setActive(true);
    prepareStepForPainting(currentStepIndexPainting, false);
}

void GameplayScript::prepareStepForPainting(int stepIndex, bool complicated) {
    LevelsManager* m = manager();
    draggableScript* pen = paintingPen.get();
    if (!m || !pen || stepIndex >= static_cast<int>(m->level().myPainting.size())) return;
    auto& step = m->level().myPainting[stepIndex];
    eng::Vec3 target = step.solidImage ? step.solidImage->transform().position() : pen->transform().position();
    eng::Ref<GameplayScript> self(this);
    eng::tween::move(pen->transform(), target, 0.5f).onComplete([self, stepIndex, complicated] {
        GameplayScript* g = self.get();
        LevelsManager* m = g ? g->manager() : nullptr;
        draggableScript* pen = g ? g->paintingPen.get() : nullptr;
        if (!m || !pen || stepIndex >= static_cast<int>(m->level().myPainting.size())) return;
        auto& step = m->level().myPainting[stepIndex];
        show(step.solidImage.get(), true);
        pen->dragAreaCollider = static_cast<eng::Collider*>(step.areaForPainting.get());
        showRef(step.areaForPainting, true);
        pen->circlePositions_painting.clear();
        if (auto* l = g->lineForPainting.get()) l->clearPositions();
        pen->circlePaintingClones = step.paintingClones;
        if (g->topLevelNum == 0) show(g->infinityLoop_tuto.get(), true);
        for (auto& c : step.paintingColliders)
            if (auto* cc = c.get()) cc->setEnabled(true);
        // The pen's trigger covers one blob on the skin, however far the level is zoomed.
        if (auto* t = pen->toolTrigger.get())
            if (auto* clones = step.paintingClones.get())
                if (auto* layer = clones->get<PaintLayer>())
                    t->setRadius(layer->blobRadius * clones->transform().lossyScale().x /
                                 std::max(0.001f, pen->transform().lossyScale().x));
        if (auto* b = pen->boxCollider.get()) b->setEnabled(true);
        pen->isStartPainting = true;
        if (!pen->paintingOnce) show(pen->paintingHand.get(), true);
        if (complicated) showRef(pen->nibParticles_actual, true);
    });
}

void GameplayScript::unlockedMyColor() {
    isVideoWatchedForOneColor = true;
    isRewardedColorLocked = false;
    GameManager::isColorShopRewarded = false;
    if (auto* pen = paintingPen.get()) pen->gameObject().setActive(true);
    if (kActualColorButton < static_cast<int>(colorBtns.size()))
        if (auto* b = colorBtns[kActualColorButton].get()) {
            GameplayHooks::call(hooks.colorLockChanged, b->gameObject(), false, false, false);
            colorBtnFun(kActualColorButton);
        }
}

// ---- Next of a step -----------------------------------------------------------------------------

void GameplayScript::nextBtn_paintingFun() {
    LevelsManager* m = manager();
    if (!m || currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    auto& lv = m->level();
    auto& step = lv.myPainting[currentStepIndexPainting];
    draggableScript* pen = paintingPen.get();

    if (auto* p = colorsPanel.get()) eng::tween::kill(*p);
    outTheButtons();
    if (pen) {
        pen->cancelThePaintingFun();
        showRef(pen->dragAreaCollider, false);
    }
    playSound(stepDoneSound.get());
    for (auto* tool : {paintingPen.get(), soapSpray.get(), foam_spunch.get()})
        if (tool)
            if (auto* s = tool->toolSound.get()) s->stop();
    for (auto& c : step.paintingColliders)
        if (auto* cc = c.get()) cc->setEnabled(false);
    if (pen) {
        showRef(pen->nibParticles_actual, false);
        showRef(pen->nibParticles_simple, false);
    }
    for (auto* tool : {paintingPen.get(), soapSpray.get(), foam_spunch.get()})
        if (tool) tool->isStartPainting = false;

    eng::Image* solidImg = step.solidImage ? step.solidImage->get<eng::Image>() : nullptr;
    if (solidImg) solidImg->setColor(selectedColor.withAlpha(solidImg->alpha()));
    if (isActualColorSelected && step.actualPNG) {
        isActualColorSelected = false;
        if (auto* fill = step.actualPNG_fill.get()) {
            auto* g = fill->get<eng::Graphic>();
            if (g) g->setAlpha(1);
            fill->setActive(true);
            if (g) fadeGraphic(*g, 1.0f, 0.25f);
        }
    } else {
        if (lv.isDisableSolidPNG) show(step.solidImage.get(), true);
        if (solidImg) fadeGraphic(*solidImg, 1.0f, 0.25f);
    }
    if (pen) {
        if (auto* b = pen->boxCollider.get()) b->setEnabled(false);
        pen->isDragging = false;
        GameplayHooks::call(hooks.removeSideToolRewardBtn);
        eng::Ref<eng::GameObject> penObj(&pen->gameObject());
        eng::tween::moveLocalX(pen->transform(), -1150, 0.5f).onComplete([penObj] {
            if (auto* o = penObj.get()) o->setActive(false);
        });
    }
    if (topLevelNum != 0)
        if (auto* ads = AdsManager::Instance.get(); ads && ads->ShowAd()) ads->ShowVideoAdOnTimer("in_game_ad");
    if (auto* n = nextBtn_painting.get()) {
        n->setActive(false);
        if (auto* b = n->get<eng::Button>()) b->setInteractable(true);
    }
    painting_SubFun();
}

void GameplayScript::callFun_afterDelay() { painting_SubFun(); }

void GameplayScript::painting_SubFun() {
    LevelsManager* m = manager();
    if (!m || currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    auto& lv = m->level();
    auto& step = lv.myPainting[currentStepIndexPainting];
    isActualColorChoose = false;
    if (auto* clones = step.paintingClones.get()) {
        size_t n = clones->childCount();
        for (size_t i = 0; i + 1 < n; ++i) eng::destroy(clones->child(i));
        if (n > 0) clones->child(n - 1).setActive(false);
        // The clean fill takes over from the paint itself.
        if (auto* layer = clones->get<PaintLayer>(); layer && layer->canvas) layer->canvas->clear();
    }
    if (auto* l = lineForPainting.get()) l->clearPositions();
    if (auto* pen = paintingPen.get()) pen->circlePositions_painting.clear();
    show(step.maskImage.get(), false);
    ++currentStepIndexPainting;

    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    if (currentStepIndexPainting < static_cast<int>(lv.myPainting.size())) {
        timerInterstitial();
        if (auto* pen = paintingPen.get()) pen->circlePaintingClones = lv.myPainting[currentStepIndexPainting].paintingClones;
        startThePainting(currentStepIndexPainting);
        return;
    }
    sendProgression("Complete", "Drawing" + std::to_string(dayNumber()));
    sendProgression("Complete", "Level" + std::to_string(dayNumber()));
    auto fixedAd = [&] {
        if (group == 4 && topLevelNum != 0)
            if (auto* ads = AdsManager::Instance.get()) ads->SHOW_FIXED_AD_0_0_8("in_game_ad");
    };
    if (!m->isSoapPartCleaning) {
        fixedAd();
        spunchProcessDone();
        return;
    }
    timerInterstitial();
    fixedAd();
    show(lv.soapParts.get(), true);
    GameplayHooks::call(hooks.enableSprayTool);
    if (auto* spray = soapSpray.get()) {
        spray->gameObject().setActive(true);
        eng::Ref<GameplayScript> self(this);
        eng::tween::moveLocalX(spray->transform(), 136, 0.5f).onComplete([self] {
            GameplayScript* g = self.get();
            if (!g) return;
            if (g->topLevelNum == 0) show(g->infinityLoop_tuto.get(), true);
            GameplayHooks::call(g->hooks.assignRewardToolForSpray);
            if (auto* s = g->soapSpray.get()) s->isStartPainting = true;
        });
    }
}

void GameplayScript::stepDoneSoundFun() { playSound(stepDoneSound.get()); }
void GameplayScript::showDoneBtnSoundFun() { playSound(showDoneBtnSound.get()); }

// ---- complicated levels -------------------------------------------------------------------------

void GameplayScript::startThePainting_forComplicatedLevel(int stepIndex, float delay) {
    if (!hasPaintingSteps()) {
        showLevelComnpleteForOnlySketch();
        return;
    }
    auto& steps = manager()->level().myPainting;
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return;
    auto& step = steps[stepIndex];
    show(step.parentObject.get(), true);
    show(step.actualPNG.get(), true);
    isActualColorChoose = true;
    isActualColorSelected = static_cast<bool>(step.actualPNG);
    selectedColor = step.nib_color;
    // This step has no colour panel: its colour is the level's own, and is remembered like a
    // picked one so the finished tattoo shows it.
    if (auto* solid = step.solidImage.get()) PaintedColours::save(manager()->level().levelName, solid->name(), step.nib_color);
    if (auto* tip = markerColor.get())
        if (auto* s = dynamic_cast<eng::SpriteRenderer*>(tip)) s->setColor(step.nib_color);
    if (auto* pen = paintingPen.get()) {
        if (auto* nib = pen->nibParticles_actual.get()) {
            nib->settings().startColorA = nib->settings().startColorB = step.nib_color;
            nib->play();
        }
        pen->changeColorPrefab(step.nib_color);
    }
    chooseColorForComplicatedLevel(delay);
}

void GameplayScript::chooseColorForComplicatedLevel(float delay) {
    eng::Ref<GameplayScript> self(this);
    invoke("complicatedZoom", delay, [self] {
        GameplayScript* g = self.get();
        LevelsManager* m = g ? g->manager() : nullptr;
        if (!m) return;
        auto& lv = m->level();
        int i = g->currentStepIndexPainting;
        if (i >= static_cast<int>(lv.myPainting.size())) return;
        auto& step = lv.myPainting[i];
        eng::GameObject* lo = lv.levelObject.get();
        if (!lo) return;
        eng::tween::moveLocal(lo->transform(), step.zoom_position, 1.0f);
        eng::tween::scale(lo->transform(), step.zoom_scale, 1.0f).onComplete([self, i] {
            GameplayScript* g = self.get();
            LevelsManager* m = g ? g->manager() : nullptr;
            if (!m || i >= static_cast<int>(m->level().myPainting.size())) return;
            auto& step = m->level().myPainting[i];
            if (auto* pen = g->paintingPen.get()) pen->gameObject().setActive(true);
            show(step.solidImage.get(), true);
            g->blinkHighlighter(step.colorHighlighter.get());
            g->prepareStepForPainting(i, true);
        });
    });
}

}  // namespace game
