// The tool shop: three tabs (guns, sprays, sponges), a detail panel for the tool under the
// cursor, and the ways to get a tool that is not owned: free, locked, bought with cash or
// earned with rewarded videos; plus 500 cash for one rewarded video.
//
// The cursor kind flags (isForGun, ...) are cleared by every tab opening, so buy and select
// act only on a tool the player picked after the tab opened. Ownership and video counts
// are stored at once; the selected-tool keys when the player selects.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/HubHooks.h"
#include "game/shop/ToolCatalog.h"

namespace eng {
class Animator;
class CanvasGroup;
class Image;
class ScrollRect;
}  // namespace eng

namespace game {

class shopButtonOptions;

class shopController : public eng::Component {
public:
    static inline eng::Ref<shopController> instance;

    HubHooks hub;
    eng::Ref<eng::CanvasGroup> shopPanel;
    eng::Ref<eng::GameObject> gunsTab, sprayTab, spunchTab;
    eng::Ref<eng::ScrollRect> gunsScroller;
    eng::Ref<eng::GameObject> gunsContent;
    // Per kind, in index order.
    std::vector<eng::Ref<shopButtonOptions>> gunsBtns, sprayBtns, spunchBtns;
    std::vector<eng::Ref<eng::GameObject>> gunsBtns_locks, sprayBtns_locks, spunchBtns_locks;
    std::vector<eng::Ref<eng::GameObject>> gunsBtns_tick, sprayBtns_tick, spunchBtns_tick;
    std::vector<eng::Ref<eng::GameObject>> gunsYellowImages, sprayYellowImages, spunchYellowImages;
    std::vector<eng::Ref<eng::Image>> gunsPng, sprayPng, spunchPng;
    eng::Ref<eng::Image> displayGun, displaySpray, displaySpunch;
    eng::Ref<eng::Animator> cashBtnAnim;
    eng::Ref<eng::GameObject> noCashText;

    // ---- run time ----
    int indexForSelected = 0;
    bool isForGun = false, isForSpray = false, isForSpunch = false;
    int tab_index = 0;
    int actualRewardedNumber = 0;

    void awake() override;
    void start() override;

    void openShopPanel();
    void openGunsTab();
    void openSprayTab();
    void openSpunchTab();
    void shopRightBtn();
    void shopLeftBtn();
    void selectGunBtn(int index);
    void selectSprayBtn(int index);
    void selectSpunchBtn(int index);
    void global_selectBtnFun();
    void showRewardedVideosFun();
    void CALL_BACK_FOR_SHOP();
    void unlockItemFromCash();
    void watchVideoFor_500_points();
    void CallbackAfterWatchVideoForCash();
    void closeShopPanel();
    void close_shop_sub();
    void updateShopStatus();

    // The tool under the cursor, or null right after a tab opened.
    shopButtonOptions* cursorTool() const;
    // Shown, not closing, and settled (the gun list has risen into place).
    bool isOpen() const;

private:
    struct KindLists {
        std::vector<eng::Ref<shopButtonOptions>>* btns;
        std::vector<eng::Ref<eng::GameObject>>* locks;
        std::vector<eng::Ref<eng::GameObject>>* ticks;
        std::vector<eng::Ref<eng::GameObject>>* highlights;
        std::vector<eng::Ref<eng::Image>>* pngs;
        eng::Ref<eng::Image>* display;
        eng::Ref<eng::GameObject>* tab;
    };
    KindLists lists(ToolKind kind);
    bool cursorKind(ToolKind& out) const;
    void openTab(ToolKind kind);
    void selectTool(ToolKind kind, int index);
    void showTab(int index);
    void selectCursorTool(bool updateControls);
    void clickSound();
    bool closing_ = false;
};

}  // namespace game
