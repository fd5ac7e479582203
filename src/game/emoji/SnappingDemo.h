// One emoji reel: it spins its scroll list, lets it snap, remembers the snapped cell and
// its reward flag, and chains the right reel after the left one. Also runs the search bar,
// which jumps the reel to a tapped emoji.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

// The save button of Mix Emoji dimmed while the reels are touched: its label at alpha 0.3,
// the button faded to 0.3, out of input, shrinking to 0.87 over 0.5 s.
void dimCaptureButton(eng::Text* saveText, eng::CanvasGroup* captureBtn);

class ReelScroller;
class SlotCellView;
class SlotController;

class SnappingDemo : public eng::Component {
public:
    enum class GameStateEnum { Initializing = 0, Playing = 1, GameOver = 2 };

    std::vector<eng::Ref<SlotController>> _slotControllers;
    std::vector<int> _snappedDataIndices;
    int _snapCount = 0;
    GameStateEnum _gameState = GameStateEnum::Initializing;
    float minVelocity = 4200;
    float minVelocityAudo = 3600, maxVelocityAudo = 6400;
    std::vector<std::string> slotSprites;
    eng::Ref<eng::Button> pullLeverButton;
    std::vector<eng::Ref<eng::GameObject>> ScrollCell;
    eng::Ref<eng::GameObject> SlotsScroller;
    bool isLeftDemo = false;
    eng::Ref<SlotCellView> LeftEmoji, RightEmoji;
    eng::Ref<eng::Button> mergBtn;
    eng::Ref<eng::GameObject> mergRewardIconObject;
    int RanAudo = 0;
    float MoveVelocity = 0;
    float RotateValue = 0;
    eng::Ref<SnappingDemo> snappingDemoRight;
    int JumpDataIndux = 0;
    eng::Ref<ReelScroller> scroller;
    eng::Ref<eng::GameObject> SearchBar;
    std::vector<eng::Ref<eng::Image>> FindImages;
    eng::Ref<eng::Image> barImage, barImage2;
    std::string activeSp, NotActiveSp;
    eng::Ref<eng::Image> MergaArea;
    std::string DefalutSp;
    eng::Ref<eng::CanvasGroup> captureBtn;
    eng::Ref<eng::Text> saveText;
    eng::Ref<ReelScroller> sharedList;
    bool isTuturialStart = true;

    void awake() override;
    void start() override;
    void lateUpdate() override;

    void PullLeverButton_OnClick();
    void PullLevelButton_OnClickSlowAutoCaller();
    void AutoScrollAfterMixingEmojis();
    void ScrollerSnapped(ReelScroller& list, int cellIndex, int dataIndex, SlotCellView& cell);
    void appledDefalut();
    void disableCaptureBtn();
    void ShowSearchBarr();
    void FindItemsSearchBar(eng::GameObject& entry);
    void JumpButton_OnClick();
    void CloseSearchBar();
    void ResetButton_OnClick() { setState(GameStateEnum::Playing); }
    void findChild();

private:
    void setState(GameStateEnum s);
    void turnLever();
};

}  // namespace game
