/*
 * Scrolls an endless vertical reel with a small, fixed set of cell objects that are refilled as
 * they come round. position_ is the one source of truth: dragging, coasting, snapping and jumping
 * change it, and layout() derives from it which absolute cell each object shows and where.
 * Absolute cell numbers run without limit in both directions and are wrapped to a data index only
 * for filling and reporting. A released drag or setVelocity() coasts in update() until it is slow
 * enough to snap, and snapDone() then reports the centred cell. reload() has to run first, as it
 * creates the cells and sets the count.
 */
#include "game/emoji/ReelScroller.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/emoji/SlotCells.h"
#include "game/emoji/SnappingDemo.h"

namespace game {

namespace {

long long floorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// The second modulo brings negative numbers into range: for n = 10, -1 % 10 is -1, plus 10 is 9.
// An empty list gives 0 instead of dividing by zero.
int wrap(long long c, int n) { return n > 0 ? static_cast<int>(((c % n) + n) % n) : 0; }

}  // namespace

void ReelScroller::awake() {
    // The first scroller keeps the role; later ones don't replace it while it lives.
    if (!instance) instance = this;
}

void ReelScroller::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ReelScroller::reload(int count, float position) {
    count_ = count < 0 ? 0 : count;
    position_ = position;
    velocity_ = 0;
    snapRunning_ = false;
    snapped_ = true;
    eng::GameObject* parent = content.get();
    // Cell objects are made once and reused by later reloads, so visibleCells has no effect after
    // the first filling.
    if (parent && makeCell && cells_.empty()) {
        for (int i = 0; i < visibleCells; ++i) cells_.push_back(Cell{&makeCell(*parent), kNone});
    }
    // Forgetting what the cells show forces layout() to fill them again; the same absolute number
    // may stand for other data now.
    for (auto& c : cells_) c.shown = kNone;
    layout();
}

void ReelScroller::setVelocity(float v) {
    velocity_ = v;
    // A snap still running would go on overwriting position_ and hide the new speed.
    snapRunning_ = false;
    if (v != 0) snapped_ = false;
}

int ReelScroller::centreDataIndex() const {
    // With cellSize 100 and 10 entries, position 1220 rounds to absolute cell 12 and gives index
    // 2; position -100 gives index 9.
    return wrap(std::llround(position_ / cellSize), count_);
}

void ReelScroller::jumpToDataIndex(int dataIndex) {
    if (count_ <= 0) return;
    long long centre = std::llround(position_ / cellSize);
    // Finds the wanted entry in the current lap, then shifts it by one lap if the other way round
    // is shorter. With 10 entries, centre 12 and index 9, c is 12 - 2 + 9 = 19; that is 7 away,
    // more than 5, so c becomes 9, only 3 back.
    long long c = centre - wrap(centre, count_) + wrap(dataIndex, count_);
    if (c - centre > count_ / 2) c -= count_;
    if (centre - c > count_ / 2) c += count_;
    position_ = static_cast<float>(c) * cellSize;
    velocity_ = 0;
    // The jump is silent: it cancels a running snap and doesn't call onSnapped.
    snapRunning_ = false;
    layout();
}

std::vector<SlotCellView*> ReelScroller::cells() const {
    std::vector<SlotCellView*> out;
    for (const auto& c : cells_)
        if (auto* v = c.view.get()) out.push_back(v);
    return out;
}

SlotCellView* ReelScroller::cellShowing(int dataIndex) const {
    long long centre = std::llround(position_ / cellSize);
    SlotCellView* best = nullptr;
    long long bestDist = 0;
    for (const auto& c : cells_) {
        if (!c.view || c.shown == kNone) continue;
        // dataIndex must already lie between 0 and count_ - 1, as it is compared unwrapped. A
        // short list can show one entry in several cells; the one nearest the centre wins. The
        // result is null when none shows it.
        if (wrap(c.shown, count_) != dataIndex) continue;
        long long d = std::llabs(c.shown - centre);
        if (!best || d < bestDist) best = c.view.get(), bestDist = d;
    }
    return best;
}

// Each visible slot j shows the absolute cell c with c mod visibleCells == j, so a cell
// object is refilled only when the list has moved a whole window past it.
void ReelScroller::layout() {
    if (cells_.empty() || count_ <= 0) return;
    const int n = static_cast<int>(cells_.size());
    const long long centre = std::llround(position_ / cellSize);
    // With 5 cells and centre 7 the window is 5 to 9; at centre 8 it is 6 to 10, and only the
    // object that showed 5 is refilled, now as 10.
    const long long first = centre - n / 2;
    for (long long c = first; c < first + n; ++c) {
        Cell& cell = cells_[static_cast<size_t>(wrap(c, n))];
        SlotCellView* view = cell.view.get();
        if (!view) continue;
        if (cell.shown != c) {
            cell.shown = c;
            if (fillCell) fillCell(*view, wrap(c, count_));
        }
        eng::Transform& t = view->transform();
        eng::Vec3 p = t.localPosition();
        // The cell whose number times cellSize equals position_ sits at y 0, and higher numbers
        // lie below it.
        t.setLocalPosition({p.x, position_ - static_cast<float>(c) * cellSize, p.z});
    }
}

void ReelScroller::update() {
    if (count_ <= 0) return;
    const float dt = eng::Time::deltaTime();
    if (snapRunning_) {
        snapElapsed_ += dt;
        // k is capped at 1, so the last step lands exactly on snapTo_ however long the frame was.
        // A snapTime of 0 finishes at once.
        float k = snapTime > 0 ? std::min(1.0f, snapElapsed_ / snapTime) : 1.0f;
        position_ = snapFrom_ + (snapTo_ - snapFrom_) * eng::evaluateEase(eng::Ease::OutQuad, k);
        layout();
        if (k >= 1) snapDone();
        // Leaving right after snapDone() keeps a speed set by the callback untouched until the
        // next frame.
        return;
    }
    if (dragging() || velocity_ == 0) return;
    position_ += velocity_ * dt;
    // Raising the rate to dt makes the slowdown independent of the frame rate: at rate 0.25, two
    // half-second frames each multiply by 0.5, the same as one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (snapping_ && std::fabs(velocity_) < snapThreshold) {
        velocity_ = 0;
        snapFrom_ = position_;
        // The nearest cell is the target, which may lie behind: with cellSize 100, position 730
        // goes back to 700.
        snapTo_ = std::round(position_ / cellSize) * cellSize;
        snapElapsed_ = 0;
        snapRunning_ = true;
    } else if (!snapping_ && std::fabs(velocity_) < 1) {
        // Without snapping the reel just stops where it is, and snapDone() isn't called.
        velocity_ = 0;
    }
    layout();
}

