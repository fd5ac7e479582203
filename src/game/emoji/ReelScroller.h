// The reel scroll list: a vertical, looping list of equal cells that recycles a handful of
// cell objects, keeps a velocity with inertia, and snaps onto the cell nearest its centre.
//
// Position: `position()` is how far the list has scrolled, in design units; absolute cell c
// sits at local y = position - c * cellSize inside the content, so c = round(position /
// cellSize) is the cell at the centre and its data index is c modulo the cell count. A
// finger moving up moves the cells up. Velocity decays by `decelerationRate` per second
// (the fraction kept); with snapping on, once the speed drops under `snapThreshold` the
// list eases onto the nearest cell over `snapTime` and reports it to `onSnapped`.
//
// The game's additions (merge button, indicator bars, save button, sounds, reward flags)
// are fields the reels and cells read; the hooks on drag begin, drag and snap complete are
// listed beside each handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace eng {
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng

namespace game {

class SlotCellView;

class ReelScroller : public eng::Component, public eng::BeginDragHandler, public eng::DragHandler,
                     public eng::EndDragHandler {
public:
    // The first list created; the cells of both reels read IsReward and imagesSound here.
    static inline eng::Ref<ReelScroller> instance;

    // ---- the game's fields ----
    eng::Ref<eng::Button> MergBtn;
    eng::Ref<eng::GameObject> MergRewardIcon;
    eng::Ref<eng::Image> barImage, barImage2;
    std::string activeSp, NotActiveSp;
    eng::Ref<eng::Image> MergaArea;
    eng::Ref<eng::Image> MergaArea_SpriteRendered;  // the merge area's second picture
    std::vector<eng::Ref<eng::AudioSource>> imagesSound;  // entry 50 - N: emoji N's sound
    std::vector<bool> IsReward;                           // entry N - 1: emoji N is reward-marked
    std::string DefalutSp;
    eng::Ref<eng::CanvasGroup> captureBtn;
    eng::Ref<eng::Text> saveText;
    eng::Ref<eng::AudioSource> scrollingSound;

    // ---- the list ----
    float cellSize = 150;
    int visibleCells = 7;  // cell objects kept (odd: as many above the centre as below)
    float decelerationRate = 0.25f;
    float snapThreshold = 140;
    float snapTime = 0.25f;
    eng::Ref<eng::GameObject> content;  // parent of the cell objects
    // Makes one cell object under `parent` (the feeder's template).
    std::function<SlotCellView&(eng::GameObject& parent)> makeCell;
    // Fills a cell for a data index (the feeder's SetData).
    std::function<void(SlotCellView&, int dataIndex)> fillCell;
    std::function<void(ReelScroller&, int cellIndex, int dataIndex, SlotCellView&)> onSnapped;
    // Told when a finger starts dragging the reel (the tutorial watches for it).
    std::function<void()> onDragBegin;

    void awake() override;
    void onDestroy() override;
    void update() override;

    // Rebuilds the cells for `count` data entries at scroll position `position`.
    void reload(int count, float position = 0);
    int count() const { return count_; }
    float position() const { return position_; }
    float velocity() const { return velocity_; }
    void setVelocity(float v);
    bool snapping() const { return snapping_; }
    void setSnapping(bool on) { snapping_ = on; }
    bool isSnapped() const { return snapped_; }
    bool dragging() const { return dragPointer_ >= 0; }
    // Moves at once so that `dataIndex` sits at the centre (the nearest such cell).
    void jumpToDataIndex(int dataIndex);
    // The data index at the centre.
    int centreDataIndex() const;
    // The cell objects, for the reel's cell list.
    std::vector<SlotCellView*> cells() const;
    SlotCellView* cellShowing(int dataIndex) const;

    void onBeginDrag(eng::PointerEvent& e) override;
    void onDrag(eng::PointerEvent& e) override;
    void onEndDrag(eng::PointerEvent& e) override;

private:
    void layout();
    void snapDone();

    static constexpr long long kNone = -(1LL << 62);
    struct Cell {
        eng::Ref<SlotCellView> view;
        long long shown = kNone;  // the absolute cell it shows
    };
    std::vector<Cell> cells_;
    int count_ = 0;
    float position_ = 0;
    float velocity_ = 0;
    bool snapping_ = false;
    bool snapped_ = true;
    bool snapRunning_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapElapsed_ = 0;
    int dragPointer_ = -1;
    float lastDragY_ = 0;
    float dragVelocity_ = 0;
};

}  // namespace game
