// The puzzle scene's controller: it plays the levels of the data files in turn (emoji and
// two-picture levels as the files order them), decides when a level is over, pays a solved
// one, and counts solved levels in "emojiPuzzleLevel" (the next level is that count modulo
// the number of levels, so the last one wraps to the first).
//
// A level is over when every left cell is linked (emoji puzzle) or every frame is filled
// (two-picture puzzle), checked once no finger is down: solved -> coins, a short win
// burst, the next level; not solved -> "Try again", the same level again.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class ParticleSystem;
class Text;
}  // namespace eng

namespace game {

class PuzzleEmojiLevel;

class puzzleGameController : public eng::Component {
public:
    static inline eng::Ref<puzzleGameController> instance;

    eng::Ref<PuzzleEmojiLevel> puzzleEmojiLevelOBJ;
    eng::Ref<eng::AudioSource> tapSound;
    int levelCount = 0;
    int Coins = 15;
    // Builds level `index` (0-based, of levelCount) under the scene; returns the level.
    std::function<PuzzleEmojiLevel*(int index)> buildLevel;
    eng::Ref<eng::Text> levelText;       // "LEVEL n"
    eng::Ref<eng::Text> resultText;      // "Great!" / "Try again"
    eng::Ref<eng::ParticleSystem> winBurst;
    std::function<void()> onSolved;      // the hub's progress picture

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void hintOptionInEmojiPuzzle();
    void spinBtnFun();
    // The level board control: the first visit plays the emoji puzzles' cut scene (which
    // ends in the level selection), later visits open the level selection at once.
    void levelsBtnFun();
    void hideTheBanner();
    // The level now played (0-based) and how many were solved.
    int currentIndex() const;
    int solvedCount() const;
    void loadCurrentLevel();

private:
    void finishLevel(bool passed);
    bool ending_ = false;
};

}  // namespace game
