#include "content/ui/CashFlight.h"

#include "content/ui/UiBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RewardFly.h"
#include "game/core/dontDestroyScript.h"
#include "game/emoji/OverLayCalling.h"

namespace content::ui {

namespace {

// Points the reward flight at the wallet's cash box. The wallet is a persistent object that
// may be built in this very scene, so it is looked up once everything is awake.
class AimAtCashBox : public eng::Component {
public:
    eng::Ref<eng::RewardFly> fly;
    void start() override {
        eng::RewardFly* f = fly.get();
        auto* w = game::dontDestroyScript::instance.get();
        eng::GameObject* box = w ? w->cashBox.get() : nullptr;
        if (!f || !box) return;
        eng::GameObject* icon = box->find("cashIcon");
        eng::RectTransform* target = icon && icon->rectTransform() ? icon->rectTransform() : box->rectTransform();
        f->setTarget(game::OverLayCalling::kMoney, target);
        f->setTarget(game::OverLayCalling::kCoinDiamond, target);
    }
};

}  // namespace

void buildCashFlight(eng::Scene& scene, eng::GameObject& startPoint) {
    eng::GameObject& root = canvas(scene, "OverLayCalling", kCashFlightOrder);
    auto& overlay = root.add<game::OverLayCalling>();
    auto& fly = root.add<eng::RewardFly>();
    fly.addKind(game::OverLayCalling::kMoney, "ui/cash", {96, 68});
    fly.addKind(game::OverLayCalling::kCoinDiamond, "ui/coin", {76, 76});
    root.add<AimAtCashBox>().fly = &fly;
    overlay.CoinsExample = &fly;
    overlay.CenterPoint = &startPoint;
    overlay.CenterPointspinWheel = &startPoint;
}

}  // namespace content::ui
