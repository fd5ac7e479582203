// The drawing scene's controller. It places the level template and runs its stages in a
// fixed order: sketching along the splines, colour painting step by step, soap spray and
// foam sponge, then the finish that shows the level complete screen.
//
// Sections (the .cpp files follow them):
//   GameplayScript.cpp          scene start (SceneStart), level placing (LevelPlacement), stage
//                               start, Next/skip (LevelChoice), shared helpers
//   GameplayScriptSketch.cpp    the sketch: pen, hold button, markers, zoom per spline (in SketchStage)
//   GameplayScriptPainting.cpp  colours, painting steps, Next of a step (the work is in PaintStage)
//   GameplayScriptCleaning.cpp  spray, sponge, the finish (the work is in CleanStage)
//   GameplayScriptControls.cpp  the controls, each in its own class: undo (UndoControl), restart and
//                               navigation (SceneNavigation), removal done buttons (RemovalDoneButtons),
//                               gift box and hints (GiftBox), photo (ScreenPhoto), pen for a video
//                               (PenReward), shop panels (ShopPanels)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/gameplay/CleanStage.h"
#include "game/gameplay/GiftBox.h"
#include "game/gameplay/LevelPlacement.h"
#include "game/gameplay/PaintStage.h"
#include "game/gameplay/PenReward.h"
#include "game/gameplay/RemovalDoneButtons.h"
#include "game/gameplay/SceneNavigation.h"
#include "game/gameplay/SceneStart.h"
#include "game/gameplay/ScreenPhoto.h"
#include "game/gameplay/ShopPanels.h"
#include "game/gameplay/SketchStage.h"
#include "game/gameplay/UndoControl.h"
#include "game/gameplay/GameplayHooks.h"
#include "game/gameplay/LevelsManager.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class Graphic;
class Image;
class LineRenderer;
class ParticleSystem;
class RectTransform;
class Renderable;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace game {

class LevelsManager;
class draggableScript;
class drawingPenScript;

class GameplayScript : public eng::Component {
public:
    static inline eng::Ref<GameplayScript> instance;

    // ---- level and scene (placing) ----
    bool isDebugMode = false;
    int levelToPlay = 0;
    eng::Ref<LevelsManager> levelManagerObj;
    eng::Ref<eng::GameObject> instantiatedLevel;
    eng::Ref<eng::GameObject> canvasObject;
    eng::Ref<eng::Text> levelText;
    int topLevelNum = 0;
    int mySplineIndex = 0;
    int splineIndex = 0;
    int currentStepIndexPainting = 0;
    eng::Ref<eng::GameObject> simpleSkinBackground, darkSkinBackground;
    eng::Ref<eng::GameObject> transitionLayerStart;
    eng::Ref<eng::CanvasGroup> tapToStart_tuto;
    eng::Ref<eng::Text> selectTheColor;
    eng::Ref<eng::GameObject> colorsTutoHand;
    eng::Ref<eng::GameObject> nextBtn, nextBtn_painting;
    eng::Ref<draggableScript> draggableScriptOBJ, paintingPen, soapSpray, foam_spunch;
    eng::Ref<eng::LineRenderer> lineForPainting;

    // ---- sketch ----
    eng::Ref<eng::GameObject> DrawingPen;
    eng::Ref<eng::GameObject> inner_DrawingPen;
    eng::Ref<drawingPenScript> drawingPenScriptOBJ;
    eng::Ref<eng::GameObject> drawSketchBtn;
    eng::Ref<eng::Button> undoBtn;
    eng::Ref<eng::GameObject> settingsBtn, restartBtn;  // UI rects
    eng::Ref<eng::AudioSource> sketchingSound, completionSound;
    eng::Ref<eng::ParticleSystem> levelCompleteParticles_1, levelCompleteParticles_2;
    eng::Ref<eng::AudioSource> stepDoneSound_praise;  // the praise effect's step sound
    eng::Ref<eng::CanvasGroup> loadingCanvas;
    std::vector<eng::Vec3> circlePositions;
    bool isSplineEnd = false;
    bool splineChangeTriggered = false;
    bool zoomInAction = false;
    bool isSketchBtnPressed = false;
    int tattoSketchSoundIndex = 0;

    // ---- painting ----
    eng::Ref<eng::GameObject> colorsPanel;
    std::vector<eng::Ref<eng::Image>> colorBtns;
    std::vector<eng::Ref<eng::GameObject>> colorSelectionOutline;
    eng::Ref<eng::GameObject> rewardedColorBtn;
    bool isVideoWatchedForOneColor = false;
    eng::Color selectedColor;
    eng::Ref<eng::Renderable> markerColor;  // the marker tip, shown in the chosen colour
    bool isActualColorChoose = false;
    bool isActualColorSelected = false;
    eng::Ref<eng::CanvasGroup> firstTimeColorTuto;
    eng::Ref<eng::GameObject> infinityLoop_tuto;
    eng::Ref<eng::AudioSource> showDoneBtnSound, stepDoneSound;
    // The rewarded colour (button 1) waits for a video on later days.
    bool isRewardedColorLocked = false;
    static constexpr int kActualColorButton = 1;
    // Name of a sketch marker's picture child (popped in; the marker keeps the trigger).
    static constexpr const char* kMarkerIcon = "icon";

