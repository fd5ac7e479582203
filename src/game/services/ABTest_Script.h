// The A/B tests: when the remote settings have been applied, assigns the player, once and
// for good, to a group of each test (stored as a preference), unless the remote settings
// force a group for everybody.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ABTest_Script : public eng::Component {
public:
    static inline eng::Ref<ABTest_Script> instance;

    void awake() override;
    void start() override;
    void onDestroy() override;
    // The three resolvers, in this order, then the device check again.
    void onRemoteSettingUpdate();
    void GetRemoteConfig_AdFirstTest();
    void GetRemoteConfig_ForceUser_or_Not();
    void GetRemoteConfig_AdTimer_20_25_30();

private:
    bool subscribed_ = false;
};

}  // namespace game
