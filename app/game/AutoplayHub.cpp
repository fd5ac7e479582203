/*
 * Drives the studio hub as a small state machine polled once a frame. A tick first notices whether
 * the hub object changed, then plays queued touches, then waits out a pause, and only after that
 * decides on the next press. Deciding reads the scene afresh each time: open shops and panels come
 * first, then visits the day still owes, and the play button last. Presses are queued rather than
 * sent at once, so a step that taps and moves on sees the result only in a later decision. The
 * shop, gallery and decor steps carry time limits, so a press that changes nothing cannot stall
 * the run in them.
 */
#include "game/AutoplayHub.h"

#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/core/dontDestroyScript.h"
#include "engine/platform/Prefs.h"
#include "game/shop/ToolCatalog.h"
#include "game/shop/shopButtonOptions.h"
#include "game/shop/decorStoreController.h"
#include "game/shop/shopController.h"
#include "game/shop/storeTupleData.h"
#include "game/shop/unlockedColorScript.h"
#include "game/studio/StudioProgress.h"
#include "game/studio/catalogController.h"
#include "game/studio/mainMenu_zavrel.h"

namespace app {

namespace {

using eng::Vec2;

// The midpoint of two opposite corners is the visible middle even when the pivot lies off centre:
// corners (100, 200) and (300, 260) give (200, 230). An object without a rect transform falls back
// to its position.
Vec2 centreOf(const eng::GameObject& obj) {
    if (auto* rt = obj.rectTransform()) {
        eng::Vec3 c[4];
        rt->worldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    return obj.transform().position().xy();
}

// Asks the tween system about this very object, so callers pass the panel or button whose own
// movement matters.
bool still(const eng::GameObject& obj) { return !eng::Engine::get().tweens().isTweening(obj); }

// A button a finger could press now: shown and taking presses (and, unless it pulses or
// wiggles on purpose, not moving).
bool pressable(const eng::Button* b, bool mustBeStill = true) {
    // A null button simply counts as not pressable, so callers may pass an unset reference
    // straight in.
    return b && b->gameObject().activeInHierarchy() && b->isInteractable() && (!mustBeStill || still(b->gameObject()));
}

// The lock is read from the object itself; one that carries no lock component counts as open.
bool locked(const eng::GameObject& item) {
    auto* lock = item.get<game::unlockedColorScript>();
    return lock && lock->isItemLocked;
}

}  // namespace

struct AutoplayHub::Impl {
    // Keeps a reference to the input, which must therefore outlive this object.
    explicit Impl(eng::Input& in) : input(in) {}

    struct Touch {
        eng::PointerPhase phase;
        Vec2 at;
        int waitFrames;  // frames to wait before this one
    };
    // NotYet means the visit is due today but not begun; Done covers both a finished visit and a
    // day that has none. The steps between are the ones that hold back the rest of the hub.
    enum class Shop { NotYet, Opening, ChooseGun, Buy, Select, Close, Done };
    enum class Gallery { NotYet, Looking, Done };
    enum class Decor { NotYet, Opening, Walls, Bought, Back, Done };

    eng::Input& input;
    std::deque<Touch> touches;
    // Only compared with the current hub to notice a change, never read through, so it may outlive
    // the hub it points to.
    const game::mainMenu_zavrel* lastHub = nullptr;
    bool fingerDown = false;
    Vec2 fingerAt;
    double restUntil = 0;
    // No real day has been seen yet, so the first decision sets up the day's visits.
    int day = -1;
    Shop shop = Shop::NotYet;
    Gallery gallery = Gallery::Done;
    Decor decor = Decor::Done;
    // One clock serves both the tool shop and the decor store, because the second is not begun
    // until the first is over.
    double stepStarted = 0;
    double galleryOpened = 0;

