/*
 * Opens and closes the decor store and applies the wall, floor and table styles. Opening runs from
 * storeBtnFun through a full-screen fade to showStorePanel, and closing runs back through
 * closeStorePanelBG_Fun; open_ stays true for that whole trip, so a second opening is refused. The
 * three style functions serve both the player's choice and the restoring at start: while
 * isStoreInfoStart is false they apply a style at once, afterwards they animate it. Each stores
 * its index, takes input away from the panel and gives it back on its way out or when its effect
 * ends.
 */
#include "game/shop/decorStoreController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefKeys.h"
#include "game/settings/SoundManager.h"
#include "game/shop/storeTupleData.h"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->setActive(on);
}
// The tween is killed before the fill is emptied; a fill still running would otherwise go on
// raising the amount of a mark that has just been cleared.
void hideMarks(const std::vector<eng::Ref<eng::Image>>& marks) {
    for (auto& m : marks)
        if (auto* img = m.get()) {
            eng::tween::kill(img->gameObject());
            img->setFillAmount(0);
            img->gameObject().setActive(false);
        }
}
void setAnchoredY(eng::GameObject& obj, float y) {
    if (auto* rt = obj.rectTransform()) rt->setAnchoredPosition({rt->anchoredPosition().x, y});
}
// The x of the target is read when the move starts, so just the height changes. The tween is
// returned so that callers can add an ease, loops or a completion step.
eng::Tween& moveY(eng::GameObject& obj, float y, float seconds) {
    eng::RectTransform& rt = obj.rect();
    return eng::tween::anchorMove(rt, {rt.anchoredPosition().x, y}, seconds);
}

}  // namespace

void decorStoreController::awake() { instance = this; }

// getStoreInfo leaves the flag true, so if it has already run by now the styles are not applied a
// second time.
void decorStoreController::start() {
    // The saved styles are on the walls before the first frame is seen.
    if (!isStoreInfoStart) getStoreInfo();
}

eng::CanvasGroup* decorStoreController::panelGroup() const {
    auto* p = storeSelectionPanel.get();
    return p ? p->get<eng::CanvasGroup>() : nullptr;
}

void decorStoreController::setPanelInput(bool on) {
    if (auto* g = panelGroup()) g->setInteractable(on);
}

// The stored value is inverted: 0 means sound effects are on, any other value mutes them.
bool decorStoreController::sfxOn() const { return eng::Prefs::getInt(keys::soundSfx) == 0; }

void decorStoreController::playFilling() {
    if (!sfxOn()) return;
    if (auto* s = fillingSOund.get()) s->play();
}

// Guards against a stored index that no longer fits the list: 7 with 5 styles gives a log line and
// 0. An empty list gives 0 as well, so callers still test the pointer they fetch with it. They
// store the corrected index, which replaces the bad one.
int decorStoreController::clampStyle(int i, size_t count, const char* what) const {
    if (i >= 0 && i < static_cast<int>(count)) return i;
    eng::logf(eng::LogLevel::Warning, "decor: ", what, " style ", i, " is past the ", count, " styles; using 0");
    return 0;
}

// ---- opening and closing ---------------------------------------------------------------

void decorStoreController::storeBtnFun() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    if (open_) return;
    const int day = hub.day();
    // With the stored value at 2 on days 1 to 3 the store stays shut: the hub shows its speech
    // text and open_ is left false.
    if (eng::Prefs::getInt(keys::ForceWorking) == 2 && day >= 1 && day <= 3) {
        HubHooks::call(hub.showStoreSpeechText);
        return;
    }
    // Set before the fade starts, so a second press during the animation returns early.
    open_ = true;
    HubHooks::call(hub.hideMainMenuButtons);
    eng::Image* fade = fadeScreen.get();
    if (!fade) {
        HubHooks::call(hub.showStudioCast, false);
        HubHooks::call(hub.showFlagsButton, false);
        invoke("showStorePanel", 0.5f, [this] { showStorePanel(); });
        return;
    }
    eng::Ref<eng::Image> f(fade);
    // After a closing, open_ is already false while the cover still fades out for a second. A
    // press in that second must stop that fade, or its completion would switch the image off
    // during this one.
    eng::tween::kill(fade->gameObject());
    fade->setAlpha(0);
    fade->gameObject().setActive(true);
    // The image covers the screen after 1 s, and the cast and flags button are hidden behind it.
    // The panel starts moving at about 1.5 s while the cover clears until about 2 s.
    eng::tween::fade(*fade, 1, 1.0f).onComplete([this, f] {
        HubHooks::call(hub.showStudioCast, false);
        HubHooks::call(hub.showFlagsButton, false);
        invoke("showStorePanel", 0.5f, [this] { showStorePanel(); });
        if (auto* img = f.get())
            eng::tween::fade(*img, 0, 1.0f).onComplete([f] {
                if (auto* i = f.get()) i->gameObject().setActive(false);
            });
    });
}

