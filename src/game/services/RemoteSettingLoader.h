// Remote settings loader. Here: the splash time-out, which moves on to the studio when
// neither the splash animation nor an app-open ad has routed the player 10 s after the
// loader was enabled. The fetch of remote values arrives with the remote settings work.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class RemoteSettingLoader : public eng::Component {
public:
    static inline eng::Ref<RemoteSettingLoader> Instance;
    static constexpr float kSplashTimeout = 10.0f;

    void awake() override;
    void onEnable() override;
    void loadNextScene();
};

}  // namespace game
