// The emoji link puzzles of the puzzle scene.
//
// PuzzleEmojiLevel: every left cell has one partner on the right (same pair number). A drag
// that starts on a cell draws a line from it that follows the finger; reaching a cell of
// the other side links the two and pins the line (always the start cell's line). Linking a
// cell again breaks its old link. On the very first play ("zavrelCurrentLevel" 0) a hand
// shows the first three links, one pair at a time.
//
// PuzzleEmojiLevelTwoPicMatch: the player first presses one or two pictures on the left; a
// pressed picture can then be dragged onto a right frame, which links them (and copies the
// picture into the frame while only one is pressed). Drags start only on the left. Solved
// when every pressed picture has pair number 1.
//
// A cell is touched when the drag marker (the finger) enters its rect; a cell whose
// `touchable` is off (its collider switched off) is passed over.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"

namespace eng {
class Image;
}

namespace game {

class LinkLine;
class puzzleGameController;
class DontDestroyGameObject;

class puzzleCellScript : public eng::Component {
public:
    eng::Ref<puzzleGameController> puzzleGameControllerOBJ;
    eng::Ref<eng::Component> puzzleEmojiLevelOBJ;
    int serialNumber = 0;
    bool left = false, right = false;
    eng::Ref<LinkLine> lineOBJ;
    eng::Ref<eng::GameObject> fromObject;
    eng::Ref<puzzleCellScript> toObject;
    std::string defaultOption, correctOption, hintOption;
    eng::Ref<eng::Image> cellImage;  // the marker
    eng::Ref<eng::Image> highlight;  // faded between 0 and 1
    bool touchable = true;           // the cell's collider
    bool CanDragAble = false;        // two-picture cells: true = never pressed or dragged from

    void awake() override;
    // Where lines end on this cell (its child 1).
    eng::Vec3 anchor() const;
    bool contains(eng::Vec2 world) const;
    void lineOn(bool on);
    bool lineShown() const;
};

class PuzzleEmojiLevel : public eng::Component {
public:
    static inline eng::Ref<PuzzleEmojiLevel> instance;

    eng::Ref<puzzleGameController> puzzleGameControllerOBJ;
    eng::Ref<DontDestroyGameObject> dontDestroyGameObjectOBJ;
    eng::Ref<eng::GameObject> leftGridsParent, rightGridsParent;
    std::vector<eng::Ref<puzzleCellScript>> leftGridItems, rightGridItems;
    bool hasMarker = false;  // dragObject: the finger's marker is live in this drag
    eng::Vec2 markerAt;
    eng::Ref<puzzleCellScript> object_1, object_2;
    eng::Ref<eng::GameObject> tutoHand;
    eng::Ref<LinkLine> tutoHand_line;
    std::vector<eng::Vec2> leftHandPositions, rightHandPositions;
    int handTutoIndex = 0;
    bool isHandTuto = false;
    bool isCollided = false;
    // Input is held while something covers the level (a dialog, the settings panel).
    std::function<bool()> inputBlocked;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void hintOptionInEmojiPuzzle();
    bool isGameCompleted() const;
    virtual bool isLevelPassOrFaield() const;
    void disableAllLines(puzzleCellScript* cell);
    void randomizeThePositions();
    void dissableAllLeftCells();
    void dissableAllRightCells();
    void enableAllCells();
    void restartTheLevelAgain();
    void switchTheLevel();
    void killHandTuto();
    void showHandTutoAgain();
    void showTutorialStep(int n);
    // Lays the cells out by their sibling order (after randomizeThePositions).
    void layoutGrids();
    // The touched cell: what a marker entering it does.
    virtual void touchCell(puzzleCellScript& cell);
    // Whether a drag is under way (the controller waits with its checks until none is).
    bool dragging() const { return hasMarker || object_1 || object_2; }
    // Links made in this level so far.
    int linksMade() const { return linksMade_; }
    std::vector<puzzleCellScript*> cells() const;

protected:
    virtual void onTouchDown();
    virtual void onRelease();
    void makeLink(puzzleCellScript& s, puzzleCellScript& t);
    void breakLinkOf(puzzleCellScript& cell, bool fade);
    void pulse(puzzleCellScript& cell, float to);
    void fadeHighlight(puzzleCellScript* cell, float alpha);
    void startDragFrom(puzzleCellScript& cell);
    eng::Routine flyIn();
    eng::Routine takeDown();
    bool twoPic_ = false;
    int linksMade_ = 0;
    std::vector<eng::Ref<puzzleCellScript>> inside_;
};

class PuzzleEmojiLevelTwoPicMatch : public PuzzleEmojiLevel {
public:
    static inline eng::Ref<PuzzleEmojiLevelTwoPicMatch> instance;

    std::vector<eng::Ref<puzzleCellScript>> TriggermatchObject;
    eng::Ref<eng::GameObject> NotDragAbleObject;
    std::string DefaultSprite;
    eng::Vec2 DragAbleInitialPosition;
    eng::Ref<eng::Image> DullImage;
    eng::Ref<eng::GameObject> ChildDullObject;
    std::vector<eng::Ref<eng::GameObject>> EqualMark;

    PuzzleEmojiLevelTwoPicMatch() { twoPic_ = true; }
    void awake() override;
    void start() override;
    void onDestroy() override;

    // A press on a cell (puzzleCellTwoPicMatch.OnMouseDown).
    void pressCell(puzzleCellScript& cell);
    void ShowHint();
    void EqualMarkActive(int index);
    void RemoveAllImageWillNotConnected();
    bool isLevelPassOrFaield() const override;
    void touchCell(puzzleCellScript& cell) override;
    // Every right frame holds a picture.
    bool framesFilled() const;

protected:
    void onTouchDown() override;
    void onRelease() override;
};

}  // namespace game
