/*
 * Wires the gallery, tool shop and decor store to one opener component, and builds the side
 * buttons that call it. addHubShops loads the content tables first, settles which room, panel
 * parent and fade to use, then hands the same hooks to the opener, the gallery and the store. The
 * button builders read the opener from the HubShops it returns, so they have to run after it.
 * Click handlers hold a Ref to the opener and do nothing when that Ref comes back null.
 */
#include "content/scenes/HubShops.h"

#include <string>

#include "content/shops/ShopArt.h"
#include "content/shops/ShopBuilders.h"
#include "content/ui/ButtonFeel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/platform/DataPaths.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/settings/ButtonClickSound.h"
#include "game/shop/DecorCatalog.h"
#include "game/shop/HubPanels.h"
#include "game/shop/ToolCatalog.h"
#include "game/shop/decorStoreController.h"
#include "game/studio/DayGifts.h"
#include "game/studio/catalogController.h"

namespace content {

namespace {

std::string assetsDir() { return eng::DataPaths::get().assets; }
// Narrower than the 170 the side menu slides its buttons out by, so a hidden one is gone
// even with the menu's margin from the screen's edge.
constexpr float kButtonWidth = 140;

// Reads the content tables once per process; a bad table falls back with a log line.
void loadTables() {
    // The flag goes up before the loads, so a table that failed to load is not tried again, and an
    // edited file is read only by the next process.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    game::ToolCatalog::loadFrom(assetsDir() + "/data/shop_tools.json");
    game::DecorCatalog::loadFrom(assetsDir() + "/data/decor.json");
    game::DayGifts::loadFrom(assetsDir() + "/data/day_gifts.json");
}

// Used only when the setup has no roomParent. The hub canvas just gives access to the scene here;
// the room does not become its child.
eng::GameObject& ownRoom(eng::GameObject& hubCanvas) {
    eng::Scene* scene = hubCanvas.scene();
    eng::GameObject& room = scene->create("studioRoom", eng::TransformKind::Rect);
    auto& canvas = room.add<eng::Canvas>();
    canvas.setMode(eng::Canvas::Mode::World);
    canvas.setSortingOrder(-100);
    room.rect().setSizeDelta({1080, 1920});
    return room;
}

eng::Button& menuButton(eng::GameObject& parent, const char* name, const std::string& icon, const char* label, eng::Vec2 pos,
                        eng::Vec2 anchor, std::function<void()> onClick) {
    // With a centred pivot, a button 140 wide at x = -170 from its parent's left edge spans -240
    // to -100, so it is fully outside that edge.
    eng::GameObject& obj = ui::rect(parent, name, pos, {kButtonWidth, 190}, anchor);
    auto& face = obj.add<eng::Image>("ui/btn_round_purple");
    face.setPreserveAspect(true);
    auto& b = obj.add<eng::Button>();
    b.setPressScale(0.92f);
    b.addListener(std::move(onClick));
    ui::clickBounce(obj);
    ui::image(obj, "icon", icon, {0, 24}, {96, 96});
    auto& text = ui::text(obj, "label", label, 30, {0, -64}, {kButtonWidth, 44}, palette::white, true);
    text.setOutline(palette::ink, 3);
    // One line: a long name shrinks rather than breaking.
    text.setWrap(false);
    text.setBestFit(true, 16);
    return b;
}

}  // namespace

// Tables are loaded before the template is registered, and the exists() test keeps the first
// registration when this runs again.
void registerShopPanelTemplate() {
    loadTables();
    if (!eng::Resources::exists(game::HubPanels::kShopTemplate))
        eng::Resources::registerTemplate(game::HubPanels::kShopTemplate, shops::buildShopPanel);
}

HubShops addHubShops(HubShopsSetup& setup) {
    registerShopPanelTemplate();
    eng::GameObject& canvas = setup.hubCanvas;
    eng::GameObject& panelParent = setup.panelParent ? *setup.panelParent : canvas;
    eng::GameObject& room = setup.roomParent ? *setup.roomParent : ownRoom(canvas);
    // As first sibling, the style layers draw behind whatever else the room parent already holds.
    eng::GameObject& roomLayers = ui::fill(room, "studioDecor");
    roomLayers.setAsFirstSibling();

    // A fade made here starts transparent and inactive, so it stays out of the way until a panel
    // opens or closes.
    eng::Image* fade = setup.fadeScreen;
    if (!fade) {
        fade = &ui::block(canvas, "shopsFadeScreen", eng::Color{0.08f, 0.04f, 0.15f, 1});
        fade->setAlpha(0);
        fade->gameObject().setActive(false);
    }

    HubShops out;
    eng::GameObject& holder = ui::rect(canvas, "HubShops", {0, 0}, {10, 10});
    auto& panels = holder.add<game::HubPanels>();
    panels.fadeScreen = fade;
    panels.parentOBJ = panelParent;
    // Without a fade of the hub's own, closing a panel uses ours.
    eng::Ref<game::HubPanels> p(panels);
    // The test is on the hook, not on fadeScreen: a caller that passes an image but no hook still
    // gets the opener's fade, run on that image. This writes into the caller's setup, and must
    // come before the hooks are handed out below.
    if (!setup.hooks.showFadeScreen)
        setup.hooks.showFadeScreen = [p] {
            if (auto* k = p.get()) k->showFadeScreen();
        };
    panels.hub = setup.hooks;

    game::catalogController& cat = shops::buildCatalogPanel(panelParent, assetsDir() + "/levels");
    cat.hub = setup.hooks;
    panels.catalogPanel = cat.gameObject();

    // Unlike the gallery, the store sits directly on the hub canvas and is added after the fade,
    // which is why the fade is moved to the end afterwards.
    game::decorStoreController& decor = shops::buildDecorStore(canvas, roomLayers, setup.camera, fade);
    decor.hub = setup.hooks;
    panels.decorStore = decor;
    // The fade covers the panels while they open and close.
    fade->gameObject().setAsLastSibling();

    out.panels = panels;
    out.catalog = cat;
    out.decor = decor;
    out.catalogPanel = cat.gameObject();
    return out;
}

// The click set here is a default: the hub's addShops removes it and binds the menu's own method
// instead.
eng::Button& addShopButton(eng::GameObject& parent, const HubShops& shops, eng::Vec2 pos, eng::Vec2 anchor) {
    eng::Ref<game::HubPanels> p = shops.panels;
    return menuButton(parent, "shopBtn_new", shops::art("studio/icon_shop", "ui/icon_gift"), "TOOLS", pos, anchor,
                      [p] {
                          if (auto* k = p.get()) k->openShopPanel();
                      });
}

// The hub puts this at y = 120 under the shop button at 330: 210 apart, less the height of 190,
// leaves a gap of 20.
eng::Button& addStoreButton(eng::GameObject& parent, const HubShops& shops, eng::Vec2 pos, eng::Vec2 anchor) {
    eng::Ref<game::HubPanels> p = shops.panels;
    return menuButton(parent, "storeBtn_new", shops::art("studio/icon_store", "ui/icon_home"), "DECOR", pos, anchor,
                      [p] {
                          if (auto* k = p.get()) k->storeBtnFun();
                      });
}

// The hub anchors this one to the right edge with x = +170, mirroring the two on the left.
eng::Button& addGalleryButton(eng::GameObject& parent, const HubShops& shops, eng::Vec2 pos, eng::Vec2 anchor) {
    eng::Ref<game::HubPanels> p = shops.panels;
    return menuButton(parent, "galleryBtn_new", shops::art("studio/icon_gallery", "ui/icon_camera"), "GALLERY", pos,
                      anchor, [p] {
                          if (auto* k = p.get()) k->openCatalogPanel();
                      });
}

}  // namespace content