    // ---- fingers ----
    void tap(Vec2 at) {
        // A wait of n lets n ticks pass before the touch is sent: with the press on tick 1 and a
        // wait of 2, the release goes out on tick 4.
        touches.push_back({eng::PointerPhase::Down, at, 0});
        touches.push_back({eng::PointerPhase::Up, at, 2});
        rest();
    }
    void tap(const eng::GameObject& obj) { tap(centreOf(obj)); }
    // The eight moves go out on every second tick, so a drag takes 20 ticks: press on 1, moves on
    // 3 to 17, release on 20. Spreading them out lets the scroll list see a moving finger instead
    // of one jump.
    void drag(Vec2 from, Vec2 to) {
        touches.push_back({eng::PointerPhase::Down, from, 0});
        for (int i = 1; i <= 8; ++i) touches.push_back({eng::PointerPhase::Move, Vec2::lerp(from, to, i / 8.0f), 1});
        touches.push_back({eng::PointerPhase::Up, to, 2});
        rest();
    }
    // A short pause after each press, as a person looks at what changed.
    void rest() { restUntil = eng::Time::time() + eng::Random::range(0.35f, 0.8f); }
    // Returns true as long as a touch was waiting, also on ticks that only count down, so no
    // decision is made in the middle of a gesture.
    bool playTouches() {
        if (touches.empty()) return false;
        Touch& t = touches.front();
        if (t.waitFrames > 0) {
            --t.waitFrames;
            return true;
        }
        input.injectPointer(0, t.phase, t.at);
        // Remembered so that a change of hub can lift the finger where it last was.
        fingerDown = t.phase != eng::PointerPhase::Up;
        fingerAt = t.at;
        touches.pop_front();
        return true;
    }
    // A new visit of the studio: whatever was half done belongs to the last one.
    void newVisit(const game::mainMenu_zavrel* hub) {
        lastHub = hub;
        touches.clear();
        // Dropping the queue may have thrown away the release, which would leave the pointer
        // pressed in the next scene.
        if (fingerDown) input.injectPointer(0, eng::PointerPhase::Up, fingerAt);
        fingerDown = false;
        restUntil = 0;
    }
    void setShop(Shop s) {
        shop = s;
        stepStarted = eng::Time::time();
    }