void decorStoreController::showStorePanel() {
    eng::GameObject* panel = storeSelectionPanel.get();
    if (!panel) return;
    panel->setActive(true);
    setPanelInput(true);
    show(storeCloseBtn, false);
    eng::Ref<eng::GameObject> close = storeCloseBtn;
    // The close button appears when the slide has ended, so a closing cannot be started with it
    // while the panel is still on its way.
    moveY(*panel, panelOpenY, 0.3f).onComplete([close] {
        if (auto* c = close.get()) c->setActive(true);
    });
    for (auto& r : rows)
        if (auto* row = r.get()) row->refresh();
}

void decorStoreController::closeStorePanelBG_Fun() {
    if (!open_) return;
    // The button goes first, because open_ stays true until comeBack and would let a second press
    // through.
    show(storeCloseBtn, false);
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    if (auto* ads = AdsManager::Instance.get())
        if (ads->ShowAd()) ads->ShowInterstitial_ADMOB_TIMER("shop_btn");
    setPanelInput(false);
    if (auto* t = tableObject.get()) moveY(*t, tableGroupHiddenY, 0.3f);
    eng::GameObject* panel = storeSelectionPanel.get();
    // Steps after the panel has slid away: hide it, cover the screen, bring the hub back behind
    // the cover, then clear the cover. Without a fade image the hub comes back directly.
    auto afterSlide = [this] {
        show(storeSelectionPanel, false);
        auto comeBack = [this] {
            HubHooks::call(hub.showStudioCast, true);
            HubHooks::call(hub.showFlagsButton, true);
            HubHooks::call(hub.showButtonsForMainMenu);
            // Reset here and not at the press, so the store cannot be reopened until the hub's
            // cast and buttons are back.
            open_ = false;
        };
        eng::Image* fade = fadeScreen.get();
        if (!fade) {
            comeBack();
            return;
        }
        eng::Ref<eng::Image> f(fade);
        eng::tween::kill(fade->gameObject());
        fade->setAlpha(0);
        fade->gameObject().setActive(true);
        eng::tween::fade(*fade, 1, 1.0f).onComplete([f, comeBack] {
            comeBack();
            if (auto* img = f.get())
                eng::tween::fade(*img, 0, 1.0f).onComplete([f] {
                    if (auto* i = f.get()) i->gameObject().setActive(false);
                });
        });
    };
    if (!panel) {
        afterSlide();
        return;
    }
    moveY(*panel, panelClosedY, 0.3f).onComplete(afterSlide);
}

// ---- option lists ----------------------------------------------------------------------

void decorStoreController::slideList(eng::GameObject* list) {
    // The option panel and a style list trade places. The tick button, which is the way back,
    // shows once the list has arrived.
    if (auto* o = optionsPanel.get()) moveY(*o, optionsHiddenY, 0.3f);
    if (!list) return;
    eng::Ref<eng::GameObject> tick = tickBtn_scroller;
    moveY(*list, listShownY, 0.3f).onComplete([tick] {
        if (auto* t = tick.get()) t->setActive(true);
    });
}

void decorStoreController::wallSelectionFun() { slideList(wallPanel.get()); }
void decorStoreController::floorSelectionFun() { slideList(floorPanel.get()); }
void decorStoreController::tableSelectionFun() {
    slideList(tablePanel.get());
    // The table group is raised along with its list and stays up when the list is ticked away;
    // closing the store lowers it.
    if (auto* t = tableObject.get()) moveY(*t, tableGroupShownY, 0.5f).setEase(eng::Ease::OutBack);
}

