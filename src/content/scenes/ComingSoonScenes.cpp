// Screens whose games are not in the studio yet: a clear, labelled screen with a button
// back to the studio, the settings panel and the wallet.
#include "content/scenes/SceneBuilders.h"

#include "content/scenes/PersistentManagers.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNames.h"

namespace content {

// Fills one canvas from the title and subtitle it is given: a stretched backdrop, a card with the
// texts and the hub button, then the settings panel. The persistent managers are ensured before
// any of it is built. After that nothing here runs per frame except an endless tween on the icon,
// and control leaves through the button, which loads the hub scene.
void buildComingSoonScene(eng::Scene& scene, const char* title, const char* subtitle) {
    ensurePersistentManagers(scene);
    eng::GameObject& root = ui::canvas(scene, "Canvas", 0);
    ui::image(root, "background", "ui/loading_bg", {0, 0}, {1080, 1920}).setPreserveAspect(false);
    eng::GameObject& card = ui::rect(root, "card", {0, 60}, {900, 900});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    ui::image(card, "ribbon", "ui/panel_header_ribbon", {0, 380}, {700, 160});
    ui::text(card, "title", title, 60, {0, 388}, {600, 110}, palette::white).setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    auto& icon = ui::image(card, "icon", "logo/Smiley", {0, 120}, {250, 250});
    // Grows from normal size to 1.08 in 0.8 s and shrinks back; -1 loops means it goes on without
    // end.
    eng::tween::scale(icon.transform(), 1.08f, 0.8f).setEase(eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo);
    auto& t = ui::text(card, "subtitle", subtitle, 46, {0, -120}, {760, 200}, palette::ink, false);
    t.setWrap(true);
    ui::button(card, "backToStudio", "ui/btn_green", {0, -320}, {520, 130},
               [] { eng::Engine::get().scenes().loadScene(game::scenes::Hub); }, "Back to the studio");
    buildSettingsPanel(root);
}

}  // namespace content
