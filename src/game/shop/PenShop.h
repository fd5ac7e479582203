// The pen picker of the drawing scene and its gallery of complex levels.
//
// A pen is open when it is the first one, when its key (the pen button's name) is 1, or
// when it carries an item lock and ad-free play was bought. A locked pen with an item lock
// is opened by a rewarded video; a locked pen without one is the "next" pen, which the
// studio's progress fills (its filler shows how far). Choosing an open pen gives the
// painting marker (and the drawing pencil, when the scene has one) its look.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class Image;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GameplayScript;

class PenShop : public eng::Component {
public:
    static inline eng::Ref<PenShop> instance;

    eng::Ref<eng::CanvasGroup> pensCanvas, scrollRectPens;
    eng::Ref<eng::GameObject> pensContent;
    std::vector<std::string> pens_sprites;
    std::vector<eng::Ref<eng::GameObject>> pensBtns;
    std::vector<eng::Ref<eng::GameObject>> pens_selectedPNG, pens_unSelectedPNG, pens_lockLayer;
    std::vector<eng::Ref<eng::Image>> pens_filler;
    eng::Color readyToOpenColor{1, 0.85f, 0.4f, 1}, lockedColor{0.55f, 0.55f, 0.6f, 1}, whiteColor = eng::Color::white();
    eng::Ref<eng::Image> drawingPencil, paintingMarker;
    eng::Ref<eng::SpriteRenderer> drawingPencil_sprite, paintingMarker_sprite;
    eng::Ref<eng::CanvasGroup> complexLevelsCanvas, scrollRectComplex;
    std::vector<eng::Ref<eng::GameObject>> complexLevels;  // buttons; a button's name is its key
    std::vector<int> complexLevelNumbers;                   // the main level each button plays
    eng::Ref<eng::GameObject> complexLevelsContent;
    eng::Ref<GameplayScript> GameplayScriptOBJ;

    int dummyLevelNum = 0;

    void awake() override;
    void start() override;

    void openPenSelection();
    void PenSelectedFun(int penIndex);
    void closeShopPanel();
    void rewardedPenUnlockedCallBack();
    void assignAlreadySelectedPen();
    void checkPenStatus();
    void checkPenSelection();
    void checkComplexLevel();
    void disableAllUnSelectedPNGs();
    void openGallerySelection();
    void closeGalleryPanel();
    // A complex level's button: an open level is played, a locked one asks for a video.
    void complexLevelSelected(int buttonIndex);

    bool isPenUnlocked(int penIndex) const;
    int selectedPen() const;

private:
    void stopDragTool();
    void startDragTool();
    void paintPen(int penIndex);
};

}  // namespace game