void decorStoreController::scrollerTickBtnFun() {
    show(tickBtn_scroller, false);
    // Which list is open is not recorded, so all three are sent to the hidden height.
    for (auto* list : {wallPanel.get(), floorPanel.get(), tablePanel.get()})
        if (list) moveY(*list, listHiddenY, 0.3f);
    if (auto* o = optionsPanel.get()) moveY(*o, optionsShownY, 0.3f);
}

// ---- applying styles -------------------------------------------------------------------

void decorStoreController::disableAllWallsSelected() { hideMarks(walls_selected); }
void decorStoreController::disableAllFloorsSelected() { hideMarks(floors_selected); }
void decorStoreController::disableAllTablesSelected() { hideMarks(tables_selected); }

void decorStoreController::disableAllTables() {
    for (auto& t : tables)
        if (auto* o = t.get()) o->setActive(false);
}

// The applied mark of style i (none for the basic style 0): shown and filled, over 0.5 s
// with the filling sound when the player chose it.
void decorStoreController::showAppliedMark(std::vector<eng::Ref<eng::Image>>& marks, int i, bool animate) {
    // Expects the marks to have been cleared by the matching disableAll function, so that the
    // animated fill starts from 0.
    if (i <= 0) return;
    eng::Image* mark = at(marks, i);
    if (!mark) return;
    mark->gameObject().setActive(true);
    if (animate) {
        eng::tween::fillAmount(*mark, 1, 0.5f);
        playFilling();
    } else {
        mark->setFillAmount(1);
    }
}

// A style layer goes on top of the others, empty, ready to fill.
void decorStoreController::raiseLayer(eng::Image* layer) {
    if (!layer) return;
    // A fade or fill left over from an earlier change would fight with the new one, so it is
    // stopped before the layer is reset.
    eng::tween::kill(layer->gameObject());
    layer->gameObject().setAsLastSibling();
    layer->setFillAmount(0);
    layer->gameObject().setActive(true);
}

// The change effect: the particles move to `effectY` and play with the filling sound while
// the layer fills over `fillSeconds`; then `after` runs, the particles go back to `restY`
// and stop, and the panel takes input again.
void decorStoreController::fillWithEffect(eng::Image* layer, float fillSeconds, eng::ParticleSystem* particles,
                                          float effectY, float restY, std::function<void()> after) {
    if (particles) {
        moveY(particles->gameObject(), effectY, 0.5f);
        particles->play();
    }
    playFilling();
    eng::Ref<eng::ParticleSystem> p(particles);
    // Shared by both endings below. A missing layer has no tween to wait for, so it runs at once;
    // otherwise the panel would stay without input.
    auto done = [this, p, restY, after = std::move(after)] {
        if (after) after();
        if (auto* ps = p.get())
            moveY(ps->gameObject(), restY, 0.1f).onComplete([p] {
                if (auto* s = p.get()) s->stop();
            });
        setPanelInput(true);
    };
    if (layer) eng::tween::fillAmount(*layer, 1, fillSeconds).setEase(eng::Ease::Linear).onComplete(done);
    else done();
}

