// The hub of the emoji puzzle scene: the level-progression image, the emoji-to-open widget,
// the shop button with its background carousel, and the scene's skip and merge buttons. It
// runs the one-time introduction of the shop button and the scene's hint and settings
// actions. Despite its name it is an ordinary scene object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace game {

class DontDestroyGameObject : public eng::Component {
public:
    static inline eng::Ref<DontDestroyGameObject> instance;
    static inline eng::Ref<DontDestroyGameObject> tempInstance;

    eng::Ref<eng::GameObject> emojiToOpen;
    eng::Ref<eng::Image> emojiFiller;
    eng::Ref<eng::Text> emojiProgressText;
    eng::Ref<eng::GameObject> levelProgressionIMG;
    eng::Ref<eng::GameObject> shopSelectionBtn;
    eng::Ref<eng::GameObject> BgScrollRect;
    std::vector<eng::Ref<eng::GameObject>> bg_mains;
    std::vector<eng::Vec3> bgMainPos;
    eng::Ref<eng::GameObject> skipBtn;
    bool isSkipBtnActive = false;
    eng::Ref<eng::GameObject> mergeBtn;
    eng::Ref<eng::AudioSource> whoopSound, scrollingSound, zoomTheEmojiSound;

    void awake() override;
    void onDestroy() override;

    void reassignTheInstance() { instance = this; }
    void showBGTuto();
    void closeStartShopPanel();
    void shopBtnPos();
    void mergeBtnPos();
    void hintBtnFun();
    void hint_rewardFun();
    void showSettingPanal();

private:
    eng::Routine carousel();
};

}  // namespace game
