// The studio hub's controller: one customer a day walks in, asks for a tattoo, is sent to
// the drawing scene, comes back wearing it, reacts happily and walks out while the next
// one walks in. It owns the studio's progress counters (day, main level, customer), grants
// the starting tools, marks the VIP and special days, gates the store and the tool shop
// for one remote test group, and opens the gallery, tool shop, decor store and settings.
//
// The saved counters and the day's rules are StudioProgress, the tool gifts DayGifts, the
// customer's moves CustomerTurn; this class keeps the timing of the day.
//
// Sections of the implementation:
//   mainMenu_zavrel.cpp          start, day set-up, menu, play, receiving the served
//                                customer and the reaction, skip
//   mainMenu_zavrelArrival.cpp   a customer walking in and turning to the player
//   mainMenu_zavrelPanels.cpp    store and shop tints, the panels, speech bubbles, tutorial
//   mainMenu_zavrelFlags.cpp     the flags button and panel, the special tattoo panel
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/levels/LevelCatalog.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class ScrollRect;
class Text;
}  // namespace eng

namespace game {

class characterData;
class unlockedColorScript;

// The panels other parts of the studio put into the hub. Each is optional; an empty one is
// skipped the way a guarded call finds no controller.
struct HubPanelHooks {
    std::function<void()> openCatalog;      // the gallery (its fade and gate included)
    std::function<void()> openShop;         // the tool shop, likewise
    std::function<void()> openStore;        // the decor store, likewise
    std::function<void()> applySavedDecor;  // the saved wall, floor and table, at hub start
};

class mainMenu_zavrel : public eng::Component {
public:
    static inline eng::Ref<mainMenu_zavrel> instance;

    // ---- configuration set by the scene ----
    bool isDebugMode = false;
    int debugLevel = 0;
    int totalCharacters = 1;
    int totalMainLevels = 1;
    eng::Vec3 walkPrefabInstantiatedPosition;
    eng::Vec3 walkPrefabInstantiatedRotation{0, 30, 0};
    eng::Vec3 walkPrefabDestinationPosition{0.15f, -2.171f, -0.57f};
    eng::Vec3 walkPrefabDestinationScale{5.3f, 5.3f, 5.3f};
    eng::Vec3 PrefabStartScale{5.3f, 5.3f, 5.3f};
    eng::Vec3 standPrefabInstantiatedPosition{0.15f, -2.171f, -0.57f};
    eng::Vec3 standPrefabInstantiatedPosition_scale{5.3f, 5.3f, 5.3f};
    // Where a customer walks when it leaves.
    eng::Vec3 leavePosition{4, -8.49f, 8.29f};
    eng::Ref<eng::GameObject> characterParent;  // customers are created under it

    eng::Ref<eng::GameObject> cameraObj;
    eng::Vec3 cameraDefaultPosition, cameraDefaultRotation;
    std::vector<eng::Vec3> levelRotations;

    // Animator states of the customer template: the walking one, and the happy reactions
    // used in turn.
    std::string walkedCustomerAnimator = "idle";
    std::vector<std::string> happyCustomerAnimator;

    std::vector<eng::Ref<eng::GameObject>> levelsGuess;  // request pictures by main level
    std::vector<eng::Ref<eng::Animator>> levelsGuess_anims;
    eng::Ref<eng::GameObject> guessImage;  // the request bubble
    eng::Ref<eng::Image> guesssprite;
    eng::Ref<eng::GameObject> ThankYouText;

