/*
 * Runs a two-picture level as a press followed by a drag. onTouchDown lists the pressed left cell
 * in TriggermatchObject and arms the marker; touchCell then takes object_1 from that list and,
 * once a right frame is touched, stores the link in toObject on both cells. onRelease undoes a
 * drag that reached no frame, which it knows from isCollided, and clears the drag state. The same
 * list is what isLevelPassOrFaield judges, so the pressed pictures decide the answer, while
 * framesFilled looks only at the links.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/emoji/DontDestroyGameObject.h"
#include "game/emoji/LinkLine.h"
#include "game/emoji/PuzzleEmojiLevel.h"
#include "game/emoji/puzzleGameController.h"
#include "game/settings/SoundManager.h"

namespace game {

namespace {

// The picture sits on child 0, apart from the cell's marker in cellImage. The result is null for a
// cell without children, so callers test it before use.
eng::Image* pictureOf(puzzleCellScript& c) {
    return c.gameObject().childCount() > 0 ? c.gameObject().child(0).get<eng::Image>() : nullptr;
}

}  // namespace

void PuzzleEmojiLevelTwoPicMatch::awake() {
    PuzzleEmojiLevel::awake();
    instance = this;
}

void PuzzleEmojiLevelTwoPicMatch::onDestroy() {
    PuzzleEmojiLevel::onDestroy();
    // Cleared only while it still points here: a newer level whose awake() ran first has already
    // put itself in instance and must stay registered.
    if (instance.get() == this) instance = nullptr;
}

void PuzzleEmojiLevelTwoPicMatch::start() {
    PuzzleEmojiLevel::start();
    if (auto* h = tutoHand.get()) h->setActive(false);
    if (eng::Prefs::getInt(keys::isFantasyLevelPlayed) == 0) {
        // The flag is stored before the hand appears, so the hint comes up by itself just once,
        // even if the player leaves the level straight away.
        eng::Prefs::setInt(keys::isFantasyLevelPlayed, 1);
        ShowHint();
    }
}

void PuzzleEmojiLevelTwoPicMatch::ShowHint() {
    if (auto* h = tutoHand.get()) h->setActive(true);
}

void PuzzleEmojiLevelTwoPicMatch::EqualMarkActive(int index) {
    // All marks go off first, so at most one is lit afterwards; an index for which eng::at gives
    // null leaves them all dark.
    for (auto& m : EqualMark)
        if (auto* o = m.get()) o->setActive(false);
    if (auto* o = eng::at(EqualMark, index)) o->setActive(true);
}

void PuzzleEmojiLevelTwoPicMatch::pressCell(puzzleCellScript& cell) {
    // The list holds at most two pictures: with two entries size() > 1 is true and a third press
    // is ignored. Pressing a listed picture again changes nothing.
    if (cell.CanDragAble || !cell.left || TriggermatchObject.size() > 1) return;
    for (auto& t : TriggermatchObject)
        if (t.get() == &cell) return;
    TriggermatchObject.emplace_back(cell);
    if (auto* h = cell.highlight.get()) h->setAlpha(1);
}

void PuzzleEmojiLevelTwoPicMatch::RemoveAllImageWillNotConnected() {
    // Walks from the back because erase() shifts the later entries down; going forward would skip
    // the one after each removal. Entries whose cell is gone are dropped too, while a cell without
    // a picture Image stays listed.
    for (int i = static_cast<int>(TriggermatchObject.size()) - 1; i >= 0; --i) {
        puzzleCellScript* c = TriggermatchObject[static_cast<size_t>(i)].get();
        eng::Image* pic = c ? pictureOf(*c) : nullptr;
        if (!c || (pic && pic->sprite() == DefaultSprite)) TriggermatchObject.erase(TriggermatchObject.begin() + i);
    }
}

bool PuzzleEmojiLevelTwoPicMatch::isLevelPassOrFaield() const {
    // Looks at the pressed pictures and not at the links. With nothing pressed the loop has no
    // entry to reject and the result is true, so framesFilled() has to be asked separately.
    for (const auto& t : TriggermatchObject) {
        puzzleCellScript* c = t.get();
        if (!c || c->serialNumber != 1) return false;
    }
    return true;
}

bool PuzzleEmojiLevelTwoPicMatch::framesFilled() const {
    for (const auto& r : rightGridItems) {
        puzzleCellScript* c = r.get();
        if (!c || !c->toObject) return false;
    }
    // A level without right frames counts as not filled, so an empty list can't pass for a
    // finished one.
    return !rightGridItems.empty();
}

void PuzzleEmojiLevelTwoPicMatch::onTouchDown() {
    // A press comes first: it lists the picture under the finger, then the drag may start.
    eng::Vec2 p = eng::Input::get().pointerPosition(0);
    for (auto& l : leftGridItems)
        if (auto* c = l.get(); c && c->touchable && c->contains(p)) pressCell(*c);
    hasMarker = true;
    // Forgetting the cells the last drag was inside and resetting isCollided makes this drag start
    // fresh; a leftover true would make onRelease skip its undo.
    inside_.clear();
    isCollided = false;
    markerAt = p;
}

void PuzzleEmojiLevelTwoPicMatch::onRelease() {
    // No frame was reached, so the started line is hidden and the marker gets its default look
    // back. This also runs after a plain tap, when object_1 may be null.
    if (!isCollided) {
        if (puzzleCellScript* c = object_1.get()) {
            c->lineOn(false);
            if (auto* m = c->cellImage.get()) m->setSprite(c->defaultOption);
        }
        object_1 = nullptr;
        object_2 = nullptr;
        markerAt = DragAbleInitialPosition;
        RemoveAllImageWillNotConnected();
    }
    object_1 = nullptr;
    object_2 = nullptr;
    hasMarker = false;
    inside_.clear();
}

void PuzzleEmojiLevelTwoPicMatch::touchCell(puzzleCellScript& cell) {
    Vibration::Vibrate(80);
    if (auto* c = puzzleGameControllerOBJ.get())
        if (auto* s = c->tapSound.get()) s->play();
    if (isHandTuto || tutoHand) killHandTuto();
    if (cell.left) {
        // One drag carries one picture: passing over further left cells must not swap the source.
        if (object_1) return;
        bool listed = std::any_of(TriggermatchObject.begin(), TriggermatchObject.end(),
                                  [&](const auto& t) { return t.get() == &cell; });
        if (!listed || cell.CanDragAble) return;  // only a pressed picture is dragged
        object_1 = cell;
        pulse(cell, 0.77f / 0.7f);
        // Dragging a linked picture again cuts the old link on both sides before a new one is
        // made, so no frame keeps pointing at a picture that has moved on.
        if (puzzleCellScript* p = cell.toObject.get()) {
            if (auto* m = p->cellImage.get()) m->setSprite(cell.defaultOption);
            p->lineOn(false);
            p->toObject = nullptr;
            cell.toObject = nullptr;
        }
        if (auto* m = cell.cellImage.get()) m->setSprite(cell.correctOption);
        if (!NotDragAbleObject || NotDragAbleObject->name() != cell.gameObject().name()) {
            if (auto* l = cell.lineOBJ.get()) {
                // Both ends start on the cell's own anchor, so the line has no length when it is
                // switched on and doesn't flash its previous course.
                l->setPosition(0, cell.anchor());
                l->setPosition(1, cell.anchor());
                l->setOn(true);
            }
        }
        return;
    }
    puzzleCellScript* l = object_1.get();
    if (!l) return;  // a frame never starts a drag
    // The marker dies with the link, so one drag makes one link at most.
    hasMarker = false;
    ++handTutoIndex;
    ++linksMade_;
    // With a single pressed picture the frame copies from the list entry; with two, the source has
    // to be the dragged cell, as the list alone doesn't tell which one arrived.
    if (TriggermatchObject.size() == 1) {
        if (auto* d = DullImage.get()) d->setEnabled(true);
        if (auto* to = pictureOf(cell))
            if (auto* from = pictureOf(*TriggermatchObject[0]))
                to->setSprite(from->sprite());
        if (auto* c = ChildDullObject.get()) c->setActive(false);
    } else if (auto* to = pictureOf(cell)) {
        // With both pictures pressed each frame shows the one dragged onto it.
        if (auto* from = pictureOf(*l)) to->setSprite(from->sprite());
    }
    // The frame may still hold another picture. That one loses its line and its link before
    // toObject is overwritten, since afterwards it could no longer be found from here.
    if (puzzleCellScript* q = cell.toObject.get()) {
        q->lineOn(false);
        q->toObject = nullptr;
    }
    l->toObject = cell;
    cell.toObject = *l;
    pulse(cell, 0.77f / 0.7f);
    if (auto* m = cell.cellImage.get()) m->setSprite(cell.correctOption);
    if (auto* line = l->lineOBJ.get()) {
        line->setPosition(0, l->anchor());
        line->setPosition(1, cell.anchor());
        line->setOn(true);
    }
    object_1 = nullptr;
    // Tells onRelease that the drag ended in a link, so the line and marker set above survive
    // lifting the finger.
    isCollided = true;
}

}  // namespace game