void decorStoreController::wallBtnsFun(int wall_index) {
    const int i = clampStyle(wall_index, walls.size(), "wall");
    const bool animate = isStoreInfoStart;
    eng::Prefs::setInt(keys::selectedWall, i);
    disableAllWallsSelected();
    showAppliedMark(walls_selected, i, animate);
    // Input stays off until the effect ends. A second wall chosen in between would be hidden by
    // the first one's `others` step.
    setPanelInput(false);
    eng::Image* layer = at(walls, i);
    // A wall style beyond the end of the colour list gets a dark grey background.
    const eng::Color camColour = i < static_cast<int>(colorsAccoringToWall.size())
                                     ? colorsAccoringToWall[static_cast<size_t>(i)]
                                     : eng::Color{0.12f, 0.12f, 0.14f, 1};
    // Run after the new wall is full, so the old one stays visible beneath the sweep instead of
    // leaving a gap.
    auto others = [this, i] {
        for (int k = 0; k < static_cast<int>(walls.size()); ++k)
            if (k != i)
                if (auto* w = at(walls, k)) {
                    w->setFillAmount(0);
                    w->gameObject().setActive(false);
                }
    };
    raiseLayer(layer);
    // Restoring a saved wall: colour, fill and hiding happen in this call, with no tween,
    // particles or sound.
    if (!animate) {
        if (auto* cam = cameraColor.get()) cam->setBackgroundColor(camColour);
        if (layer) layer->setFillAmount(1);
        others();
        setPanelInput(true);
        return;
    }
    if (auto* cam = cameraColor.get()) {
        eng::Ref<eng::Camera> c(cam);
        eng::tween::to(
            *cam, [c] { return c ? c->backgroundColor() : eng::Color{}; },
            [c](eng::Color v) {
                if (auto* k = c.get()) k->setBackgroundColor(v);
            },
            camColour, 0.5f);
    }
    fillWithEffect(layer, 0.5f, wallChangingParticles.get(), wallParticlesY, wallParticlesRestY, others);
}

void decorStoreController::floorBtnsFun(int floor_index) {
    const int i = clampStyle(floor_index, floors.size(), "floor");
    const bool animate = isStoreInfoStart;
    eng::Prefs::setInt(keys::selectedFloor, i);
    disableAllFloorsSelected();
    showAppliedMark(floors_selected, i, animate);
    setPanelInput(false);
    eng::Image* layer = at(floors, i);
    raiseLayer(layer);
    // A floor replaced earlier was faded to alpha 0, so the fill alone would not show it. This
    // must follow raiseLayer, which kills the tweens on the layer.
    if (layer) eng::tween::fade(*layer, 1, 0.01f);
    // The other floors fade out under the new one and stay in place.
    const float fadeOthers = animate ? 0.5f : 0.01f;
    for (int k = 0; k < static_cast<int>(floors.size()); ++k)
        if (k != i)
            if (auto* f = at(floors, k)) {
                eng::tween::kill(f->gameObject());
                eng::tween::fade(*f, 0, fadeOthers);
            }
    if (!animate) {
        if (layer) layer->setFillAmount(1);
        setPanelInput(true);
        return;
    }
    fillWithEffect(layer, 0.75f, floorChangingParticles.get(), floorParticlesY, floorParticlesRestY, {});
}

void decorStoreController::tableBtnFun(int table_index) {
    const int i = clampStyle(table_index, tables.size(), "table");
    const bool animate = isStoreInfoStart;
    eng::Prefs::setInt(keys::selectedTable, i);
    disableAllTablesSelected();
    if (i > 0)
        if (auto* mark = at(tables_selected, i)) mark->gameObject().setActive(true);
    disableAllTables();
    if (auto* t = at(tables, i)) t->setActive(true);
    // Each way out below gives the input back: at once when restoring or without a holder,
    // otherwise when the bounce ends.
    setPanelInput(false);
    if (!animate) {
        setPanelInput(true);
        return;
    }
    if (auto* ps = tableChangingParticles.get()) ps->play();
    playFilling();
    eng::GameObject* holder = tableParentObj.get();
    if (!holder) {
        setPanelInput(true);
        return;
    }
    // Killing a bounce halfway leaves the holder off its height, so it is put back first. The
    // bounce then goes from 936.5 to 937.5 and back, 0.15 s each way.
    eng::tween::kill(*holder);
    setAnchoredY(*holder, tableHolderY);
    moveY(*holder, tableHolderY + 1, 0.15f).setLoops(2, eng::LoopType::Yoyo).onComplete([this] { setPanelInput(true); });
}

void decorStoreController::getStoreInfo() {
    // The flag must be false during the three calls and true after them, or the saved styles would
    // play their effects at start and later choices would not.
    isStoreInfoStart = false;
    wallBtnsFun(eng::Prefs::getInt(keys::selectedWall));
    floorBtnsFun(eng::Prefs::getInt(keys::selectedFloor));
    tableBtnFun(eng::Prefs::getInt(keys::selectedTable));
    isStoreInfoStart = true;
}

}  // namespace game