    // ---- spray, sponge, finish and controls ----
    eng::Ref<eng::GameObject> nextBtn_spray, nextBtn_spunch;
    eng::Ref<eng::CanvasGroup> gameUi_OBJ;
    eng::Ref<eng::GameObject> levelCompleteScreen;
    eng::Ref<eng::GameObject> laserDoneBtn, safteyDoneBtn, ointmentDoneBtn;
    eng::Ref<eng::ParticleSystem> afterShaveParticles;
    eng::Ref<eng::GameObject> giftBoxObj, chestBox, tapToOpenBtn, tapToContinueBtn;
    eng::Ref<eng::Animator> chestANIM;
    eng::Ref<eng::AudioSource> giftOpenSound;
    eng::Ref<eng::GameObject> flashImage;
    eng::Ref<eng::CanvasGroup> levelCompleteTuto, levelCompleteTuto_3rdCase;
    eng::Ref<eng::GameObject> levelCompleteTutoHand, levelCompleteTutoHand_3rdCase;
    eng::Ref<eng::CanvasGroup> mixBtn, drawBtn, findBtn;
    eng::Ref<eng::AudioSource> levelCompleteSound;
    eng::Ref<eng::Animator> screenShotBtn;
    eng::Ref<eng::CanvasGroup> penObjectGroup, LevelObjectGroup;
    eng::Ref<eng::GameObject> penScrollRect, LevelScrollRect;
    eng::Ref<eng::GameObject> LevelContent;
    // How fast the pain needle falls back while nothing is drawn (read by the pain meter).
    float releasePain = 2;

    // Calls into the other scene parts (tool UI, praise, removal, analytics).
    GameplayHooks hooks;

    GameplayScript();
    void awake() override;
    void start() override;
    void update() override;

    // ---- level (placing and stages) ----
    void loadTheLevel(int currentLevel);
    void letsStartTheGame();
    void hideTheBanner();
    void Start_The_Game(int tatooFun);
    void Start_The_Game_Complicated();
    // Shared set-up of both starts: show the level, hand the tools the level table and the
    // pen the blob parent of `paintStep`. False without a placed level.
    bool prepareStages(int paintStep);
    void NextBtnFun();
    void backComplexLevelBtn();
    // The template path the level choice names (flags beat small, small beats main).
    static std::string levelTemplatePath(int currentLevel);

    // ---- sketch ----
    void startTheSketching(int tatooFun);
    void enableDrawingPen();
    void drawSketchBtn_Press();
    void drawSketchBtn_Release();
    void drawLineSketch();
    void switchThePoints();
    void enableEndPoint();
    void disbaleEndPoint(int splineIndex);
    void showAccurateLine();
    void startNextSpine();
    void sub_fun_after_sketch();
    void showOtherRemainingParts();
    void startTheParitningForSpriteRenderes();
    void inTheButtons();
    void outTheButtons();
    void letsStartSketchingAfterPenSelect();
    void showActualImage();
    void show_first_time_tuto();
    void start_painting_after_ad();

    // ---- painting ----
    void startThePainting(int stepIndex);
    void assignColorToBtns();
    void removeAllSelectionOutline();
    // A colour button was pressed: `index` is its place in colorBtns.
    void colorBtnFun(int index);
    void unlockedMyColor();
    void hideColorsPanel();
    void disableColorHighlighter();
    void nextBtn_paintingFun();
    void callFun_afterDelay();
    void painting_SubFun();
    void stepDoneSoundFun();
    void showDoneBtnSoundFun();
    void startThePainting_forComplicatedLevel(int stepIndex, float delay);
    void chooseColorForComplicatedLevel(float delay);

    // ---- spray, sponge, finish ----
    void showFormSpunch();
    void sprayFun_Delay();
    void spunchProcessDone();
    void showLevelCompletePanel();
    void showLevelComnpleteForOnlySketch();
    void showBanners_Simple_or_Collapsible();

    // ---- controls ----
    void clearCurrentData();
    void undoOptionFun();
    void reloadTheScene();
    void rewardUserOnLevelSkip();
    void laserDoneBtnFun();
    void safteyDoneBtnFun();
    void ointmentDoneBtnFun();
    void tapToOpenFun();
    void openTheChestBox();
    void showLevelCompleteParticles();
    void showLevelCompleteTuto();
    void showLevelCompleteTuto_3rdCase();
    void captureTheScreenshot();
    void watchVideoForGetBtn();
    void rewardedCallBackFunForGetPen();
    void no_thanks_BtnFun();
    void backBtnFun();
    void LoadEmojiMix();
    void LoadFindMatch();
    void openSettingsPanel();
    void penShopBtnFun();
    void shopBackBtnFun();
    void LevelShopBtnFun();
    void LevelshopBackBtnFun();

    // ---- helpers shared by the sections ----
    static bool soundOn();
    static bool vibrationOn();
    static void vibratePulse();
    int dayNumber() const { return topLevelNum + 1; }
    // The first level record of the placed level, or null.
    LevelsManager* manager() const;
    // The spline record being sketched, or null once the sketch is done.
    LevelsManager::splines* currentSpline() const;
    bool hasPaintingSteps() const;
    // Whether the button's object is shown and takes touches.
    void setSketchButton(bool shown, bool touches);
    bool sketchButtonShown() const;
    void sendProgression(const std::string& status, const std::string& name);
    void sendDesign(const std::string& name);
    void timerInterstitial();
    void playSound(eng::AudioSource* src);
    // The stages the scene runs in order; each works on the objects above.
    PaintStage& paintStage() { return paint_; }
    SketchStage& sketchStage() { return sketch_; }

private:
    SceneStart sceneStart_{*this};
    LevelPlacement placement_{*this};
    CleanStage clean_{*this};
    PaintStage paint_{*this};
    SketchStage sketch_{*this};
    UndoControl undo_{*this};
    RemovalDoneButtons removalDone_{*this};
    GiftBox gift_{*this};
    ScreenPhoto photo_{*this};
    PenReward penReward_{*this};
    SceneNavigation nav_{*this};
    ShopPanels shops_{*this};

    void hideDrawingControls();
    void undoSketch();
};

}  // namespace game
