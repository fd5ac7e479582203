// Flag tattoos (the flags button and its scrolling panel with the arrow preview) and the
// special tattoo panel of every third day.
#include "game/studio/mainMenu_zavrel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/settings/SoundManager.h"
#include "game/shop/unlockedColorScript.h"
#include "game/studio/HubMotion.h"
#include "game/studio/LevelTattooSequence.h"
#include "game/studio/StudioProgress.h"
#include "game/studio/characterData.h"

namespace game {

using hub::anchorX;
using hub::anchorY;
using hub::setShown;

namespace {

constexpr eng::Vec2 kFlagsButtonPlaced{-180, -261.2f};
constexpr float kFlagsButtonLanded = -265.8f;
constexpr float kFlagsButtonIn = 78.1f;
constexpr float kFlagsButtonBack = 78.0f;
// While the flags panel is open the button waits at this x, and it returns to kFlagsButtonBack
// when the panel has closed.
constexpr float kFlagsButtonAside = -138.8f;
constexpr float kFlagsPanelOpen = 881.59f;
constexpr float kSpecialPanelOpen = 881.6f;
// Both panels dip to this y as they fade, about 39 below their open position (881.59 - 842.3),
// before they jump to their own rest position.
constexpr float kPanelClosed = 842.3f;

void clickSound() {
    if (auto* sm = SoundManager::Instance.get()) sm->PlayButtonClickSound();
}

// Folds "no character" and "no sequence" into one null, so callers need a single check.
LevelTattooSequence* sequenceOf(const eng::Ref<characterData>& d) {
    characterData* c = d.get();
    return c ? c->levelTattooSequence_OBJ.get() : nullptr;
}

// Panels close with a short dip and fade; they are put back below the screen afterwards so
// the next opening slides in from there again.
void closePanel(eng::GameObject& panel, float restY, std::function<void()> done) {
    // The panel is held by ref because the tween outlives this call. `done` runs even if the panel
    // has gone by then, so what the caller wants restored still comes back.
    eng::Ref<eng::GameObject> ref(&panel);
    if (auto* g = panel.get<eng::CanvasGroup>()) eng::tween::fade(*g, 0, 0.5f).setEase(eng::Ease::InQuad);
    hub::anchorY(panel.rect(), kPanelClosed, 0.5f).setEase(eng::Ease::InBack).onComplete([ref, restY, done] {
        if (eng::GameObject* p = ref.get()) {
            // Hidden before it is moved and made opaque again, so neither the jump to restY nor
            // the full alpha is seen.
            p->setActive(false);
            p->rect().setAnchoredPosition({p->rect().anchoredPosition().x, restY});
            if (auto* g = p->get<eng::CanvasGroup>()) g->setAlpha(1);
        }
        if (done) done();
    });
}

void openPanel(eng::GameObject& panel, float y, std::function<void()> arrived) {
    // A close may still be running on this panel. Its tweens are dropped and the alpha is set back
    // to 1, since the fade may have stopped partway.
    eng::tween::kill(panel);
    if (auto* g = panel.get<eng::CanvasGroup>()) g->setAlpha(1);
    panel.setActive(true);
    hub::anchorY(panel.rect(), y, 0.5f).setEase(eng::Ease::OutBack).onComplete(std::move(arrived));
}

}  // namespace

// ---------------------------------------------------------------- the flags button

void mainMenu_zavrel::setFlagsButtonPlaced() {
    eng::Animator* fa = flagsBtn.get();
    if (!fa || !fa->gameObject().rectTransform()) return;
    eng::GameObject& obj = fa->gameObject();
    // Puts the button in place without a slide. It is made usable right here, which showFlagsBtn
    // does only when its slide has landed.
    obj.rect().setAnchoredPosition(kFlagsButtonPlaced);
    if (auto* b = obj.get<eng::Button>()) {
        b->setEnabled(true);
        b->setInteractable(true);
    }
}

void mainMenu_zavrel::showFlagsBtn() {
    eng::Animator* fa = flagsBtn.get();
    // Without the button nothing below happens, and that includes turning on the button group and
    // the play button.
    if (!fa || !fa->gameObject().rectTransform()) return;
    if (auto* g = buttonsInCanvasGroup.get()) g->setInteractable(true);
    eng::GameObject& obj = fa->gameObject();
    if (auto* s = obj.get<eng::AudioSource>(); s && sfxOn()) s->play();
    eng::Ref<eng::Animator> ref(fa);
    // Only y is animated, so x must already be right when this is called. The button and the play
    // button take presses from the landing on, not during the slide.
    anchorY(obj.rect(), kFlagsButtonLanded, 0.5f).setEase(eng::Ease::OutBack).onComplete([this, ref] {
        eng::Animator* a = ref.get();
        if (!a) return;
        a->setEnabled(true);
        if (auto* b = a->gameObject().get<eng::Button>()) {
            b->setEnabled(true);
            b->setInteractable(true);
        }
        if (auto* p = playBtn.get()) p->setInteractable(true);
    });
}

// ---------------------------------------------------------------- the flags panel

void mainMenu_zavrel::flagsBtnFun() {
    clickSound();
    // A tutorial pointing at another button is put away at once: the panel would otherwise
    // open without its close control.
    setShown(shopTutorial, false);
    setShown(tutorialFocusPoint_Sprite, false);
    if (eng::Animator* fa = flagsBtn.get(); fa && fa->gameObject().rectTransform())
        anchorX(fa->gameObject().rect(), kFlagsButtonAside, 0.5f);
    hideMainMenuButtons();
    // Both timers are cancelled by name. Left pending, they would fire while the panel is open,
    // after the menu buttons have been hidden.
    cancelInvoke("showSkip");
    cancelInvoke("showPlayButton");
    setShown(skipBtn, false);
    // The main flags and the bubble stay away while the panel is up. closeflagsBtnFun brings both
    // back once the panel is down.
    if (auto* seq = sequenceOf(chr_data)) seq->disableAllMainFlags();
    setShown(guessImage, false);

    eng::GameObject* panel = flagsPanel.get();
    if (!panel || !panel->rectTransform()) return;
    openPanel(*panel, kFlagsPanelOpen, [this] {
        bool tutorialUp = shopTutorial && shopTutorial->gameObject().activeInHierarchy();
        eng::Animator* fa = flagsBtn.get();
        eng::Button* fb = fa ? fa->gameObject().get<eng::Button>() : nullptr;
        // From day 2 on, a tutorial overlay that is up when the panel lands keeps the flags button
        // locked and the close control hidden. In the other cases both become available here,
        // after the slide.
        if (dayNumber() >= 2 && tutorialUp) {
            if (fb) fb->setInteractable(false);
        } else {
            if (fb) fb->setInteractable(true);
            setShown(flagsPanelCloseBtn, true);
        }
        eng::GameObject* content = falgs_scroll_content.get();
        if (!content || !content->rectTransform()) return;
        // Scrolling is switched on only after the content has reached x 0, because a live scroll
        // rect could move the content during the tween. The first flag's animator starts at the
        // same moment.
        anchorX(content->rect(), 0, 1.0f).setEase(eng::Ease::OutBack).onComplete([this] {
            if (!flagsDrawingBtn.empty())
                if (eng::GameObject* first = flagsDrawingBtn.front().get())
                    if (auto* a = first->get<eng::Animator>()) a->setEnabled(true);
            if (auto* sr = falgs_scroll_rect.get()) sr->setEnabled(true);
        });
    });
}

void mainMenu_zavrel::closeflagsBtnFun() {
    // The close control goes first, so it can't be pressed again during the half second the panel
    // needs to close.
    setShown(flagsPanelCloseBtn, false);
    clickSound();
    if (auto* seq = sequenceOf(chr_data)) seq->disableAllFlags();
    disableAllFlagsAnim();
    if (auto* sr = falgs_scroll_rect.get()) sr->setEnabled(false);
    if (eng::GameObject* panel = flagsPanel.get(); panel && panel->rectTransform()) {
        // The main flags, the bubble and the flags button return only after the panel has gone, so
        // they don't show up beside it.
        closePanel(*panel, flagsPanelRestY_, [this] {
            if (auto* seq = sequenceOf(chr_data)) seq->enableAllMainFlags();
            setShown(guessImage, true);
            if (eng::Animator* fa = flagsBtn.get(); fa && fa->gameObject().rectTransform())
                anchorX(fa->gameObject().rect(), kFlagsButtonBack, 0.5f);
        });
    }
    // Cancelling first leaves one pending "menuBack" after repeated presses;
    // crossBtnSpecialLevel_fun uses the same name. At 0.3 seconds the menu starts to return before
    // the 0.5 second close is over.
    cancelInvoke("menuBack");
    invoke("menuBack", 0.3f, [this] { showButtonsForMainMenu(false); });
}

void mainMenu_zavrel::flagsDrawingBtnFun(int flagIndex) {
    clickSound();
    eng::GameObject* button = nullptr;
    if (flagIndex >= 0 && flagIndex < static_cast<int>(flagsDrawingBtn.size()))
        button = flagsDrawingBtn[static_cast<size_t>(flagIndex)].get();
    if (button) {
        if (auto* lock = button->get<unlockedColorScript>()) {
            // Remembered for rewardedCallBack_flags, which gets no argument and finds the lock to
            // open through this field.
            U_C_S = lock;
            if (lock->isItemLocked) {
                if (auto* ads = AdsManager::Instance.get()) {
                    GameManager::lockedItem_OBJ = button;
                    GameManager::unlockItemString = "unlockFlagsItem";
                    ads->ShowRewardedVideo("flag_unlock");
                }
                // A locked flag stops here whether or not an ad could be requested, so the drawing
                // doesn't start from this press.
                return;
            }
        }
    }
    // These globals describe the level to draw, so they are set before startDrawingScene. The
    // flags and small level switches are set as a pair: smallLevelFun sets them the other way
    // round.
    GameManager::isPlayBtnClicked = true;
    GameManager::isFlagsLevel = true;
    GameManager::isSmallLevelStart = false;
    GameManager::flagsLevel_index = flagIndex;
    if (auto* sr = falgs_scroll_rect.get()) sr->setEnabled(false);
    setShown(flagsPanelCloseBtn, false);
    startDrawingScene();
}

void mainMenu_zavrel::rewardedCallBack_flags() {
    // Cleared before the lock is checked, so the pending unlock name doesn't linger when the lock
    // has gone.
    GameManager::unlockItemString.clear();
    unlockedColorScript* lock = U_C_S.get();
    if (!lock) return;
    setShown(lock->watchAdImg, false);
    lock->callLockedItemFun();
}

void mainMenu_zavrel::disableAllFlagsAnim() {
    for (auto& ref : flagsDrawingBtn)
        if (eng::GameObject* b = ref.get())
            if (auto* a = b->get<eng::Animator>()) a->setEnabled(false);
}

void mainMenu_zavrel::previewFlag(int flagIndex) {
    // All animators go off before one goes on, so at most one flag button is animated. An index
    // outside the list leaves none running, though showFlag still receives it.
    disableAllFlagsAnim();
    if (auto* seq = sequenceOf(chr_data)) seq->showFlag(flagIndex);
    if (flagIndex >= 0 && flagIndex < static_cast<int>(flagsDrawingBtn.size()))
        if (eng::GameObject* b = flagsDrawingBtn[static_cast<size_t>(flagIndex)].get())
            if (auto* a = b->get<eng::Animator>()) a->setEnabled(true);
    eng::Log::debug("Flags Tupple Triggered");
}

void mainMenu_zavrel::hideFlagsTutorial() {
    eng::Image* overlay = shopTutorial.get();
    // Panel openers call this on every press, so it does nothing unless the overlay is really up.
    if (!overlay || !overlay->gameObject().activeInHierarchy()) return;
    if (auto* ring = tutorialFocusPoint_Sprite.get()) eng::tween::fade(*ring, 0, 0.5f);
    // The button group takes input again only when the overlay has faded out. Both objects are
    // deactivated then, as a fade alone would leave them active.
    eng::tween::fade(*overlay, 0, 0.5f).onComplete([this] {
        if (auto* g = buttonsInCanvasGroup.get()) g->setInteractable(true);
        setShown(tutorialFocusPoint_Sprite, false);
        setShown(shopTutorial, false);
    });
}

// ---------------------------------------------------------------- the special panel

void mainMenu_zavrel::assignSpecialTattoosToPanel() {
    StudioProgress::SmallChoice c = StudioProgress::chooseSmallTattoos(smallTattoos);
    auto nameAt = [this](int i) {
        // An index outside the list gives an empty name instead of reading past the end, so a
        // short or empty list still yields three arguments.
        return i >= 0 && i < static_cast<int>(smallTattoos.size()) ? smallTattoos[static_cast<size_t>(i)] : std::string();
    };
    std::string main;
    if (!mainTattoos.empty()) {
        int idx = StudioProgress::checkedIndex(GameManager::currentLevel, static_cast<int>(mainTattoos.size()),
                                               "main tattoo picture");
        main = mainTattoos[static_cast<size_t>(idx)];
    }
    // The level's main tattoo goes in the middle slot, with the two chosen small ones on either
    // side.
    assignSpecialTattoosFun(nameAt(c.left), main, nameAt(c.right));
}

void mainMenu_zavrel::assignSpecialTattoosFun(const std::string& tattoo1, const std::string& tattoo2,
                                              const std::string& tattoo3) {
    eng::GameObject* panel = specialTattoosPanel.get();
    if (!panel || !panel->rectTransform()) return;
    auto setPicture = [](const eng::Ref<eng::Image>& ref, const std::string& sprite) {
        eng::Image* img = ref.get();
        if (!img) return;
        img->setSprite(sprite);
        // A sprite that reports no width keeps the size it has in the scene; taking its native
        // size would collapse the picture.
        if (img->nativeSize().x > 0) img->setNativeSize();
    };
    setPicture(specialTattoo_1, tattoo1);
    setPicture(specialTattoo_2, tattoo2);
    setPicture(specialTattoo_3, tattoo3);
    // The pictures are set before the panel opens, so they don't change in view. The cross button
    // waits for the landing, so the panel can't be dismissed by it in mid-slide.
    openPanel(*panel, kSpecialPanelOpen, [this] {
        setShown(crossBtnSpecialLevel, true);
        if (auto* g = buttonsInCanvasGroup.get()) g->setInteractable(true);
    });
}

void mainMenu_zavrel::smallLevelFun(eng::Image& image_png) {
    // The lock is looked up on the picture's parent only while the field is empty. A lock already
    // held there is the one checked, and rewardedCallbackFun_forSpecialLevel opens that same one.
    if (!U_C_S_specialLevel)
        if (eng::GameObject* parent = image_png.gameObject().parent())
            if (auto* lock = parent->get<unlockedColorScript>()) U_C_S_specialLevel = lock;
    if (unlockedColorScript* lock = U_C_S_specialLevel.get(); lock && lock->isItemLocked) {
        GameManager::unlockItemString = "watchVideoForSpecialLevel";
        if (auto* ads = AdsManager::Instance.get()) ads->ShowRewardedVideo("small_level");
        return;
    }
    std::string name = image_png.sprite();
    // The level follows from the sprite's name, so renaming a small tattoo picture changes which
    // level it starts. A negative result falls back to 0, so the press still leads to a drawing.
    int index = StudioProgress::smallLevelIndexOf(name);
    if (index < 0) {
        eng::Log::error("studio: small tattoo sprite \"" + name + "\" names no small level (word_N); playing small level 0");
        index = 0;
    }
    GameManager::smallLevel_levelIndex = index;
    GameManager::isSmallLevelStart = true;
    GameManager::isFlagsLevel = false;
    GameManager::isPlayBtnClicked = true;
    GameManager::smallTattooName = name;
    setShown(crossBtnSpecialLevel, false);
    if (auto* s = playBtnZoomSound.get(); s && sfxOn()) s->play();
    startDrawingScene();
}

void mainMenu_zavrel::rewardedCallbackFun_forSpecialLevel() {
    unlockedColorScript* lock = U_C_S_specialLevel.get();
    // The reward only lifts the lock. The drawing starts with the next press on the picture, when
    // smallLevelFun finds it open.
    if (!lock) return;
    setShown(lock->watchAdImg, false);
    lock->isItemLocked = false;  // for this visit only: nothing is stored
}

void mainMenu_zavrel::crossBtnSpecialLevel_fun() {
    setShown(crossBtnSpecialLevel, false);
    clickSound();
    if (eng::GameObject* panel = specialTattoosPanel.get(); panel && panel->rectTransform()) {
        closePanel(*panel, specialPanelRestY_, [this] {
            if (auto* seq = sequenceOf(chr_data)) seq->enableAllMainFlags();
            if (eng::GameObject* bubble = guessImage.get()) {
                bubble->setActive(true);
                // The bubble pops up only if it is still small: at scale 0 it grows to 1, while at
                // 1 it is merely shown and doesn't jump.
                if (bubble->transform().localScale().x < 0.5f)
                    eng::tween::scale(bubble->transform(), 1.0f, 0.5f).setEase(eng::Ease::OutBack);
            }
        });
    }
    cancelInvoke("menuBack");
    invoke("menuBack", 0.3f, [this] { showButtonsForMainMenu(false); });
}

}  // namespace game
