// The emoji games' part of --autoplay: on day 2, before the sketch starts, it leaves the
// drawing scene through its Mix Emoji control and visits every emoji game, as a player
// would, through simulated pointer input only:
//
//   Mix Emoji (first time)  follows the tutorial's hand step by step, then takes the draw
//                           button the tutorial leaves on, back to the drawing scene
//   Mix Emoji again         three merges; a reward-marked pair cannot merge without a
//                           video, so then it pulls the lever for a new pair
//   Find Emoji              one whole round: the tutorial puzzle, then answers until the
//                           clock runs out, declines (or takes) the extra time, and looks at
//                           the leaderboard
//   the puzzle scene        solves two levels by dragging each left emoji to its partner
//   the level board         the first time: watches the cut scene's story, colours its six
//                           emoji with drags of the paint pen and presses PLAY; then, on the
//                           level selection, presses the current level, back into the puzzles
//   back to drawing         where the drawing player takes over for the day's level
//
// It reads the scenes to see what a player would see (which buttons are up, where cells
// are, which pair belongs together); pauses come from eng::Random, so a run repeats for a
// given --seed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace app {

class AutoplayEmoji {
public:
    // Whether the visit wants this frame (the other players wait meanwhile).
    bool wantsControl();
    void tick();

private:
    enum class Stage { Waiting, OpenMix, MixTutorial, BackToDrawing, OpenMixAgain, Merges, OpenFind, FindRound,
                       OpenPuzzle, Puzzles, LevelBoard, ColourPage, PickLevel, BackToDrawingLast, Done };
    bool tap(eng::GameObject* obj);
    bool tapAt(eng::Vec2 p);
    void drag(eng::Vec2 from, eng::Vec2 to, int frames);
    // One press carried through `path` (at least two points), `framesPerLeg` frames from each
    // point to the next; a point given twice running holds the finger still for a leg.
    void dragAlong(std::vector<eng::Vec2> path, int framesPerLeg);
    bool fingerBusy();
    void mix(eng::Scene& scene);
    void tutorial(eng::Scene& scene);
    void find(eng::Scene& scene);
    void puzzle(eng::Scene& scene);
    // The level board's part (AutoplayEmojiBoard.cpp).
    void cutScene(eng::Scene& scene);
    void colourStroke(eng::Scene& scene);
    void levelSelection(eng::Scene& scene);

    Stage stage_ = Stage::Waiting;
    int wait_ = 0;
    // The finger: a tap is down one frame and up the next; a drag moves along `path_`,
    // `legFrames_` frames a leg, `dragStep_` frames of it done.
    bool down_ = false;
    eng::Vec2 at_;
    std::vector<eng::Vec2> path_;
    int legFrames_ = 0, dragStep_ = 0;
    int merges_ = 0;
    int lastMergeCount_ = 0;
    int puzzlesSolved_ = 0;
    int startPuzzleCount_ = -1;
    long long frames_ = 0;
    int boardLooked_ = 0;
    bool cameFromStudio_ = false;
    int seenStep_ = -1;  // the tutorial step last read
    const void* lastLevel_ = nullptr;  // the puzzle level last looked at
    // The colour page: the strokes of the pen so far, and where the pen and the emoji were
    // at the last look (the page pops in; the pen is taken up only once all is still).
    int strokes_ = 0;
    int boardPresses_ = 0;  // presses of the level board button
    std::vector<eng::Vec2> pageLook_;
    // The scene last seen, and the frames a newly loaded one is given before the first tap.
    const eng::Scene* seenScene_ = nullptr;
    std::string seenSceneName_;
    static constexpr int kSettleFrames = 20;
    // The control last aimed at, and where it was.
    const eng::GameObject* aimed_ = nullptr;
    eng::Vec2 aimedAt_;
};

}  // namespace app
