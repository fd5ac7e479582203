// The lock on the drawing scene's colour buttons: a video badge on a locked rewarded
// colour and a "free" tag when it is given away, both following the drawing controller.
#include "content/scenes/GameplaySceneParts.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameplayScript.h"
#include "game/shop/unlockedColorScript.h"

namespace content {

void buildColorButtonLock(GameplaySceneContext& ctx, eng::GameObject& button, int index) {
    auto& lock = button.add<game::unlockedColorScript>();
    lock.isNotColor = false;
    lock.isActualColor = index == game::GameplayScript::kActualColorButton;

    auto& badge = ui::image(button, "watchAdImg", "ui/btn_round_pink", {46, 46}, {62, 62});
    ui::image(badge.gameObject(), "icon", "ui/icon_video", {0, 2}, {40, 40});
    badge.gameObject().setActive(false);
    lock.watchAdImg = &badge.gameObject();

    auto& tag = ui::sliced(button, "freeTag", "ui/btn_green", {0, -70}, {120, 50});
    auto& word = ui::text(tag.gameObject(), "label", "FREE", 30, {0, 2}, {110, 44}, palette::white);
    word.setOutline(eng::Color{0, 0, 0, 0.25f}, 2);
    tag.gameObject().setActive(false);
    lock.freeTag = &tag.gameObject();

    ctx.gameplay.hooks.colorLockChanged = [](eng::GameObject& b, bool locked, bool videoBadge, bool freeTag) {
        if (auto* l = b.get<game::unlockedColorScript>()) l->setColorLock(locked, videoBadge, freeTag);
    };
}

}  // namespace content
