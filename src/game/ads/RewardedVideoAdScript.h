// The older rewarded-button family: a button locked behind a video (kept unlocked by a
// preference named after the button object), the button waiting for its video, and the
// panel that invites the player to watch one. Only scene controls reach it; it never asks
// an ad network for a video itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class RewardedVideoAdScript : public eng::Component {
public:
    static inline bool isRewardAd = false;
    eng::Ref<eng::GameObject> videoicon;
    bool ischild = false;

    void checkRewardOnStart();
    void WatchRewardedVideo();
    void VideoWatches();
};

class WatchVideo : public eng::Component {
public:
    static inline eng::Ref<eng::GameObject> callBackObject;
    static inline eng::Ref<WatchVideo> instance;
    void start() override { instance = this; }
    void CallRewardedAd() {}
};

class VideoPanals : public eng::Component {
public:
    static inline eng::Ref<VideoPanals> instance;
    static inline bool touch = true, ads = true;
    eng::Ref<eng::GameObject> ExitPanal, no_internet, no_video, VidePanal;
    eng::Ref<eng::GameObject> VideoTopDown;  // the sliding part (a UI rect)
    float YPos = 0, yPosUp = 1200;

    void start() override { instance = this; }
    void OpenVideoPanaPanal();
    void VideoOpen() { OpenVideoPanaPanal(); }
    void ClosepenVideoPanal();
    void NoVideo();
    void ShowVideo();
    void ReferenceNull();
    void Eixtt();
    void Eixtofff();
    void onExit();
    // The notices: no network to fetch a video over, or no video to be had; each has its
    // own OK, which hides it.
    void NoInternetMessage();
    void NoVideoMessage();
    void CloseMessages();
    bool exitShown() const { return ExitPanal && ExitPanal->activeInHierarchy(); }
};

}  // namespace game
