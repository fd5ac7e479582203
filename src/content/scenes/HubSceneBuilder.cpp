// "3D characters": the studio. Until the customer loop moves in, it is a labelled studio
// screen with the day, the wallet, a play button for the day's tattoo and the settings.
#include "content/scenes/SceneBuilders.h"

#include <string>

#include "content/scenes/PersistentManagers.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyScript.h"
#include "game/settings/HeartBeatAnimationEffect.h"

namespace content {

namespace {
class ShowWallet : public eng::Component {
public:
    void start() override {
        if (auto* w = game::dontDestroyScript::instance.get()) {
            w->enableCashBox();
            w->updateMyWallet();
        }
    }
};
}  // namespace

void buildHubScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    eng::GameObject& root = ui::canvas(scene, "HubCanvas", 0);
    root.add<ShowWallet>();
    ui::image(root, "background", "ui/splash_bg", {0, 0}, {1080, 1920}).setPreserveAspect(false);
    int day = eng::Prefs::getInt(game::keys::topLevelNumber) + 1;
    eng::GameObject& dayLabel = ui::rect(root, "dayLabel", {0, -160}, {420, 120}, ui::kTop);
    dayLabel.add<eng::Image>("ui/day_label_bg").setType(eng::Image::Type::Sliced);
    ui::text(dayLabel, "text", "DAY " + std::to_string(day), 56, {0, 6}, {360, 100}, palette::white)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    ui::image(root, "logo", "logo/studio_logo", {0, 240}, {560, 560});
    ui::text(root, "welcome", "Your studio is open!", 64, {0, -120}, {1000, 100}, palette::white)
        .setOutline(palette::ink, 5);
    auto& play = ui::button(root, "playBtn", "ui/btn_green", {0, -520}, {560, 170}, [] {
        game::GameManager::currentLevel = eng::Prefs::getInt(game::keys::zavrelCurrentLevel);
        game::GameManager::isMainLevelStart = true;
        game::GameManager::isPlayBtnClicked = true;
        if (auto* w = game::dontDestroyScript::instance.get()) w->playBtnFadeScreenEffect();
        eng::Engine::get().scenes().loadScene(game::scenes::Gameplay);
    }, "PLAY");
    play.gameObject().add<game::HeartBeatAnimationEffect>();
    buildSettingsPanel(root);
}

}  // namespace content
