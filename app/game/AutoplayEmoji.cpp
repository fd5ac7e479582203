#include "game/AutoplayEmoji.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/AutoplayLook.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/emoji/MixEmojieController.h"
#include "game/emoji/MixEmojieFindMatchController.h"
#include "game/emoji/PuzzleEmojiLevel.h"
#include "game/emoji/tutorialScript.h"

namespace app {

using look::activeScene;
using look::anyFind;
using look::centre;
using look::interactable;
using look::shown;

bool AutoplayEmoji::wantsControl() {
    if (down_) return true;  // finish the press that is under way
    if (stage_ == Stage::Done) return false;
    const std::string scene = activeScene();
    if (stage_ == Stage::Waiting) {
        // Day 2, the drawing scene has just opened from the studio: the visit starts before
        // the sketch.
        if (scene == game::scenes::Hub) cameFromStudio_ = true;
        if (scene != game::scenes::Gameplay || !cameFromStudio_ ||
            eng::Prefs::getInt(game::keys::topLevelNumber) != 1)
            return false;
        stage_ = Stage::OpenMix;
        wait_ = 90;
        return true;
    }
    if (scene == game::scenes::Loading) return true;
    if (scene == game::scenes::Gameplay) return stage_ == Stage::OpenMix || stage_ == Stage::OpenMixAgain;
    return scene == game::scenes::MixEmojie || scene == game::scenes::MixEmojieFindMatch ||
           scene == game::scenes::PuzzleEmoji || scene == game::scenes::CutScene ||
           scene == game::scenes::LevelSelection;
}

bool AutoplayEmoji::fingerBusy() {
    eng::Input& in = eng::Input::get();
    if (!path_.empty()) {
        ++dragStep_;
        const size_t leg = static_cast<size_t>((dragStep_ - 1) / legFrames_);
        const float k = static_cast<float>((dragStep_ - 1) % legFrames_ + 1) / static_cast<float>(legFrames_);
        at_ = path_[leg] + (path_[leg + 1] - path_[leg]) * k;
        in.injectPointer(0, eng::PointerPhase::Move, at_);
        if (dragStep_ == legFrames_ * static_cast<int>(path_.size() - 1)) {
            in.injectPointer(0, eng::PointerPhase::Up, at_);
            down_ = false;
            path_.clear();
            wait_ = 20 + eng::Random::range(0, 15);
        }
        return true;
    }
    if (down_) {
        in.injectPointer(0, eng::PointerPhase::Up, at_);
        down_ = false;
        wait_ = 25 + eng::Random::range(0, 20);
        return true;
    }
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    return false;
}

bool AutoplayEmoji::tapAt(eng::Vec2 p) {
    at_ = p;
    eng::Input::get().injectPointer(0, eng::PointerPhase::Down, p);
    down_ = true;
    return true;
}

bool AutoplayEmoji::tap(eng::GameObject* obj) {
    if (!interactable(obj)) return false;
    // Press only a control seen in the same place twice running: a layout still moving (a
    // banner coming or going shifts the safe area) would carry it away before the release.
    const eng::Vec2 c = centre(*obj);
    const bool still = obj == aimed_ && std::abs(c.x - aimedAt_.x) < 1 && std::abs(c.y - aimedAt_.y) < 1;
    aimed_ = obj;
    aimedAt_ = c;
    if (!still) return false;
    aimed_ = nullptr;
    return tapAt(c);
}

void AutoplayEmoji::drag(eng::Vec2 from, eng::Vec2 to, int frames) { dragAlong({from, to}, frames < 2 ? 2 : frames); }

void AutoplayEmoji::dragAlong(std::vector<eng::Vec2> path, int framesPerLeg) {
    if (path.size() < 2 || framesPerLeg < 1) return;
    path_ = std::move(path);
    legFrames_ = framesPerLeg;
    dragStep_ = 0;
    at_ = path_.front();
    eng::Input::get().injectPointer(0, eng::PointerPhase::Down, at_);
    down_ = true;
}

void AutoplayEmoji::tick() {
    ++frames_;
    eng::Engine* e = eng::Engine::current();
    eng::Scene* scene = e ? e->scenes().activeScene() : nullptr;
    if (!scene) return;
    const std::string name = scene->name();
    // A scene loaded at the end of the last frame has neither started nor been drawn: its
    // layout still follows the previous screen's banners (the safe area's bands) and moves
    // once the new screen shows or hides its own. Let it settle, as a player would look first.
    if ((scene != seenScene_ || name != seenSceneName_) && !down_) {
        seenScene_ = scene;
        seenSceneName_ = name;
        wait_ = std::max(wait_, kSettleFrames);
    }
    if (fingerBusy()) return;
    if (name == game::scenes::Gameplay) {
        if (stage_ == Stage::OpenMix || stage_ == Stage::OpenMixAgain) {
            if (tap(scene->find("mixEmojiBtn"))) stage_ = stage_ == Stage::OpenMix ? Stage::MixTutorial : Stage::Merges;
            else wait_ = 10;
        }
        return;
    }
    if (name == game::scenes::MixEmojie) mix(*scene);
    else if (name == game::scenes::MixEmojieFindMatch) find(*scene);
    else if (name == game::scenes::PuzzleEmoji) puzzle(*scene);
    else if (name == game::scenes::CutScene) cutScene(*scene);
    else if (name == game::scenes::LevelSelection) levelSelection(*scene);
}

void AutoplayEmoji::mix(eng::Scene& scene) {
    if (stage_ == Stage::MixTutorial) {
        tutorial(scene);
        return;
    }
    auto* mix = game::MixEmojieController::Instance.get();
    if (!mix) return;
    if (mix->mergesDone() != lastMergeCount_) {
        merges_ += mix->mergesDone() - lastMergeCount_;
        lastMergeCount_ = mix->mergesDone();
    }
    if (mix->merging()) return;
    if (merges_ >= 3) {
        stage_ = Stage::FindRound;
        if (!tap(anyFind("findBtn"))) wait_ = 10;
        return;
    }
    eng::GameObject* merge = anyFind("mergBtn");
    eng::GameObject* badge = anyFind("mergRewardIconObject");
    if (interactable(merge)) {
        // A reward-marked pair needs a video; without one, spin for a new pair.
        if (shown(badge)) {
            if (!tap(anyFind("pullLeverButton"))) wait_ = 10;
        } else {
            tap(merge);
            wait_ = 40;
        }
        return;
    }
    wait_ = 10;
}

void AutoplayEmoji::tutorial(eng::Scene& scene) {
    auto* t = game::tutorialScript::instance.get();
    if (!t || !t->isTutorial || !t->gameObject().activeInHierarchy() || t->finished()) {
        // Done (or never needed): the tutorial leaves the draw button on.
        stage_ = Stage::BackToDrawing;
        if (!tap(anyFind("drawBtn"))) wait_ = 10;
        else stage_ = Stage::OpenMixAgain;
        return;
    }
    if (!t->waitingForPlayer()) {
        wait_ = 10;
        return;
    }
    // Read the step first, as a player would.
    if (seenStep_ != t->myIndex) {
        seenStep_ = t->myIndex;
        wait_ = 70 + eng::Random::range(0, 20);
        return;
    }
    eng::GameObject* target = t->stepTarget();
    if (!target) {
        wait_ = 10;
        return;
    }
    if (t->stepIsDrag()) {
        eng::Vec2 c = centre(*target);
        drag(c, c + eng::Vec2{0, 260}, 24);
    } else if (tap(target) && t->myIndex == game::tutorialScript::kLastStep) {
        stage_ = Stage::OpenMixAgain;  // the tutorial's last button leads back to drawing
    }
}

void AutoplayEmoji::find(eng::Scene& scene) {
    auto* f = game::MixEmojieFindMatchController::Instance.get();
    if (!f) return;
    if (eng::GameObject* prompt = anyFind("noThanksBtn"); shown(prompt)) {
        tap(prompt);
        return;
    }
    if (eng::GameObject* ok = anyFind("okBtn"); shown(ok) && ok->parent() && ok->parent()->name() == "NoVideoTopDown") {
        tap(ok);
        return;
    }
    if (f->leaderboardShown()) {
        // Look at the board for a moment, then on to the puzzles.
        if (boardLooked_++ < 150) return;
        stage_ = Stage::Puzzles;
        if (!tap(anyFind("boardPuzzleBtn"))) wait_ = 10;
        return;
    }
    if (!f->acceptingPicks()) return;
    // Mostly right, now and then a slip (never on the tutorial puzzle).
    bool tutorialDone = eng::Prefs::getInt(game::keys::isAllTutorialDone_FindEmoji) == 1;
    bool right = !tutorialDone || eng::Random::range(0, 10) < 8;
    eng::GameObject* l = f->LeftCorrectTransform.get();
    eng::GameObject* r = f->RightCorrectTransFrom.get();
    if (!right) {
        int k = eng::Random::range(0, static_cast<int>(f->leftScrollItem.size()));
        l = f->leftScrollItem[static_cast<size_t>(k)].get();
    }
    if (f->leftIndux == -1) {
        if (l) tapAt(centre(*l));
    } else if (r) {
        tapAt(centre(*r));
    }
}

void AutoplayEmoji::puzzle(eng::Scene& scene) {
    if (startPuzzleCount_ < 0) startPuzzleCount_ = eng::Prefs::getInt(game::keys::emojiPuzzleLevel);
    puzzlesSolved_ = eng::Prefs::getInt(game::keys::emojiPuzzleLevel) - startPuzzleCount_;
    // The coin box greets every visit and covers the screen until it is closed.
    if (auto* box = anyFind("cointBoxDialog"); shown(box)) {
        if (!tap(box->findDeep("okBtn"))) wait_ = 10;
        return;
    }
    if (puzzlesSolved_ >= 2) {
        if (stage_ == Stage::Puzzles || stage_ == Stage::LevelBoard) {
            // Today's levels are done: a look at the level board, which comes back here.
            if (boardPresses_ < 3) {
                stage_ = Stage::LevelBoard;
                if (tap(anyFind("levelsBtn"))) ++boardPresses_;
                else wait_ = 10;
                return;
            }
            eng::Log::warning("autoplay: the level board does not open; back to drawing");
        }
        stage_ = Stage::Done;
        if (!tap(anyFind("drawBtn"))) {
            stage_ = Stage::BackToDrawingLast;
            wait_ = 10;
        }
        return;
    }
    auto* level = game::PuzzleEmojiLevel::instance.get();
    if (!level || level->dragging()) {
        wait_ = 10;
        return;
    }
    if (level != lastLevel_) {  // a new level: let it fly in and look at it first
        lastLevel_ = level;
        wait_ = 80;
        return;
    }
    // Drag a left emoji that is not yet with its partner onto the partner (for a
    // two-picture level: a right picture onto an empty frame).
    for (auto& l : level->leftGridItems) {
        game::puzzleCellScript* c = l.get();
        if (!c || !c->touchable) continue;
        if (auto* two = dynamic_cast<game::PuzzleEmojiLevelTwoPicMatch*>(level)) {
            if (c->serialNumber != 1 || c->toObject) continue;
            for (auto& r : two->rightGridItems)
                if (game::puzzleCellScript* f = r.get(); f && !f->toObject) {
                    drag(centre(c->gameObject()), centre(f->gameObject()), 30);
                    return;
                }
            continue;
        }
        game::puzzleCellScript* partner = c->toObject.get();
        if (partner && partner->serialNumber == c->serialNumber) continue;
        for (auto& r : level->rightGridItems)
            if (game::puzzleCellScript* rc = r.get(); rc && rc->touchable && rc->serialNumber == c->serialNumber) {
                drag(centre(c->gameObject()), centre(rc->gameObject()), 30);
                return;
            }
    }
    wait_ = 15;
}

}  // namespace app
