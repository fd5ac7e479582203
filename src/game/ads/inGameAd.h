// The counter that comes before an interstitial in the drawing scene: a small panel slides
// in, counts 3, 2, 1 and then asks the ad facade for the ad of the player's test group.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class inGameAd : public eng::Component {
public:
    eng::Ref<eng::GameObject> mainObject;
    eng::Ref<eng::GameObject> AdObj;  // the panel's moving part (a UI rect)
    eng::Ref<eng::Text> adTimerText;
    eng::Ref<eng::GameObject> three_Obj, two_Obj, one_Obj;

    // The countdown runs each time the counter is shown (2.5 s in all).
    void onEnable() override;
    void showAdWithDelay();
    void resetCounterPos();

private:
    void refreshBottomBanner();
};

class throughOutAdCounter : public eng::Component {
public:
    static inline eng::Ref<throughOutAdCounter> instance;
    eng::Ref<eng::GameObject> mainObject_inGame;
    eng::Ref<eng::GameObject> counterObject_inGame;

    void awake() override;
    void onDestroy() override;
    // Shows the counter only when an ad may follow (the facade's countdown has run out).
    void showTaskCompleteCounter_InGame();
    // The shared counter panel is up: it asks for the coming interstitial itself when its
    // countdown ends, so nothing else should take that ad first.
    static bool counting();
};

}  // namespace game
