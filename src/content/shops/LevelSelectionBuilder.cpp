// "LevelSelection": a winding grid of 39 level bubbles in a scroll view, a home button back
// to the studio and the three game-switch buttons at the bottom.
#include <string>

#include "content/scenes/PersistentManagers.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/shops/ShopArt.h"
#include "content/shops/ShopBuilders.h"
#include "content/ui/ButtonFeel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverPlayArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/settings/ButtonClickSound.h"
#include "game/studio/TransitionButtonsOrder.h"
#include "game/studio/levelSelectionScript.h"

namespace content::shops {

namespace {

using eng::GameObject;
using eng::Vec2;

constexpr int kLevels = game::levelSelectionScript::kLastLevel + 1;
constexpr int kRows = (kLevels + 2) / 3;
// The first visit's sweep runs the grid from y = 1720 (its last row in view) to -1720 (its
// first row): the grid is centred on the view and tall enough that those are its two ends.
constexpr float kViewHeight = 1400;
constexpr float kSweep = 1720;
constexpr float kGridMargin = 160;
constexpr float kRowStep = (kViewHeight + 2 * kSweep - kGridMargin) / kRows;
// Three bubbles a row, winding left to right, then right to left.
Vec2 bubblePosition(int i) {
    const int row = i / 3, col = i % 3;
    const int x = row % 2 == 0 ? col : 2 - col;
    return {(x - 1) * 300.0f, -170 - row * kRowStep - (col == 1 ? 30.0f : 0.0f)};
}

void levelBubble(GameObject& content, int i, game::levelSelectionScript& sel) {
    GameObject& b = ui::rect(content, "level_" + std::to_string(i + 1), bubblePosition(i), {200, 200}, ui::kTop);
    auto& base = b.add<eng::Image>("ui/btn_round_purple");
    base.setColor(eng::Color{0.62f, 0.60f, 0.68f, 1});
    auto& button = b.add<eng::Button>();
    button.setInteractable(false);
    button.setPressScale(0.92f);
    eng::Ref<game::levelSelectionScript> s(sel);
    button.addListener([s] {
        if (auto* k = s.get()) k->switchToGameplayScene();
    });
    b.add<game::ButtonClickSound>();
    ui::clickBounce(b);

    auto& open = ui::image(b, "unlockLayer", "ui/btn_round_pink", {0, 0}, {200, 200});
    open.gameObject().setActive(false);
    ui::text(b, "number", std::to_string(i + 1), 72, {0, 10}, {160, 110}, palette::white).setOutline(palette::ink, 4);

    GameObject& empty = ui::rect(b, "emptyStars", {0, 110}, {210, 70});
    GameObject& full = ui::rect(b, "fullStars", {0, 110}, {210, 70});
    for (int k = 0; k < 3; ++k) {
        const Vec2 pos{(k - 1) * 64.0f, k == 1 ? 12.0f : 0.0f};
        ui::image(empty, "star_" + std::to_string(k), "ui/star_off", pos, {62, 62});
        ui::image(full, "star_" + std::to_string(k), "ui/star_on", pos, {62, 62});
    }
    empty.setActive(false);
    full.setActive(false);
    auto& crown = ui::image(b, "lock", "ui/icon_lock", {0, -70}, {80, 80});

    sel.levelBtns.emplace_back(b);
    sel.unlockLayer.emplace_back(open.gameObject());
    sel.emptyStars.emplace_back(empty);
    sel.fullStars.emplace_back(full);
    sel.crowns.emplace_back(crown.gameObject());
}

}  // namespace

void buildLevelSelectionScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    GameObject& root = ui::canvas(scene, "Canvas", 0);
    // One picture (the levels over the row of games): with a banner up it is scaled into
    // the safe area whole.
    root.get<eng::Canvas>()->setSafeAreaFit(eng::Canvas::SafeAreaFit::Scale);
    auto& group = root.add<eng::CanvasGroup>();
    auto& sel = root.add<game::levelSelectionScript>();
    sel.myCanvasGroup = group;
    eng::Ref<game::levelSelectionScript> s(sel);

    // Only the content scales: the backdrop keeps filling the window beside it.
    auto& bg = ui::image(root, "background", "ui/loading_bg", {0, 0}, {1080, 1920});
    bg.setPreserveAspect(false);
    bg.gameObject().add<eng::CoverPlayArea>();
    ribbonTitle(root, "LEVELS", {0, 820});

    // The grid scrolls between the title ribbon and the game-switch bar, clear of both.
    GameObject& view = ui::rect(root, "levelsScroller", {0, -10}, {1080, kViewHeight});
    view.add<eng::Image>("ui/white").setColor(eng::Color{1, 1, 1, 0.01f});
    view.add<eng::Mask>().setShowMaskGraphic(false);
    // At rest the first row shows (the sweep's end); the bubbles hang from the grid's top.
    GameObject& content = ui::rect(view, "levelsContent", {0, -kSweep}, {1080, kRows * kRowStep + kGridMargin});
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.setContent(&content.rect());
    scroll.setHorizontal(false);
    sel.levelsScroller = scroll;
    sel.levelsContent = content;
    for (int i = 0; i < kLevels; ++i) levelBubble(content, i, sel);

    ui::iconButton(root, "homeBtn", "ui/btn_round_purple", "ui/icon_home", {-30, -150}, 110, [s] {
        if (auto* k = s.get()) k->shopBackBtnClicked();
        eng::Engine::get().scenes().loadScene(game::scenes::Hub);
    }, ui::kTopRight);

    // The game-switch bar.
    GameObject& bar = ui::rect(root, "gameButtons", {0, 90}, {1000, 150}, ui::kBottom);
    auto& order = bar.add<game::TransitionButtonsOrder>();
    order.selectedSprite = "ui/btn_pink";
    order.unSelectedSprite = "ui/btn_purple";
    struct Game {
        const char* name;
        const char* label;
        const char* scene;
    };
    const Game games[] = {{"mix_button", "MIX", game::scenes::MixEmojie},
                          {"draw_button", "DRAW", game::scenes::Hub},
                          {"find_button", "FIND", game::scenes::MixEmojieFindMatch}};
    eng::Ref<GameObject> buttons[3];
    for (int i = 0; i < 3; ++i) {
        const char* target = games[i].scene;
        auto& b = ui::button(bar, games[i].name, "ui/btn_purple", {(i - 1) * 330.0f, 0}, {300, 130}, [s, target] {
            if (auto* k = s.get()) k->shopBtnClicked();
            eng::Engine::get().scenes().loadScene(target);
        }, games[i].label);
        buttons[i] = b.gameObject();
    }
    order.mix_button = buttons[0];
    order.draw_button = buttons[1];
    order.find_button = buttons[2];

    auto& black = ui::block(root, "blackLayer", eng::Color{0.05f, 0.02f, 0.1f, 1});
    black.gameObject().add<eng::CoverPlayArea>();
    sel.blackLayer = black;
    auto& help = root.add<eng::AudioSource>();
    help.clip = eng::SoundBank::get("mumble_2");
    sel.helpSound = help;
    GameObject& scrollSound = root.addChild("scrollingSound", eng::TransformKind::Rect);
    auto& ss = scrollSound.add<eng::AudioSource>();
    ss.clip = eng::SoundBank::get("whoosh");
    sel.scrollingSound = ss;
    buildSettingsPanel(root);
}

}  // namespace content::shops
