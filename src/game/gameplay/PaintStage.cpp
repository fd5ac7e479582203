// The paint stage: a colour panel per step, the pen moves onto the area, and Next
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
#include "game/gameplay/PaintStage.h"
#include "game/gameplay/PaintedColours.h"
#include "game/gameplay/GraphicFade.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/PaintLayer.h"
#include "game/gameplay/ShowHide.h"
#include "game/gameplay/draggableScript.h"

namespace game {
namespace {
// Anchored y of the colour panel when it is shown and when it has slid away.
constexpr float kPanelIn = 130, kPanelOut = -280;
}  // namespace

// The old tween is killed first so that blinks don't pile up on one object. Alpha starts at 1, so
// the endless yoyo swings between 1 and 0.5 until stopHighlighter() ends it.
void PaintStage::blinkHighlighter(eng::Graphic* g) {
    if (!g) return;
    eng::tween::kill(g->gameObject());
    g->gameObject().setActive(true);
    g->setAlpha(1);
    fadeGraphic(*g, 0.5f, 0.5f).setLoops(-1, eng::LoopType::Yoyo);
}

// The endless blink must be killed before the fade, or both would drive the same alpha. The object
// stays active at alpha 0, and blinkHighlighter() restores it for its next use.
void PaintStage::stopHighlighter(eng::Graphic* g, float fadeSeconds) {
    if (!g) return;
    eng::tween::kill(g->gameObject());
    fadeGraphic(*g, 0.0f, fadeSeconds);
}

// The callback runs at once when there is no panel or no rect to move, so the work that
// startThePainting() hangs on the panel's arrival doesn't depend on the panel being there.
void PaintStage::slideColorsPanelIn(std::function<void()> then) {
    eng::GameObject* p = g_.colorsPanel.get();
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

void PaintStage::hideColorsPanel() {
    eng::GameObject* p = g_.colorsPanel.get();
    if (!p) return;
    eng::tween::kill(*p);
    // The slide outlives this call, so the callback holds a Ref and checks it again instead of
    // keeping the raw pointer. The panel is switched off only after it has moved out of view.
    eng::Ref<eng::GameObject> ref(p);
    if (auto* rt = p->rectTransform())
        eng::tween::anchorMove(*rt, {rt->anchoredPosition().x, kPanelOut}, 0.25f).onComplete([ref] {
            if (auto* o = ref.get()) o->setActive(false);
        });
}

void PaintStage::disableColorHighlighter() {
    LevelsManager* m = g_.manager();
    // The step index equals the number of steps once the last step is done, so this check also
    // covers a call made after the painting has ended.
    if (!m || g_.currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    stopHighlighter(m->level().myPainting[g_.currentStepIndexPainting].colorHighlighter.get(), 0.5f);
}

// ---- step start -------------------------------------------------------------------------------

LevelsManager::painting* PaintStage::showStepToStart(int stepIndex) {
    // A level with nothing to paint goes straight to its completion. Null tells both start methods
    // to stop, whether for that reason or for an index out of range.
    if (!g_.hasPaintingSteps()) {
        g_.showLevelComnpleteForOnlySketch();
        return nullptr;
    }
    auto& steps = g_.manager()->level().myPainting;
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return nullptr;
    auto& step = steps[stepIndex];
    show(step.parentObject.get(), true);
    return &step;
}

void PaintStage::startThePainting(int stepIndex) {
    LevelsManager::painting* found = showStepToStart(stepIndex);
    if (!found) return;
    auto& step = *found;
    // The buttons are filled before the panel slides in, so it arrives with this step's swatches
    // and not those of the step before.
    assignColorToBtns();
    eng::Ref<GameplayScript> self(&g_);
    slideColorsPanelIn([self] {
        GameplayScript* g = self.get();
        if (!g) return;
        if (g->topLevelNum == 0)
            if (auto* t = g->firstTimeColorTuto.get()) {
                t->gameObject().setActive(true);
                eng::tween::fade(*t, 1.0f, 0.5f);
            }
        // Undo and the prompt to choose a colour are turned on only once the panel is in place.
        if (auto* u = g->undoBtn.get()) u->setInteractable(true);
        if (auto* t = g->selectTheColor.get()) t->setEnabled(true);
    });
    blinkHighlighter(step.colorHighlighter.get());
}

void PaintStage::removeAllSelectionOutline() {
    for (auto& o : g_.colorSelectionOutline) show(o.get(), false);
}

// Prepares the shared colour buttons for the current step: unused ones are hidden, the others take
// their swatch colours from the step, and the lock on the rewarded colour is worked out afresh.
void PaintStage::assignColorToBtns() {
    removeAllSelectionOutline();
    if (auto* r = g_.rewardedColorBtn.get()) r->setSiblingIndex(GameManager::rewardedColorSiblingIndex);
    // The stored index is used for this step and then advanced, so the rewarded button can sit
    // elsewhere in the row next time. The value is static and carries over from one GameplayScript
    // to the next.
    GameManager::rewardedColorSiblingIndex =
        GameManager::nextRewardedColorSiblingIndex(GameManager::rewardedColorSiblingIndex);
    LevelsManager* m = g_.manager();
    if (!m || g_.currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    auto& step = m->level().myPainting[g_.currentStepIndexPainting];
    for (size_t i = 0; i < g_.colorBtns.size(); ++i) {
        eng::Image* btn = g_.colorBtns[i].get();
        if (!btn) continue;
        bool used = i < step.selctionColors.size();
        btn->gameObject().setActive(used);
        // pickColor() leaves the chosen button almost transparent, so each one has to be made
        // opaque again for the new step.
        btn->setAlpha(1);
        if (!used || btn->gameObject().childCount() == 0) continue;
        // The visible swatch is the button's first child. If the step has a picture for the
        // actual-colour button, that sprite replaces the flat colour, and its tint goes back to
        // white so the picture isn't coloured over.
        if (auto* swatch = btn->gameObject().child(0).get<eng::Image>()) {
            swatch->setColor(step.selctionColors[i]);
            if (static_cast<int>(i) == GameplayScript::kActualColorButton && !step.actualPNGColor.empty()) {
                swatch->setSprite(step.actualPNGColor);
                swatch->setColor(eng::Color::white());
                swatch->setNativeSize();
            }
        }
    }
    // The rewarded colour: free on the first day, and for good with ads removed.
    bool removeAds = eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) == 1;
    bool firstDay = g_.topLevelNum == 0;
    // Any one of three things opens the colour: ads removed, the first level, or a video already
    // watched. On level 0 it is open even with no purchase and no video.
    g_.isRewardedColorLocked = !removeAds && !firstDay && !g_.isVideoWatchedForOneColor;
    if (GameplayScript::kActualColorButton < static_cast<int>(g_.colorBtns.size()))
        if (auto* b = g_.colorBtns[GameplayScript::kActualColorButton].get())
            GameplayHooks::call(g_.hooks.colorLockChanged, b->gameObject(), g_.isRewardedColorLocked,
                                g_.isRewardedColorLocked, firstDay && !removeAds);
}

// ---- picking ----------------------------------------------------------------------------------

void PaintStage::colorBtnFun(int index) {
    // Handles a tap on a swatch in two stages. It first clears what an earlier pick in this step
    // showed, then either asks for the rewarded video or passes the colour to pickColor(). The
    // checks on manager, step and button here are the ones pickColor() relies on.
    LevelsManager* m = g_.manager();
    if (!m || g_.currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    eng::Image* img = index >= 0 && index < static_cast<int>(g_.colorBtns.size()) ? g_.colorBtns[index].get() : nullptr;
    if (!img) {
        eng::Log::warning("colour button " + std::to_string(index) + " is not in the colour panel");
        return;
    }
    auto& step = m->level().myPainting[g_.currentStepIndexPainting];
    g_.isActualColorSelected = false;
    if (auto* t = g_.firstTimeColorTuto.get(); t && t->gameObject().activeInHierarchy()) {
        eng::Ref<eng::CanvasGroup> ref(t);
        // The hint is faded out and then switched off; once inactive it fails the check above, so
        // a later tap doesn't start the fade again.
        eng::tween::fade(*t, 0.0f, 0.5f).onComplete([ref] {
            if (auto* x = ref.get()) x->gameObject().setActive(false);
        });
    }
    // The player may change colour within a step, so the art, particles and paint area of the last
    // pick go off first. pickColor() and prepareStepForPainting() turn on what the new one needs.
    show(step.actualPNG.get(), false);
    show(step.maskImage.get(), false);
    show(step.solidImage.get(), false);
    showRef(step.glitterParticles, false);
    showRef(step.areaForPainting, false);
    if (auto* pen = g_.paintingPen.get()) {
        showRef(pen->nibParticles_actual, false);
        showRef(pen->nibParticles_simple, false);
    }
    g_.isActualColorChoose = false;

    GameManager::colorShopIndex = index;
    // A button beyond the step's colour list falls back on the colour its own image has now.
    eng::Color colour = index < static_cast<int>(step.selctionColors.size()) ? step.selctionColors[index] : img->color();
    img->setColor(colour.withAlpha(1));

    bool actual = index == GameplayScript::kActualColorButton;
    // A locked tap ends here with no colour picked. unlockedMyColor() clears the lock and calls
    // this method again for the same button, and that second pass reaches pickColor().
    if (actual && g_.isRewardedColorLocked) {
        if (auto* ads = AdsManager::Instance.get()) {
            g_.sendDesign("reward_color_click");
            GameManager::isColorShopRewarded = true;
            ads->ShowRewardedVideo("colorUnlocked");
        }
        return;
    }
    pickColor(index, colour, actual);
}

// Applies a colour to everything that shows it: marker tip, nib particles, blobs, line and saved
// part colour. It then sends the pen to the area. It doesn't check the manager or the step index
// itself, so call it only after checks like those in colorBtnFun().
void PaintStage::pickColor(int index, eng::Color colour, bool actual) {
    LevelsManager* m = g_.manager();
    auto& lv = m->level();
    auto& step = lv.myPainting[g_.currentStepIndexPainting];
    draggableScript* pen = g_.paintingPen.get();

    g_.playSound(g_.stepDoneSound.get());
    if (auto* t = g_.selectTheColor.get()) t->setEnabled(false);
    show(g_.colorsTutoHand.get(), false);
    // Points left from an earlier stroke are dropped from both pen and line, so the new colour
    // doesn't continue the old path.
    if (pen) pen->circlePositions_painting.clear();
    if (auto* l = g_.lineForPainting.get()) l->clearPositions();
    disableColorHighlighter();

    removeAllSelectionOutline();
    if (index >= 0 && index < static_cast<int>(g_.colorSelectionOutline.size()))
        show(g_.colorSelectionOutline[index].get(), true);
    eng::Color use = colour;
    if (actual) {
        g_.isActualColorChoose = true;
        // The actual colour works without the mask image, while a flat colour shows it in the
        // other branch.
        show(step.maskImage.get(), false);
        if (pen) pen->gameObject().setActive(true);
        if (auto* gp = step.glitterParticles.get()) {
            gp->gameObject().setActive(true);
            gp->play();
        }
        if (step.actualPNG) {
            // This flag makes nextBtn_paintingFun() finish with the artwork's fill instead of the
            // tinted solid image. The marker and pen take the step's second colour if there is
            // one, otherwise the swatch's own.
            g_.isActualColorSelected = true;
            show(step.actualPNG.get(), true);
            if (step.selctionColors.size() > 1) use = step.selctionColors[1];
        }
    } else {
        show(step.maskImage.get(), true);
    }
    g_.selectedColor = use;
    if (auto* tip = g_.markerColor.get()) {
        // The tip may be a world sprite or a UI graphic, which set their colour through different
        // classes, so both are tried.
        if (auto* s = dynamic_cast<eng::SpriteRenderer*>(tip)) s->setColor(use);
        else if (auto* g = dynamic_cast<eng::Graphic*>(tip)) g->setColor(use);
    }
    if (pen) {
        eng::ParticleSystem* nib = actual ? pen->nibParticles_actual.get() : pen->nibParticles_simple.get();
        if (nib) {
            // Both ends of the start colour range are set alike, so particles don't vary between
            // two colours.
            nib->settings().startColorA = nib->settings().startColorB = use;
            nib->play();
        }
        eng::Ref<eng::ParticleSystem> nibRef(nib);
        // The nib's object is switched on half a second later, as long as the pen's flight to the
        // area. The Ref covers the case where it is destroyed meanwhile.
        g_.invoke("showNib", 0.5f, [nibRef] {
            if (auto* n = nibRef.get()) n->gameObject().setActive(true);
        });
        pen->changeColorPrefab(use);
    }
    if (auto* l = g_.lineForPainting.get()) l->setColor(use);
    show(g_.colorsPanel.get(), true);

    // The colour of each part is remembered for the finished tattoo.
    if (auto* solid = step.solidImage.get()) PaintedColours::save(lv.levelName, solid->name(), use);
    if (index >= 0 && index < static_cast<int>(g_.colorBtns.size()))
        if (auto* b = g_.colorBtns[index].get()) b->setAlpha(1.0f / 255.0f);

    GameplayHooks::call(g_.hooks.enableGunForColoring);
    // The selected colouring tool is this pen: it comes in whatever the colour.
    if (pen) pen->gameObject().setActive(true);
    prepareStepForPainting(g_.currentStepIndexPainting, false);
}

// Flies the pen to the area and turns painting on only when it lands. Until then isStartPainting,
// the colliders and the drag area are left as they were.
void PaintStage::prepareStepForPainting(int stepIndex, bool complicated) {
    LevelsManager* m = g_.manager();
    draggableScript* pen = g_.paintingPen.get();
    if (!m || !pen || stepIndex >= static_cast<int>(m->level().myPainting.size())) return;
    auto& step = m->level().myPainting[stepIndex];
    // With no solid image the pen's own position is the target, so the tween still runs its half
    // second and the setup in its callback still happens.
    eng::Vec3 target = step.solidImage ? step.solidImage->transform().position() : pen->transform().position();
    eng::Ref<GameplayScript> self(&g_);
    // Only the index is captured. Manager, pen and step are looked up again on landing, because a
    // reference into the level's step list could be stale after half a second.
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
        // New blobs go under this step's parent, whose PaintLayer also sizes the trigger below.
        // With blob radius 12, a parent scale of 2 and a pen scale of 0.5, the radius is 48 in the
        // pen's own units.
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
        // Set after the drag area, blob parent and colliders are in place, so a stroke can't begin
        // with those of the step before.
        pen->isStartPainting = true;
        if (!pen->paintingOnce) show(pen->paintingHand.get(), true);
        if (complicated) showRef(pen->nibParticles_actual, true);
    });
}

// Opens the rewarded colour and repeats the pick. The watched flag makes it last, since
// assignColorToBtns() works out the lock again at each step and would otherwise close it.
void PaintStage::unlockedMyColor() {
    g_.isVideoWatchedForOneColor = true;
    g_.isRewardedColorLocked = false;
    GameManager::isColorShopRewarded = false;
    if (auto* pen = g_.paintingPen.get()) pen->gameObject().setActive(true);
    if (GameplayScript::kActualColorButton < static_cast<int>(g_.colorBtns.size()))
        if (auto* b = g_.colorBtns[GameplayScript::kActualColorButton].get()) {
            GameplayHooks::call(g_.hooks.colorLockChanged, b->gameObject(), false, false, false);
            colorBtnFun(GameplayScript::kActualColorButton);
        }
}

// ---- Next of a step -----------------------------------------------------------------------------

void PaintStage::nextBtn_paintingFun() {
    // Ends the current step: stops the tools, shows the clean result, sends the pen away, and lets
    // painting_SubFun() move on. All the work on this step must come before that last call, which
    // advances the step index.
    LevelsManager* m = g_.manager();
    if (!m || g_.currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    auto& lv = m->level();
    auto& step = lv.myPainting[g_.currentStepIndexPainting];
    draggableScript* pen = g_.paintingPen.get();

    // A slide still running is stopped here, because the next step may start its own slide on the
    // same panel within this very call.
    if (auto* p = g_.colorsPanel.get()) eng::tween::kill(*p);
    g_.outTheButtons();
    if (pen) {
        pen->cancelThePaintingFun();
        // The drag area is the collider that prepareStepForPainting() gave the pen, so this
        // switches off the finished step's area.
        showRef(pen->dragAreaCollider, false);
    }
    g_.playSound(g_.stepDoneSound.get());
    for (auto* tool : {g_.paintingPen.get(), g_.soapSpray.get(), g_.foam_spunch.get()})
        if (tool)
            if (auto* s = tool->toolSound.get()) s->stop();
    for (auto& c : step.paintingColliders)
        if (auto* cc = c.get()) cc->setEnabled(false);
    if (pen) {
        showRef(pen->nibParticles_actual, false);
        showRef(pen->nibParticles_simple, false);
    }
    for (auto* tool : {g_.paintingPen.get(), g_.soapSpray.get(), g_.foam_spunch.get()})
        if (tool) tool->isStartPainting = false;

    eng::Image* solidImg = step.solidImage ? step.solidImage->get<eng::Image>() : nullptr;
    // The tint is applied with the present alpha kept, so the fade below carries on from what is
    // on screen instead of jumping.
    if (solidImg) solidImg->setColor(g_.selectedColor.withAlpha(solidImg->alpha()));
    // The step ends in one of two ways: its artwork fill if the actual colour was chosen and the
    // step has artwork, otherwise the solid image in the picked colour. The flag is cleared so it
    // doesn't carry into the next step.
    if (g_.isActualColorSelected && step.actualPNG) {
        g_.isActualColorSelected = false;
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
        GameplayHooks::call(g_.hooks.removeSideToolRewardBtn);
        eng::Ref<eng::GameObject> penObj(&pen->gameObject());
        // The pen is switched off only after it has slid out. It is held by a Ref, as the slide
        // goes on after this method returns.
        eng::tween::moveLocalX(pen->transform(), -1150, 0.5f).onComplete([penObj] {
            if (auto* o = penObj.get()) o->setActive(false);
        });
    }
    // The first level shows no ad here; elsewhere ShowAd() decides.
    if (g_.topLevelNum != 0)
        if (auto* ads = AdsManager::Instance.get(); ads && ads->ShowAd()) ads->ShowVideoAdOnTimer("in_game_ad");
    if (auto* n = g_.nextBtn_painting.get()) {
        n->setActive(false);
        if (auto* b = n->get<eng::Button>()) b->setInteractable(true);
    }
    painting_SubFun();
}

void PaintStage::callFun_afterDelay() { painting_SubFun(); }

// Clears the finished step's paint, advances the index, and chooses what follows: another painting
// step, the soap cleaning, or the end of the level.
void PaintStage::painting_SubFun() {
    LevelsManager* m = g_.manager();
    if (!m || g_.currentStepIndexPainting >= static_cast<int>(m->level().myPainting.size())) return;
    auto& lv = m->level();
    auto& step = lv.myPainting[g_.currentStepIndexPainting];
    g_.isActualColorChoose = false;
    if (auto* clones = step.paintingClones.get()) {
        // All blobs but the last are destroyed, and the last is only hidden. With no children n is
        // 0, and writing the test as i + 1 < n avoids the unsigned wrap that n - 1 would give.
        size_t n = clones->childCount();
        for (size_t i = 0; i + 1 < n; ++i) eng::destroy(clones->child(i));
        if (n > 0) clones->child(n - 1).setActive(false);
        // The clean fill takes over from the paint itself.
        if (auto* layer = clones->get<PaintLayer>(); layer && layer->canvas) layer->canvas->clear();
    }
    if (auto* l = g_.lineForPainting.get()) l->clearPositions();
    if (auto* pen = g_.paintingPen.get()) pen->circlePositions_painting.clear();
    show(step.maskImage.get(), false);
    // From here on `step` still refers to the finished step, while code that reads the index gets
    // the next one. After the last of three steps the index is 3, and the range checks in the
    // other methods then turn their calls away.
    ++g_.currentStepIndexPainting;

    int group = eng::Prefs::getInt(keys::adsABTestTimer);
    if (g_.currentStepIndexPainting < static_cast<int>(lv.myPainting.size())) {
        g_.timerInterstitial();
        // The pen gets the next step's blob parent at once; prepareStepForPainting() sets it again
        // when the pen lands.
        if (auto* pen = g_.paintingPen.get()) pen->circlePaintingClones = lv.myPainting[g_.currentStepIndexPainting].paintingClones;
        startThePainting(g_.currentStepIndexPainting);
        return;
    }
    g_.sendProgression("Complete", "Drawing" + std::to_string(g_.dayNumber()));
    g_.sendProgression("Complete", "Level" + std::to_string(g_.dayNumber()));
    // Shared by both endings below, so each shows this ad at its own point in the order. It needs
    // test group 4 and any level but the first.
    auto fixedAd = [&] {
        if (group == 4 && g_.topLevelNum != 0)
            if (auto* ads = AdsManager::Instance.get()) ads->SHOW_FIXED_AD_0_0_8("in_game_ad");
    };
    // Without a cleaning part the level skips the spray and goes straight to what follows the
    // sponge.
    if (!m->isSoapPartCleaning) {
        fixedAd();
        g_.spunchProcessDone();
        return;
    }
    g_.timerInterstitial();
    fixedAd();
    show(lv.soapParts.get(), true);
    GameplayHooks::call(g_.hooks.enableSprayTool);
    if (auto* spray = g_.soapSpray.get()) {
        spray->gameObject().setActive(true);
        eng::Ref<GameplayScript> self(&g_);
        // The spray accepts input only after it has slid in, just as the pen does, so an early
        // touch can't start the cleaning.
        eng::tween::moveLocalX(spray->transform(), 136, 0.5f).onComplete([self] {
            GameplayScript* g = self.get();
            if (!g) return;
            if (g->topLevelNum == 0) show(g->infinityLoop_tuto.get(), true);
            GameplayHooks::call(g->hooks.assignRewardToolForSpray);
            if (auto* s = g->soapSpray.get()) s->isStartPainting = true;
        });
    }
}

void PaintStage::stepDoneSoundFun() { g_.playSound(g_.stepDoneSound.get()); }
void PaintStage::showDoneBtnSoundFun() { g_.playSound(g_.showDoneBtnSound.get()); }

// ---- complicated levels -------------------------------------------------------------------------

void PaintStage::startThePainting_forComplicatedLevel(int stepIndex, float delay) {
    // The counterpart of startThePainting() for steps without a colour choice. It sets the flags
    // and colours that pickColor() would set, then waits, zooms in on the part and sends the pen.
    LevelsManager::painting* found = showStepToStart(stepIndex);
    if (!found) return;
    auto& step = *found;
    show(step.actualPNG.get(), true);
    g_.isActualColorChoose = true;
    // True only if the step has artwork, so that Next shows the artwork's fill; otherwise it falls
    // back on the solid image tinted with nib_color.
    g_.isActualColorSelected = static_cast<bool>(step.actualPNG);
    g_.selectedColor = step.nib_color;
    // This step has no colour panel: its colour is the level's own, and is remembered like a
    // picked one so the finished tattoo shows it.
    if (auto* solid = step.solidImage.get()) PaintedColours::save(g_.manager()->level().levelName, solid->name(), step.nib_color);
    if (auto* tip = g_.markerColor.get())
        if (auto* s = dynamic_cast<eng::SpriteRenderer*>(tip)) s->setColor(step.nib_color);
    if (auto* pen = g_.paintingPen.get()) {
        if (auto* nib = pen->nibParticles_actual.get()) {
            nib->settings().startColorA = nib->settings().startColorB = step.nib_color;
            nib->play();
        }
        pen->changeColorPrefab(step.nib_color);
    }
    chooseColorForComplicatedLevel(delay);
}

void PaintStage::chooseColorForComplicatedLevel(float delay) {
    eng::Ref<GameplayScript> self(&g_);
    g_.invoke("complicatedZoom", delay, [self] {
        GameplayScript* g = self.get();
        LevelsManager* m = g ? g->manager() : nullptr;
        if (!m) return;
        auto& lv = m->level();
        // The index is read when the delay ends, not when it was started. The copy in i then keeps
        // the zoom and its callback on one step.
        int i = g->currentStepIndexPainting;
        if (i >= static_cast<int>(lv.myPainting.size())) return;
        auto& step = lv.myPainting[i];
        eng::GameObject* lo = lv.levelObject.get();
        if (!lo) return;
        eng::tween::moveLocal(lo->transform(), step.zoom_position, 1.0f);
        // Move and scale both take a second, so one callback serves for both. The pen must wait
        // for it: its target is the solid image's world position, which shifts while the level is
        // still zooming.
        eng::tween::scale(lo->transform(), step.zoom_scale, 1.0f).onComplete([self, i] {
            GameplayScript* g = self.get();
            LevelsManager* m = g ? g->manager() : nullptr;
            if (!m || i >= static_cast<int>(m->level().myPainting.size())) return;
            auto& step = m->level().myPainting[i];
            // The pen may have been switched off at the end of the last step, so it is shown
            // before its flight starts.
            if (auto* pen = g->paintingPen.get()) pen->gameObject().setActive(true);
            show(step.solidImage.get(), true);
            g->paintStage().blinkHighlighter(step.colorHighlighter.get());
            // Passing true also turns on the nib's actual-colour particles when the pen lands.
            g->paintStage().prepareStepForPainting(i, true);
        });
    });
}

}  // namespace game