    eng::Ref<eng::Button> playBtn, playBtn_vip, skipBtn;
    float buttonScaleValue = 0.1f;
    eng::Ref<eng::GameObject> dayPanel, dayPanelParent;
    eng::Ref<eng::Text> dayText;
    eng::Ref<eng::GameObject> showBtn_new, storeBtn_new, galleryBtn_new, noAdsBtn_new;
    eng::Ref<eng::CanvasGroup> canvas_group, buttonsInCanvasGroup;
    eng::Ref<eng::GameObject> leftDoor, rightDoor;
    eng::Ref<eng::Button> possesBtn;
    eng::Ref<eng::GameObject> shop_speechText, store_speechText, gallery_speechText;
    std::vector<eng::Ref<eng::GameObject>> shopBtn_items, storeBtn_items;
    eng::Color grey_scale_obj{0.45f, 0.45f, 0.45f, 1};
    eng::Color white_scale_obj{1, 1, 1, 1};
    eng::Ref<eng::Animator> shopAnimBtn, storeAnimBtn;
    eng::Ref<eng::ParticleSystem> shopParticles, storeParticles, shopOpenParticles, storeOpenParticles;
    eng::Ref<eng::AudioSource> openingSound;
    eng::Ref<eng::Image> shopTutorial, tutorialFocusPoint_Sprite;
    eng::Ref<eng::GameObject> tutorialFocusPoint, storeFocusPoint, shopFocusPoint, galleryFocusPoint;
    eng::Ref<eng::Image> fadeScreen;
    eng::Ref<eng::GameObject> catalogPanel, parentOBJ;
    eng::Ref<eng::GameObject> shopBtn, galleryBtn;  // the older side buttons
    eng::Ref<eng::AudioSource> characterComingSound, footStepSound, guessSound, playBtnZoomSound, thankYouSound;
    eng::Ref<eng::ParticleSystem> happyParticles;
    HubPanelHooks panels;
    // Draws a served tattoo from its level in the painted colours onto the customer's tattoo
    // canvas, for a return without the drawing scene's own canvas.
    std::function<void(eng::GameObject& canvas, LevelFolder folder, int index)> drawServedTattoo;

    // ---- flags and special tattoos ----
    eng::Ref<eng::Animator> flagsBtn;
    eng::Ref<eng::GameObject> flagsPanel;
    eng::Ref<eng::ScrollRect> falgs_scroll_rect;
    eng::Ref<eng::GameObject> falgs_scroll_content;
    eng::Ref<eng::GameObject> flagsPanelCloseBtn;
    std::vector<eng::Ref<eng::GameObject>> flagsDrawingBtn;
    eng::Ref<unlockedColorScript> U_C_S;
    std::vector<std::string> smallTattoos;  // sprite names; each is also its served key
    std::vector<std::string> mainTattoos;   // pictures of the main tattoos, by main level
    eng::Ref<eng::GameObject> specialTattoosPanel;
    eng::Ref<eng::Image> specialTattoo_1, specialTattoo_2, specialTattoo_3;
    eng::Ref<eng::GameObject> crossBtnSpecialLevel;
    eng::Ref<unlockedColorScript> U_C_S_specialLevel;

    // ---- run-time state ----
    int topLevelNum = 0;
    int zavrelCurrentLevel = 0;
    int zavrelCurrent_character = 0;
    bool playVipLevel = false;
    float playBtnDelay = 0;
    eng::Vec3 tempScale{1, 1, 1};
    int characterPosIndex = 0;
    bool isAllLevelsCompleted = false;
    eng::Ref<eng::Animator> walkCustomerAnim, standedCustomerAnim;
    eng::Ref<characterData> chr_data, chr_data_stand;
    eng::Ref<eng::Animator> standedCustomerAnim_backup, walkCustomerAnim_backup;
    eng::Ref<characterData> chr_data_stand_backup;
    eng::Ref<eng::GameObject> tempOBJ;
    bool isStoreInfoStart = false;

    // ---- lifecycle ----
    void awake() override;
    void start() override;
    void onDestroy() override;

    // ---- controls of the hub ----
    void playBtnFun();
    void playRewardedVideo_VIPClient();
    void skipBtnFun();
    void changeChrPosses();
    void showSettingPanal();
    void openCatalogPanel();
    void openShopPanel();
    void storeBtnFun();
    void showCatalogSpeechText();
    void showShopSpeechText();
    void showStoreSpeechText();
    void removeAdsBtnFun();
    void showStoreTutorial();
    void showShopTutorial();
    void showGalleryTutorial();
    void setFocusPointOnShopGun() {}
    void setFocusPointOnPurchaseBtn() {}
    void showShopBtn();
    void showShopBtn_Direct();

