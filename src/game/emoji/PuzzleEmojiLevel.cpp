/*
 * Runs one level of a pairing puzzle in which the player drags a line from a cell in one column to
 * a cell in the other. update() turns the pointer into a marker and calls touchCell() when the
 * marker enters a cell; the first cell is held in object_1 (left) or object_2 (right), and a cell
 * from the other column completes the pair through makeLink(). A link is stored in toObject on
 * both cells, so making or breaking one must change both ends. Letting go without a link resets
 * the held cell. The tests at the end of a round read only these links, the lines and the serial
 * numbers.
 */
#include "game/emoji/PuzzleEmojiLevel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PrefKeys.h"
#include "game/emoji/DontDestroyGameObject.h"
#include "game/emoji/LinkLine.h"
#include "game/emoji/puzzleGameController.h"
#include "game/settings/SoundManager.h"

namespace game {

// ---- puzzleCellScript ---------------------------------------------------------------------------

void puzzleCellScript::awake() {
    // Both line ends start on the anchor, so the line has no length until a drag moves its second
    // end.
    fromObject = gameObject();
    if (auto* l = lineOBJ.get()) {
        l->setPosition(0, anchor());
        l->setPosition(1, anchor());
    }
}

// Lines attach to the second child when the cell has one, otherwise to the cell's own position.
eng::Vec3 puzzleCellScript::anchor() const {
    if (gameObject().childCount() > 1) return gameObject().child(1).transform().position();
    return transform().position();
}

// Corners 0 and 2 are opposite, and taking the min and max of each axis keeps the test right for a
// mirrored cell too. Points on the edge count as inside; a cell without a RectTransform is never
// hit.
bool puzzleCellScript::contains(eng::Vec2 p) const {
    eng::RectTransform* rt = gameObject().rectTransform();
    if (!rt) return false;
    eng::Vec3 c[4];
    rt->worldCorners(c);
    float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

void puzzleCellScript::lineOn(bool on) {
    if (auto* l = lineOBJ.get()) l->setOn(on);
}

bool puzzleCellScript::lineShown() const {
    auto* l = lineOBJ.get();
    return l && l->isOn();
}

// ---- PuzzleEmojiLevel: life -----------------------------------------------------------------------

void PuzzleEmojiLevel::awake() { instance = this; }

void PuzzleEmojiLevel::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Left cells come before right ones, which is also the order update() tests them in. Empty
// references are skipped. The raw pointers are for use at once, not for keeping.
std::vector<puzzleCellScript*> PuzzleEmojiLevel::cells() const {
    std::vector<puzzleCellScript*> out;
    for (const auto* list : {&leftGridItems, &rightGridItems})
        for (const auto& c : *list)
            if (auto* p = c.get()) out.push_back(p);
    return out;
}

void PuzzleEmojiLevel::start() {
    puzzleGameControllerOBJ = puzzleGameController::instance;
    dontDestroyGameObjectOBJ = DontDestroyGameObject::instance;
    for (auto* c : cells()) {
        c->puzzleGameControllerOBJ = puzzleGameControllerOBJ;
        c->puzzleEmojiLevelOBJ = this;
    }
    // With twoPic_ set, the level gets neither the hand tutorial nor the fly-in here.
    if (!twoPic_) {
        if (eng::Prefs::getInt(keys::zavrelCurrentLevel) == 0) {
            isHandTuto = true;
            for (int i : {1, 2}) {
                if (auto* l = eng::at(leftGridItems, i)) l->touchable = false;
                if (auto* r = eng::at(rightGridItems, i)) r->touchable = false;
            }
            showTutorialStep(1);
        } else if (auto* h = tutoHand.get()) {
            h->setActive(false);
        }
        startRoutine(flyIn());
    }
}

// Rows start growing 0.1 s apart and each takes 0.2 s, so neighbouring rows overlap: with three
// rows the last starts 0.2 s after the first and is full size at 0.4 s. The child counts are read
// again after each wait because children may have gone meanwhile.
eng::Routine PuzzleEmojiLevel::flyIn() {
    for (auto* c : cells()) c->transform().setLocalScale(0.0f);
    eng::GameObject* lp = leftGridsParent.get();
    eng::GameObject* rp = rightGridsParent.get();
    const int n = lp ? static_cast<int>(lp->childCount()) : 0;
    for (int i = 0; i < n; ++i) {
        if (lp && i < static_cast<int>(lp->childCount())) eng::tween::scale(lp->child(static_cast<size_t>(i)).transform(), 1.0f, 0.2f);
        if (rp && i < static_cast<int>(rp->childCount())) eng::tween::scale(rp->child(static_cast<size_t>(i)).transform(), 1.0f, 0.2f);
        co_await eng::seconds(0.1f);
    }
}

// ---- dragging -------------------------------------------------------------------------------------------

void PuzzleEmojiLevel::update() {
    if (isHandTuto)
        if (auto* line = tutoHand_line.get(); line && tutoHand)
            line->setPosition(1, tutoHand->transform().position());
    eng::Input& in = eng::Input::get();
    // Blocking stops new presses only; a drag already under way goes on and can still link.
    const bool blocked = inputBlocked && inputBlocked();
    if (in.pointerDownThisFrame(0) && !blocked) onTouchDown();
    if (hasMarker && in.isPointerDown(0)) markerAt = in.pointerPosition(0);
    if (hasMarker && (in.isPointerDown(0) || in.pointerDownThisFrame(0))) {
        // Entry into a cell under the marker (each cell once until the marker leaves it).
        for (auto* c : cells()) {
            bool in_ = c->touchable && c->contains(markerAt);
            auto it = std::find_if(inside_.begin(), inside_.end(), [c](const auto& r) { return r.get() == c; });
            bool was = it != inside_.end();
            if (in_ && !was) {
                inside_.emplace_back(c);
                touchCell(*c);
                if (!hasMarker) break;  // the link took the marker: no further cell counts
            } else if (!in_ && was) {
                inside_.erase(it);
            }
        }
    }
    // makeLink() clears the marker and its callers clear the held cells, so lifting the finger
    // after a finished link does not come here and the new link stays.
    if (in.pointerUpThisFrame(0) && (hasMarker || object_1 || object_2)) onRelease();
    // The held cell's line follows the finger: end 0 stays on its anchor, end 1 moves with the
    // marker.
    for (auto* grabbed : {object_1.get(), object_2.get()})
        if (grabbed && hasMarker)
            if (auto* l = grabbed->lineOBJ.get()) l->setPosition(1, {markerAt.x, markerAt.y, 0});
}

void PuzzleEmojiLevel::onTouchDown() {
    hasMarker = true;
    inside_.clear();  // re-armed: the cell under the finger is entered anew
    isCollided = false;
    markerAt = eng::Input::get().pointerPosition(0);
}

// Ends a drag that reached no partner. At most one of the two cells is held; the other reference
// is empty, and disableAllLines() accepts null, so a press on bare background passes through as
// well. In the tutorial the hand comes back, since grabbing a cell hid it.
void PuzzleEmojiLevel::onRelease() {
    if (!isCollided) {
        if (!object_2) {
            disableAllLines(object_1.get());
            object_1 = nullptr;
            if (isHandTuto) showHandTutoAgain();
        }
        if (!object_1) {
            disableAllLines(object_2.get());
            object_2 = nullptr;
            if (isHandTuto) showHandTutoAgain();
        }
    }
    object_1 = nullptr;
    object_2 = nullptr;
    hasMarker = false;
    inside_.clear();
    markerAt = {};
}

void PuzzleEmojiLevel::fadeHighlight(puzzleCellScript* cell, float alpha) {
    if (cell)
        if (auto* h = cell->highlight.get()) eng::tween::fade(*h, alpha, 0.2f);
}

// One beat out and back to the resting size (also when the cell was still flying in).
void PuzzleEmojiLevel::pulse(puzzleCellScript& cell, float to) {
    // The yoyo returns to the scale it began with, so an unfinished beat has to be stopped and the
    // size put back to 1 first; otherwise quick touches would leave the cell at an odd size.
    eng::tween::kill(cell.gameObject());
    cell.transform().setLocalScale(1.0f);
    eng::tween::scale(cell.transform(), to, 0.2f).setLoops(2, eng::LoopType::Yoyo);
}

// The link of `cell` breaks: its partner shows this cell's idle look, loses its line and
// forgets the link.
void PuzzleEmojiLevel::breakLinkOf(puzzleCellScript& cell, bool fade) {
    puzzleCellScript* p = cell.toObject.get();
    if (!p) return;
    if (auto* m = p->cellImage.get()) m->setSprite(cell.defaultOption);
    // A link's line belongs to the end the drag began at, which may be either one, so both lines
    // are switched off.
    p->lineOn(false);
    cell.lineOn(false);
    p->toObject = nullptr;
    cell.toObject = nullptr;
    if (fade) fadeHighlight(p, 0);
}

void PuzzleEmojiLevel::startDragFrom(puzzleCellScript& cell) {
    if (auto* l = cell.lineOBJ.get()) {
        l->setPosition(0, cell.anchor());
        l->setPosition(1, cell.anchor());
        l->setOn(true);
    }
    // Feedback for the grab; the empty check matters because the random index needs at least one
    // clip.
    Vibration::Vibrate(80);
    if (auto* s = SoundManager::Instance.get(); s && !s->emojisSound.empty())
        s->playWithClip(s->emojisSound[static_cast<size_t>(eng::Random::range(0, static_cast<int>(s->emojisSound.size())))], 1);
}

// Handles the marker entering a cell. With nothing held the cell is grabbed; with a cell of the
// other column held the two are linked; with one of the same column held nothing happens. For
// example, if A1 is linked to B2 and the player drags from B1 to A1, breakLinkOf(A1) frees B2 and
// then makeLink(B1, A1) ties the new pair.
void PuzzleEmojiLevel::touchCell(puzzleCellScript& cell) {
    if (cell.left) {
        if (isHandTuto) killHandTuto();
        if (object_1) return;  // a left cell is already held
        object_1 = cell;
        fadeHighlight(&cell, 1);
        pulse(cell, 0.58f / 0.55f);
        // Has to come before makeLink() and startDragFrom(): it clears toObject and turns this
        // cell's line off, which would undo either of them.
        breakLinkOf(cell, true);
        if (auto* m = cell.cellImage.get()) m->setSprite(cell.correctOption);
        if (puzzleCellScript* r = object_2.get()) {
            makeLink(*r, cell);
            object_1 = nullptr;
            object_2 = nullptr;
        } else {
            startDragFrom(cell);
        }
        return;
    }
    if (puzzleCellScript* l = object_1.get()) {
        // Old links of both ends break before the new one is made.
        if (puzzleCellScript* p = l->toObject.get()) {
            if (auto* m = p->cellImage.get()) m->setSprite(cell.defaultOption);
            p->lineOn(false);
            p->toObject = nullptr;
            l->toObject = nullptr;
        }
        if (puzzleCellScript* q = cell.toObject.get()) {
            if (auto* m = q->cellImage.get()) m->setSprite(cell.defaultOption);
            q->lineOn(false);
            fadeHighlight(q, 0);
            q->toObject = nullptr;
            cell.toObject = nullptr;
        }
        // The block above turns off only the old partner's line. If the old link was dragged from
        // this cell, the line is its own and must go out here.
        if (cell.lineShown()) cell.lineOn(false);
        makeLink(*l, cell);
        object_1 = nullptr;
        return;
    }
    if (!object_2) {
        if (isHandTuto) killHandTuto();
        object_2 = cell;
        fadeHighlight(&cell, 1);
        pulse(cell, 0.58f / 0.55f);
        breakLinkOf(cell, true);
        if (auto* m = cell.cellImage.get()) m->setSprite(cell.correctOption);
        startDragFrom(cell);
    }
}

// Ties s, the held cell whose line is drawn, to t, the cell just reached. Callers must break old
// links first and clear object_1 and object_2 afterwards. Serial numbers are not compared, so a
// wrong pair links too and also gets the correctOption look.
void PuzzleEmojiLevel::makeLink(puzzleCellScript& s, puzzleCellScript& t) {
    ++linksMade_;
    if (isHandTuto) {
        // Counting from 0, the first link raises the index to 1 and opens step 2, the second
        // raises it to 2 and opens step 3; later links open no step.
        int before = handTutoIndex++;
        if (before == 0) showTutorialStep(2);
        else if (handTutoIndex == 2) showTutorialStep(3);
    }
    // Ends the drag while the finger is still down: update() stops testing cells, and the next
    // link needs a new press.
    hasMarker = false;
    s.toObject = t;
    t.toObject = s;
    fadeHighlight(&t, 1);
    pulse(t, 0.58f / 0.55f);
    fadeHighlight(&s, 1);
    if (auto* m = t.cellImage.get()) m->setSprite(t.correctOption);
    if (auto* l = s.lineOBJ.get()) {
        l->setPosition(0, s.anchor());
        l->setPosition(1, t.anchor());
        l->setOn(true);
    }
    Vibration::Vibrate(80);
    if (auto* hub = DontDestroyGameObject::instance.get()) hub->closeStartShopPanel();
    if (auto* snd = SoundManager::Instance.get(); snd && !snd->emojisSound.empty())
        snd->playWithClip(snd->emojisSound[static_cast<size_t>(eng::Random::range(0, static_cast<int>(snd->emojisSound.size())))], 1);
    isCollided = true;
}

// ---- tests of the grid -------------------------------------------------------------------------------------

bool PuzzleEmojiLevel::isGameCompleted() const {
    for (const auto& l : leftGridItems) {
        puzzleCellScript* c = l.get();
        if (!c) return false;
        puzzleCellScript* p = c->toObject.get();
        if (!p) return false;
        if (!c->lineShown() && !p->lineShown()) return false;
    }
    return !leftGridItems.empty();
}

// True when each left cell is linked to a cell with its own serial number; one missing link is
// enough for false. An empty left list gives true here, unlike in isGameCompleted().
bool PuzzleEmojiLevel::isLevelPassOrFaield() const {
    for (const auto& l : leftGridItems) {
        puzzleCellScript* c = l.get();
        puzzleCellScript* p = c ? c->toObject.get() : nullptr;
        if (!p || p->serialNumber != c->serialNumber) return false;
    }
    return true;
}

void PuzzleEmojiLevel::disableAllLines(puzzleCellScript* cell) {
    if (!cell) return;
    cell->lineOn(false);
    if (auto* m = cell->cellImage.get()) m->setSprite(cell->defaultOption);
    if (twoPic_) {
        if (auto* h = cell->highlight.get()) h->setAlpha(0);
    } else {
        fadeHighlight(cell, 0);
    }
}

// Shows one pair: the first left cell without a link and the right cell with its serial number,
// both fading in with their hint sprite. Linked left cells are skipped even when paired wrongly,
// and no link is made.
void PuzzleEmojiLevel::hintOptionInEmojiPuzzle() {
    for (const auto& l : leftGridItems) {
        puzzleCellScript* c = l.get();
        if (!c || c->toObject) continue;
        for (const auto& r : rightGridItems) {
            puzzleCellScript* rc = r.get();
            if (!rc || rc->serialNumber != c->serialNumber) continue;
            for (auto* cell : {c, rc})
                if (auto* m = cell->cellImage.get()) {
                    m->setSprite(cell->hintOption);
                    m->setAlpha(0);
                    eng::tween::fade(*m, 1.0f, 0.5f);
                }
            return;
        }
    }
}

// Only the order under the parents changes. The item lists keep their order, so index-based code
// such as the tutorial steps still finds the same cells, and pairs are still known by serial
// number. layoutGrids() must follow to move the cells to their new places.
void PuzzleEmojiLevel::randomizeThePositions() {
    const size_t n = std::max(leftGridItems.size(), rightGridItems.size());
    for (size_t i = 0; i < n; ++i) {
        for (auto* list : {&leftGridItems, &rightGridItems}) {
            puzzleCellScript* c = i < list->size() ? (*list)[i].get() : nullptr;
            if (!c || !c->gameObject().parent()) continue;
            int count = static_cast<int>(c->gameObject().parent()->childCount());
            c->gameObject().setSiblingIndex(eng::Random::range(0, count));
        }
    }
    layoutGrids();
}

void PuzzleEmojiLevel::layoutGrids() {
    for (eng::GameObject* p : {leftGridsParent.get(), rightGridsParent.get()}) {
        if (!p) continue;
        const int n = static_cast<int>(p->childCount());
        const float step = 210;
        for (int i = 0; i < n; ++i) {
            eng::GameObject& c = p->child(static_cast<size_t>(i));
            // Centres the column around 0, with child 0 at the greatest y: three cells get 210, 0
            // and -210, four get 315, 105, -105 and -315.
            if (c.rectTransform()) c.rect().setAnchoredPosition({0, (static_cast<float>(n - 1) * 0.5f - static_cast<float>(i)) * step});
        }
    }
}

// Also opens the right column, so it swaps sides rather than just locking one;
// dissableAllRightCells() is the mirror of it.
void PuzzleEmojiLevel::dissableAllLeftCells() {
    for (auto& c : leftGridItems)
        if (c) c->touchable = false;
    for (auto& c : rightGridItems)
        if (c) c->touchable = true;
}

void PuzzleEmojiLevel::dissableAllRightCells() {
    for (auto& c : rightGridItems)
        if (c) c->touchable = false;
    for (auto& c : leftGridItems)
        if (c) c->touchable = true;
}

void PuzzleEmojiLevel::enableAllCells() {
    for (auto* c : cells()) c->touchable = true;
}

// Does not reset the cells: it starts takeDown(), which ends by destroying this level's object. An
// inactive level ignores the call.
void PuzzleEmojiLevel::restartTheLevelAgain() {
    if (gameObject().activeInHierarchy()) startRoutine(takeDown());
}

eng::Routine PuzzleEmojiLevel::takeDown() {
    co_await eng::seconds(1.25f);
    const int n = static_cast<int>(std::max(leftGridItems.size(), rightGridItems.size()));
    // Goes from the last list index to the first, by list order rather than place on screen. With
    // three pairs the level is removed after about 1.25 + 3 * 0.2 = 1.85 s.
    for (int i = n - 1; i >= 0; --i) {
        for (auto* list : {&leftGridItems, &rightGridItems})
            if (auto* c = eng::at(*list, i)) {
                c->lineOn(false);
                eng::tween::scale(c->transform(), 0.0f, 0.3f);
            }
        co_await eng::seconds(0.2f);
    }
    switchTheLevel();
}

void PuzzleEmojiLevel::switchTheLevel() {
    // The controller's reference is cleared only while it still points here, so a level that has
    // already taken its place is kept.
    if (auto* c = puzzleGameControllerOBJ.get(); c && c->puzzleEmojiLevelOBJ.get() == this) c->puzzleEmojiLevelOBJ = nullptr;
    eng::destroy(gameObject());
}

void PuzzleEmojiLevel::killHandTuto() {
    if (auto* h = tutoHand.get()) h->setActive(false);
}

void PuzzleEmojiLevel::showHandTutoAgain() {
    if (auto* h = tutoHand.get()) h->setActive(true);
}

// Step n (1 to 3) opens pair n - 1 only and walks the hand from its left to its right cell.
void PuzzleEmojiLevel::showTutorialStep(int n) {
    const int k = n - 1;
    // Cells are opened and locked before the hand is checked, so the steps still work without a
    // hand or without positions for it.
    for (int i = 0; i < 3; ++i) {
        bool on = i == k;
        if (auto* l = eng::at(leftGridItems, i)) l->touchable = on;
        if (auto* r = eng::at(rightGridItems, i)) r->touchable = on;
    }
    eng::GameObject* hand = tutoHand.get();
    if (!hand || k >= static_cast<int>(leftHandPositions.size()) || k >= static_cast<int>(rightHandPositions.size())) return;
    eng::Vec2 from = leftHandPositions[static_cast<size_t>(k)], to = rightHandPositions[static_cast<size_t>(k)];
    if (auto* line = tutoHand_line.get()) {
        line->setPosition(0, {from.x, from.y, 0});
        line->setPosition(1, {from.x, from.y, 0});
    }
    // The walk loops without end, so the previous step's tween must be killed or two would move
    // the hand at once.
    eng::tween::kill(*hand);
    hand->rect().setAnchoredPosition(from);
    eng::tween::anchorMove(hand->rect(), to, 2.0f).setLoops(-1, eng::LoopType::Restart).setEase(eng::Ease::InOutSine);
    // From step 2 on the hand has to be shown again, because grabbing the previous pair's cell hid
    // it.
    if (n > 1) hand->setActive(true);
}

}  // namespace game