// Snap complete: the scrolling sound stops, the snapped emoji says its sound (a failure
// there must not keep the reel from reporting), then the snapped callback runs.
void ReelScroller::snapDone() {
    // The state is settled before the callback, so a new spin or reload started from onSnapped
    // isn't overwritten here.
    snapRunning_ = false;
    snapped_ = true;
    if (auto* s = scrollingSound.get()) s->stop();
    const int dataIndex = centreDataIndex();
    SlotCellView* cell = cellShowing(dataIndex);
    if (cell) {
        if (auto* img = cell->slotImage.get()) {
            auto sources = img->gameObject().getAll<eng::AudioSource>();
            if (!sources.empty() && sources[0]->clip) sources[0]->play();
        }
    }
    // cellIndex is the object's slot in cells_, not its place on screen or in the data; dataIndex
    // carries the latter.
    int cellIndex = 0;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].view.get() == cell) cellIndex = static_cast<int>(i);
    if (onSnapped && cell) onSnapped(*this, cellIndex, dataIndex, *cell);
}

// Drag begin: the save button dims; for the first finger the merge button locks, its
// badge hides, the bars swap and the merge area goes back to its empty look.
void ReelScroller::onBeginDrag(eng::PointerEvent& e) {
    dimCaptureButton(saveText.get(), captureBtn.get());
    // A second finger gets no further than the dimming above; the first one keeps the drag.
    if (dragPointer_ >= 0) return;
    if (auto* b = MergBtn.get()) b->setInteractable(false);
    if (auto* icon = MergRewardIcon.get()) icon->setActive(false);
    if (auto* b = barImage.get()) b->setSprite(activeSp);
    if (auto* b = barImage2.get()) b->setSprite(NotActiveSp);
    if (auto* m = MergaArea.get()) {
        m->setSprite(DefalutSp);
        m->setEnabled(true);
    }
    if (auto* m2 = MergaArea_SpriteRendered.get()) m2->setEnabled(false);
    dragPointer_ = e.pointerId;
    lastDragY_ = e.position.y;
    dragVelocity_ = 0;
    velocity_ = 0;
    snapRunning_ = false;
    // Stays false through drag and coasting until snapDone(), reload() or another settling step
    // sets it.
    snapped_ = false;
    if (onDragBegin) onDragBegin();
}

void ReelScroller::onDrag(eng::PointerEvent& e) {
    if (e.pointerId != dragPointer_) return;
    if (auto* s = scrollingSound.get(); s && !s->isPlaying()) s->play();
    float dy = e.position.y - lastDragY_;
    lastDragY_ = e.position.y;
    position_ += dy;
    // The floor of one millisecond prevents a division by zero and limits the speed a very short
    // frame can produce.
    float dt = std::max(eng::Time::unscaledDeltaTime(), 1e-3f);
    // Averaging with the previous value smooths jitter: a steady 1000 units per second reads 500,
    // then 750, then 875.
    dragVelocity_ = dragVelocity_ * 0.5f + (dy / dt) * 0.5f;
    layout();
}

void ReelScroller::onEndDrag(eng::PointerEvent& e) {
    if (e.pointerId != dragPointer_) return;
    dragPointer_ = -1;
    velocity_ = dragVelocity_;
    // update() ignores a speed of exactly 0, so a finger lifted at rest would leave the reel
    // between two cells; 1 gets it moving through the snap check.
    if (velocity_ == 0) velocity_ = 1;  // let a still release snap too
}

}  // namespace game
