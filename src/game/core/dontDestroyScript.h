// The persistent studio wallet's view: the cash box showing the cash (it listens to the
// Wallet, so every payment shows at once), and a full-screen fade image used when the
// player enters a level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}

namespace game {

class dontDestroyScript : public eng::Component {
public:
    static inline eng::Ref<dontDestroyScript> instance;

    eng::Ref<eng::GameObject> cashBox;
    eng::Ref<eng::Text> myWallet;
    eng::Ref<eng::Image> fadeScreenEffect;

    void awake() override;
    void start() override { updateMyWallet(); }
    void onDestroy() override;

    void updateMyWallet();
    void AddBucks(int bucks);
    static int getMyWalletBucks();
    void enableCashBox();
    void disbleCashBox();
    void startingFadeScreenEffect();
    void playBtnFadeScreenEffect();

private:
    int listener_ = 0;
};

}  // namespace game
