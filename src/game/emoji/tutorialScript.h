// The Mix Emoji tutorial: a fixed row of steps, each with a pointing hand, an optional
// highlighted button and a line of text over a dimming overlay. Input outside the step is
// blocked: the reels' touch targets are off unless the step needs one, and the overlay sits
// between the scene's layers so that only the step's object is above it.
//
// Steps of this scene: 0 left shuffle, 1 right shuffle, 2 drag the left reel, 3 drag the
// right reel, 4 merge, 5 the games row (the button to go on with). The drag steps are
// fixed at 2 and 3. The tutorial counts as done (and says so in "isAllTutorialDone_MixEmoji")
// when the player presses the button the last step points at.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class Image;
class Text;
}  // namespace eng

namespace game {

class MixEmojieController;

class tutorialScript : public eng::Component {
public:
    static inline eng::Ref<tutorialScript> instance;

    bool isDebugMode = false;
    bool isTutorial = true;
    eng::Ref<eng::GameObject> leftScroller, rightScroller;
    eng::Ref<eng::Image> leftScrollRect, rightScrollRect;
    eng::Ref<eng::GameObject> mergeBtn;
    eng::Ref<eng::CanvasGroup> myCanvasGroup;
    std::vector<eng::Ref<eng::GameObject>> buttons;        // per step, may be empty
    std::vector<eng::Ref<eng::GameObject>> tutorialHands;  // per step
    std::vector<std::string> tutorialStrings;
    eng::Ref<eng::Text> tutoText;
    int myIndex = 0;
    eng::Ref<eng::GameObject> transitionBtnsOBJ;
    eng::Ref<eng::GameObject> mergeArea;
    eng::Ref<eng::CanvasGroup> mixBtn, drawBtn, findBtn;
    bool isLeftDrag = false, isRightDrag = false;
    eng::Ref<MixEmojieController> mix;  // to see the tutorial's merge end
    eng::Ref<eng::GameObject> handsLayer;  // hands and text, always above the overlay

    static constexpr int kLeftDragStep = 2, kRightDragStep = 3, kMergeStep = 4, kLastStep = 5;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void showTutorial(int index);
    void leftShuffle_buttonClicked(int childIndex);
    void rightShuffle_buttonClicked(int childIndex);
    void leftScrollerDrag();
    void rightScrollerDrag();
    void mergeBtnFun();
    void closeTutorial(const std::string& sprite);
    void ChnageOrdertransitionBtnsFun();
    void changeAlphaValueOfBtns();
    void showAdOnMergeBtn();
    void changeLeftScrollerIndex();
    void changeRightScrollerIndex();
    void AfterDoingLeftScrollerIndex();
    void AfterDoingRightScrollerIndex();
    // The last step's button was pressed: the tutorial is over.
    void lastStepDone();

    // What the step waits for, for the autoplay visit: the object to press (or drag), and
    // whether it waits at all right now.
    bool waitingForPlayer() const { return waiting_; }
    bool stepIsDrag() const { return myIndex == kLeftDragStep || myIndex == kRightDragStep; }
    eng::GameObject* stepTarget() const;
    bool finished() const { return finished_; }

private:
    void hideStep();
    void fadeOverlayOut(float seconds);
    void raise(eng::GameObject* obj);  // just above the overlay
    void lower(eng::GameObject* obj);  // just below it
    void touch(eng::Image* target, bool on);
    void next();

    bool waiting_ = false;
    bool finished_ = false;
    bool mergeSeenRunning_ = false;
    bool watchingMerge_ = false;
};

}  // namespace game