    // ---- what to do ----
    void decide(game::mainMenu_zavrel& hub);
    bool flagsPanel(game::mainMenu_zavrel& hub);
    bool specialPanel(game::mainMenu_zavrel& hub);
    bool toolShop(game::mainMenu_zavrel& hub);
    bool galleryVisit(game::mainMenu_zavrel& hub);
    bool decorStore();
    bool playReady(const game::mainMenu_zavrel& hub) const;
};

bool AutoplayHub::Impl::playReady(const game::mainMenu_zavrel& hub) const {
    const eng::Button* play = hub.playBtn.get();
    if (!pressable(play, false)) return false;
    const eng::CanvasGroup* ui = hub.canvas_group.get();
    if (ui && (ui->alpha() < 0.99f || !ui->interactable())) return false;
    return play->transform().localScale().x > 0.9f * hub.tempScale.x;
}

// True means the panel owns this frame, whether or not something was pressed, so the buttons
// behind it are left alone. Flags are tried in list order, and the close button is used only if
// none can be played.
bool AutoplayHub::Impl::flagsPanel(game::mainMenu_zavrel& hub) {
    eng::GameObject* panel = hub.flagsPanel.get();
    if (!panel || !panel->activeInHierarchy()) return false;
    eng::ScrollRect* list = hub.falgs_scroll_rect.get();
    if (!list || !list->isActiveAndEnabled() || !still(*panel)) return true;  // still coming in
    for (auto& ref : hub.flagsDrawingBtn) {
        eng::GameObject* flag = ref.get();
        if (!flag || !flag->activeInHierarchy() || locked(*flag)) continue;
        tap(*flag);
        return true;
    }
    if (eng::GameObject* close = hub.flagsPanelCloseBtn.get(); close && close->activeInHierarchy()) tap(*close);
    return true;
}

bool AutoplayHub::Impl::specialPanel(game::mainMenu_zavrel& hub) {
    eng::GameObject* panel = hub.specialTattoosPanel.get();
    if (!panel || !panel->activeInHierarchy()) return false;
    eng::GameObject* close = hub.crossBtnSpecialLevel.get();
    if (!close || !close->activeInHierarchy() || !still(*panel)) return true;
    // The lock and the press belong to the card, which is the picture's parent. A lock on the
    // special level as a whole rules out both cards, and the panel is then closed as on other
    // days.
    if (day == 3) {
        for (const auto* slot : {&hub.specialTattoo_1, &hub.specialTattoo_3}) {
            eng::Image* pic = slot->get();
            eng::GameObject* card = pic ? pic->gameObject().parent() : nullptr;
            if (!card || locked(*card) || (hub.U_C_S_specialLevel && hub.U_C_S_specialLevel->isItemLocked)) continue;
            tap(*card);
            return true;
        }
    }
    tap(*close);
    return true;
}

bool AutoplayHub::Impl::toolShop(game::mainMenu_zavrel& hub) {
    if (shop == Shop::NotYet || shop == Shop::Done) return false;
    eng::GameObject* parent = hub.parentOBJ.get();
    game::shopController* controller = parent ? parent->getInChildren<game::shopController>(true) : nullptr;
    // Computed afresh on each call, since the shop may close between two steps.
    bool open = controller && controller->isOpen() && controller->gameObject().activeInHierarchy();
    // A step that never comes true (a press that missed, a shop that closed by itself)
    // ends the shopping rather than the run.
    if (eng::Time::time() - stepStarted > 8) {
        eng::Log::warning("autoplay: the tool shop did not answer; leaving it");
        // Changing the step also restarts the clock, so closing gets its own 8 seconds.
        setShop(open ? Shop::Close : Shop::Done);
    }
    switch (shop) {
        case Shop::Opening:
            // Waits for the fade to finish before choosing; a shop without a canvas group counts
            // as faded in.
            if (open) {
                auto* group = controller->gameObject().get<eng::CanvasGroup>();
                if (!group || group->alpha() >= 0.99f) setShop(Shop::ChooseGun);
            }
            return true;
        case Shop::ChooseGun: {
            std::vector<game::shopButtonOptions*> tools;
            controller->gameObject().getAllInChildren<game::shopButtonOptions>(tools, false);
            int cash = game::dontDestroyScript::getMyWalletBucks();
            game::shopButtonOptions* best = nullptr;
            for (auto* t : tools) {
                // Leaves only unowned guns sold for cash that the wallet covers. With 500 in cash
                // and guns at 300, 450 and 700, the last is skipped and the 300 one wins.
                if (!t->isGun || t->owned() || !t->isItemUnlockOnCash || t->isItemCompletelyLocked ||
                    t->isItemUnlockOnRewardedVideo || t->isItemCompletelyUnlocked || t->totalCashToUnlock > cash)
                    continue;
                if (!best || t->totalCashToUnlock < best->totalCashToUnlock) best = t;
            }
            bool selectOnly = false;
            if (!best) {
                // Nothing left to buy: a gun bought earlier but never selected (the game
                // stopped in between) is selected now, so a resumed run ends as one that
                // never stopped.
                const auto& guns = game::ToolCatalog::current().guns();
                // The saved index may not fit the current list, so its range is checked before it
                // is used.
                int sel = eng::Prefs::getInt(game::ToolCatalog::indexKey(game::ToolKind::Gun));
                const std::string selected = sel >= 0 && sel < static_cast<int>(guns.size()) ? guns[static_cast<size_t>(sel)].key : "";
                for (auto* t : tools) {
                    if (!t->isGun || !t->owned() || !t->isItemUnlockOnCash) continue;
                    // Here the dearest owned gun is wanted, the opposite of the buying rule above.
                    // If 300 and 450 are both owned, the 450 one is selected, unless it already
                    // is.
                    if (!best || t->totalCashToUnlock > best->totalCashToUnlock) best = t;
                }
                if (!best || best->key() == selected) {
                    setShop(Shop::Close);
                    return true;
                }
                selectOnly = true;
            }
            // Scroll the list until the gun's card is in view.
            if (auto* list = best->gameObject().getInParent<eng::ScrollRect>()) {
                eng::Vec3 c[4];
                list->gameObject().rect().worldCorners(c);
                Vec2 at = centreOf(best->gameObject());
                // Screen y grows upwards, so a small y is far down the list. With the lower edge
                // at 200, a card centred at 250 is below the 320 limit and the list is dragged up
                // by 300. The step does not change, so the card is measured again next time, and
                // all the scrolling shares one time limit.
                if (at.y < c[0].y + 120) {
                    Vec2 mid{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
                    drag(mid, {mid.x, mid.y + 300});
                    return true;
                }
            }
            tap(best->gameObject());
            // The next step looks at the shop only after the tap has played and the pause has
            // passed, which gives the tapped card time to become the cursor tool.
            setShop(selectOnly ? Shop::Select : Shop::Buy);
            return true;
        }
        case Shop::Buy:
        // Both steps work on the tool under the cursor and differ only in the button they press.
        // Until that button shows they wait for the time limit; a gun that already shows as
        // selected needs no press.
        case Shop::Select: {
            game::shopButtonOptions* cursor = controller ? controller->cursorTool() : nullptr;
            eng::GameObject* control = nullptr;
            if (cursor) control = (shop == Shop::Buy ? cursor->rewardBtnWithPoints : cursor->selectBtn).get();
            if (!open) {
                setShop(Shop::Done);
                return true;
            }
            if (control && control->activeInHierarchy()) {
                tap(*control);
                setShop(shop == Shop::Buy ? Shop::Select : Shop::Close);
            } else if (shop == Shop::Select && cursor && cursor->selectedBtn && cursor->selectedBtn->activeInHierarchy()) {
                setShop(Shop::Close);
            }
            return true;
        }
        case Shop::Close:
            if (!open) {
                setShop(Shop::Done);
            } else if (eng::GameObject* close = controller->gameObject().find("closeBtn");
                       close && close->activeInHierarchy()) {
                tap(*close);
                setShop(Shop::Done);
            }
            return true;
        default:
            return false;
    }
}

// A look at the gallery: once it has faded in, a couple of seconds of looking, then close.
bool AutoplayHub::Impl::galleryVisit(game::mainMenu_zavrel& hub) {
    if (gallery != Gallery::Looking) return false;
    game::catalogController* cat = game::catalogController::instance.get();
    const bool open = cat && cat->gameObject().activeInHierarchy();
    if (eng::Time::time() - galleryOpened > 10) {
        eng::Log::warning("autoplay: the gallery did not answer; going on");
        gallery = Gallery::Done;
        return open;
    }
    if (!open) return true;  // still fading to it
    auto* group = cat->gameObject().get<eng::CanvasGroup>();
    // The 3.5 seconds run from the tap that opened the gallery, so the fade is part of them.
    if ((group && group->alpha() < 0.99f) || eng::Time::time() - galleryOpened < 3.5) return true;
    if (eng::GameObject* close = cat->gameObject().find("closeBtn"); close && close->activeInHierarchy()) {
        tap(*close);
        gallery = Gallery::Done;
    }
    (void)hub;
    return true;
}

// The decor store: the walls list, the wall upgrade when the cash covers it, a look at the
// new style, back to the options and close.
bool AutoplayHub::Impl::decorStore() {
    if (decor == Decor::NotYet || decor == Decor::Done) return false;
    game::decorStoreController* store = game::decorStoreController::instance.get();
    eng::GameObject* close = store ? store->storeCloseBtn.get() : nullptr;
    // The limit applies to each step separately, because moving on restarts the clock.
    if (eng::Time::time() - stepStarted > 10) {
        eng::Log::warning("autoplay: the decor store did not answer; going on");
        decor = Decor::Done;
        return store && store->isOpen();
    }
    if (!close || !close->activeInHierarchy()) return true;  // still coming in
    auto next = [this](Decor d) {
        decor = d;
        stepStarted = eng::Time::time();
    };
    eng::GameObject* options = store->optionsPanel.get();
    eng::GameObject* walls = store->wallPanel.get();
    switch (decor) {
        case Decor::Opening:
            if (eng::GameObject* w = options ? options->find("option_WALLS") : nullptr; w && still(*options)) {
                tap(*w);
                next(Decor::Walls);
            }
            return true;
        case Decor::Walls: {
            if (!walls || !still(*walls)) return true;
            // Only the first row is considered, and its cash panel being shown is the sign that it
            // can be bought. With no rows or no such panel nothing is pressed, yet the visit goes
            // on through the remaining steps.
            game::storeTupleData* row = store->rows.empty() ? nullptr : store->rows.front().get();
            eng::GameObject* cash = row ? row->bucksPanel.get() : nullptr;
            if (cash && cash->activeInHierarchy()) tap(*cash);
            next(Decor::Bought);
            return true;
        }
        case Decor::Bought:
            // Leaves the walls on view for two seconds before going back.
            if (eng::Time::time() - stepStarted < 2.0) return true;
            if (eng::GameObject* tick = store->tickBtn_scroller.get(); tick && tick->activeInHierarchy()) tap(*tick);
            next(Decor::Back);
            return true;
        // This is the Back step: the options panel must have finished sliding before the close
        // button is pressed.
        default:
            if (options && !still(*options)) return true;
            tap(*close);
            decor = Decor::Done;
            return true;
    }
}

// The order of the checks is the priority, and each press ends the decision, so at most one
// control is pressed at a time. An open panel has to be handled before the buttons it covers.
void AutoplayHub::Impl::decide(game::mainMenu_zavrel& hub) {
    int today = hub.dayNumber();
    if (today != day) {
        day = today;
        // Set once when the day number changes, so each visit happens at most once a day.
        shop = day == 4 ? Shop::NotYet : Shop::Done;
        // Day 2 starts with the first served tattoo in the gallery, where its tutorial points.
        gallery = day == 2 ? Gallery::NotYet : Gallery::Done;
        decor = day == 4 ? Decor::NotYet : Decor::Done;
    }
    if (game::GameManager::isPlayBtnClicked) return;  // on the way to the drawing scene
    // Nothing can be pressed through a fade; wait until the screen is clear again.
    if (hub.fadeScreen && hub.fadeScreen->gameObject().activeInHierarchy()) return;
    if (auto* wallet = game::dontDestroyScript::instance.get())
        if (wallet->fadeScreenEffect && wallet->fadeScreenEffect->gameObject().activeInHierarchy()) return;
    if (toolShop(hub)) return;
    if (galleryVisit(hub)) return;
    if (decorStore()) return;
    if (flagsPanel(hub)) return;
    if (specialPanel(hub)) return;

    // Returns even while the skip button is not ready, so the play button is not pressed for this
    // customer.
    if (hub.playVipLevel) {
        if (pressable(hub.skipBtn.get())) tap(hub.skipBtn->gameObject());
        return;
    }
    if (!playReady(hub)) return;
    // Holds back the rest of day 2 until the gallery button has come up and been pressed.
    if (gallery == Gallery::NotYet) {
        if (eng::GameObject* g = hub.galleryBtn_new.get(); g && g->activeInHierarchy() && still(*g)) {
            tap(*g);
            gallery = Gallery::Looking;
            galleryOpened = eng::Time::time();
        }
        return;
    }
    if (day == 2) {
        eng::Animator* flags = hub.flagsBtn.get();
        eng::Button* b = flags ? flags->gameObject().get<eng::Button>() : nullptr;
        // The button wiggles once it has landed and slid in beside the menu.
        bool landed = b && b->gameObject().rectTransform() && b->gameObject().rect().anchoredPosition().x > 70;
        if (pressable(b, false) && landed && flags->isActiveAndEnabled()) {
            tap(b->gameObject());
            return;
        }
    }
    // The tool shop comes before the decor store, so the gun has first claim on the day's cash.
    if (shop == Shop::NotYet) {
        eng::GameObject* tools = hub.showBtn_new.get();
        if (tools && tools->activeInHierarchy() && still(*tools)) {
            tap(*tools);
            setShop(Shop::Opening);
        }
        return;
    }
    if (decor == Decor::NotYet) {
        eng::GameObject* store = hub.storeBtn_new.get();
        if (store && store->activeInHierarchy() && still(*store)) {
            tap(*store);
            decor = Decor::Opening;
            stepStarted = eng::Time::time();
        }
        return;
    }
    // Reached only when no panel is open and nothing due today is left to start.
    tap(hub.playBtn->gameObject());
}

AutoplayHub::AutoplayHub(eng::Input& input) : impl_(std::make_unique<Impl>(input)) {}
// Defined here because the unique pointer needs the complete Impl to destroy it, and the header
// only declares that type.
AutoplayHub::~AutoplayHub() = default;

void AutoplayHub::tick() {
    game::mainMenu_zavrel* hub = game::mainMenu_zavrel::instance.get();
    // Must come before the null check: when the hub goes away, that too is a change, and the old
    // touches are dropped and the finger lifted.
    if (hub != impl_->lastHub) impl_->newVisit(hub);
    if (!hub) return;
    if (impl_->playTouches()) return;
    if (eng::Time::time() < impl_->restUntil) return;
    impl_->decide(*hub);
}

}  // namespace app
