// Opens the hub's three shop panels the way the studio does it: the side menu slides out,
// the screen fades to the panel, the customer and its bubble are hidden behind the fade,
// and the panel comes in. The gallery panel is attached under the hub's panel parent the
// first time it opens; the tool shop is created from the "ShopPanel" template then. The
// tool shop (until day 7) and the decor store (until day 4) only show their speech bubble
// in the gated test group ("ForceWorking" 2).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/HubHooks.h"

namespace eng {
class Image;
}

namespace game {

class catalogController;
class decorStoreController;
class shopController;

class HubPanels : public eng::Component {
public:
    static constexpr const char* kShopTemplate = "ShopPanel";

    HubHooks hub;
    eng::Ref<eng::Image> fadeScreen;
    eng::Ref<eng::GameObject> parentOBJ;
    eng::Ref<eng::GameObject> catalogPanel;
    eng::Ref<catalogController> catalogController_OBJ;
    eng::Ref<shopController> shopController_OBJ;
    eng::Ref<decorStoreController> decorStore;

    void openCatalogPanel();
    void openShopPanel();
    void storeBtnFun();
    // Fade to the studio and back, with the customer and its bubble shown again behind the
    // fade (the hub's own fade when it has one).
    void showFadeScreen();

    // True while a panel is opening (a second press waits for it).
    bool busy() const { return busy_; }

private:
    // Fades in, runs `between` while the screen is covered, fades out.
    void coverAndRun(std::function<void()> between);
    void attachStretched(eng::GameObject& panel);
    bool busy_ = false;
};

}  // namespace game