    // ---- called by other parts ----
    void showButtonsForMainMenu(bool value = true);
    void showFadeScreen();
    void hideMainMenuButtons();
    // Hides or shows the request bubble and the customer together (the panels cover the
    // studio while they are open).
    void setStudioShown(bool shown);
    // Hides the flags button, or brings it back if it was up when it was hidden.
    void setFlagsButtonShown(bool shown);

    // ---- flags and special tattoos ----
    void showFlagsBtn();
    void flagsBtnFun();
    void closeflagsBtnFun();
    void flagsDrawingBtnFun(int flagIndex);
    void rewardedCallBack_flags();
    void disableAllFlagsAnim();
    void hideFlagsTutorial();
    // The preview of a flag that entered the arrow.
    void previewFlag(int flagIndex);
    void assignSpecialTattoosToPanel();
    void assignSpecialTattoosFun(const std::string& tattoo1, const std::string& tattoo2, const std::string& tattoo3);
    void smallLevelFun(eng::Image& image_png);
    void rewardedCallbackFun_forSpecialLevel();
    void crossBtnSpecialLevel_fun();

    // ---- state for tests and the autoplay's eyes ----
    bool isSpecialDay() const;
    int dayNumber() const { return topLevelNum + 1; }
    eng::GameObject* currentCustomer() const;
    eng::GameObject* leavingCustomer() const { return tempOBJ.get(); }

    // ---- internal steps, public for the scene's timing ----
    void startTheGame();
    void prefabToInstantiate();
    void walkedCustomer();
    void letsMoveChar();
    void close_the_door_fun();
    void showPlayBtn();
    void showPlayButton();
    void checkStoreRegistration();
    void checkShopRegistration();
    void greyScale_storeBtnFun();
    void whiteScale_storeBtnFun();
    void greyScale_shopBtnFun();
    void whiteScale_shopBtnFun();
    void showTattoo();
    void destroyTattooCanvas();
    void showTransitionLayer();
    void resetGuess();
    void disableAllGuesses();
    void getStoreInfo();

private:
    eng::Routine showCustomerReaction();
    void arrivedAtDestination();
    void turnedToPlayer();
    void receiveServedCustomer();
    void checkToolIndices();
    void revealPlayButton(eng::Button& button, bool vip);
    void pulse(eng::Button& button);
    void showSpeechBubble(eng::GameObject* bubble);
    void showTutorial(eng::GameObject* focus);
    void startDrawingScene();
    void setFlagsButtonPlaced();
    void tint(std::vector<eng::Ref<eng::GameObject>>& items, eng::Color c);
    // The decor store and the tool shop open on these days in the gated test group.
    static constexpr int kStoreOpenDay = 4, kShopOpenDay = 7;
    struct Gate {
        int openDay;
        const char* doneKey;
        std::vector<eng::Ref<eng::GameObject>>& items;
        const eng::Ref<eng::ParticleSystem>& openParticles;
        const eng::Ref<eng::ParticleSystem>& particles;
        const eng::Ref<eng::Animator>& anim;
        void (mainMenu_zavrel::*tutorial)();
    };
    void runGate(const Gate& g);
    bool sfxOn() const;
    void playSfx(eng::AudioSource* s) const;
    int forceWorking() const;

    eng::RoutineHandle reaction_;
    eng::Ref<eng::GameObject> customer_;  // the customer created by the latest day set-up
    eng::Vec3 playScale_{1, 1, 1}, vipScale_{1, 1, 1};
    float flagsPanelRestY_ = 0, specialPanelRestY_ = 0;
    bool flagsHiddenByPanel_ = false;
    bool galleryTutorialDue_ = false;
};

}  // namespace game
