// "3D characters": the studio. A perspective room with an entrance door, one customer a
// day walking in, the hub UI over it, and the gallery, tool shop and decor store panels.
// Built in the order a player meets it: the room, the UI, the flags and special panels,
// the shops and their side buttons, the settings; then mainMenu_zavrel's fields are set.
#include "content/scenes/SceneBuilders.h"

#include <algorithm>

#include "content/characters/CustomerTemplates.h"
#include "content/characters/PaintedTattoo.h"
#include "content/characters/TattooPictures.h"
#include "content/scenes/HubSceneParts.h"
#include "content/scenes/HubShops.h"
#include "content/scenes/PersistentManagers.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/CashFlight.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/emoji/OverLayCalling.h"
#include "game/shop/HubPanels.h"
#include "game/shop/decorStoreController.h"
#include "game/studio/mainMenu_zavrel.h"

namespace content {

namespace {

using game::mainMenu_zavrel;


game::HubHooks hubHooks(mainMenu_zavrel& menu) {
    eng::Ref<mainMenu_zavrel> m(&menu);
    game::HubHooks h;
    h.showButtonsForMainMenu = [m] { if (auto* k = m.get()) k->showButtonsForMainMenu(false); };
    h.hideMainMenuButtons = [m] { if (auto* k = m.get()) k->hideMainMenuButtons(); };
    h.showFadeScreen = [m] { if (auto* k = m.get()) k->showFadeScreen(); };
    h.showStudioCast = [m](bool shown) { if (auto* k = m.get()) k->setStudioShown(shown); };
    h.showFlagsButton = [m](bool shown) { if (auto* k = m.get()) k->setFlagsButtonShown(shown); };
    h.isTutorialShowing = [m] {
        auto* k = m.get();
        return k && k->shopTutorial && k->shopTutorial->gameObject().activeInHierarchy();
    };
    h.hideTutorial = [m] { if (auto* k = m.get()) k->hideFlagsTutorial(); };
    h.moveBucks = [] { if (auto* o = game::OverLayCalling::Instance.get()) o->MoveBucks(); };
    h.moveBucksReverse = [] { if (auto* o = game::OverLayCalling::Instance.get()) o->MoveBucks_reverse(); };
    h.showShopSpeechText = [m] { if (auto* k = m.get()) k->showShopSpeechText(); };
    h.showStoreSpeechText = [m] { if (auto* k = m.get()) k->showStoreSpeechText(); };
    h.currentDay = [m] {
        auto* k = m.get();
        return k ? k->dayNumber() : 1;
    };
    return h;
}

// The side menu: tool shop and decor store on the left, gallery (and no-ads, built with the
// UI) on the right. They wait just off the screen's edges until the menu slides them in.
void addShops(hub::HubScene& hub) {
    mainMenu_zavrel& m = hub.menu;
    HubShopsSetup setup{*hub.canvas};
    setup.panelParent = m.parentOBJ.get();
    setup.roomParent = hub.roomParent;
    setup.camera = hub.camera;
    setup.fadeScreen = m.fadeScreen.get();
    setup.hooks = hubHooks(m);
    HubShops shops = addHubShops(setup);

    eng::Ref<mainMenu_zavrel> ref(&m);
    auto rebind = [ref](eng::Button& b, void (mainMenu_zavrel::*fn)()) {
        b.removeAllListeners();
        b.addListener([ref, fn] { if (auto* k = ref.get()) (k->*fn)(); });
    };
    eng::GameObject& side = *hub.sideMenu;
    auto& shop = addShopButton(side, shops, {-170, 330}, ui::kLeft);
    auto& store = addStoreButton(side, shops, {-170, 120}, ui::kLeft);
    auto& gallery = addGalleryButton(side, shops, {170, 330}, ui::kRight);
    rebind(shop, &mainMenu_zavrel::openShopPanel);
    rebind(store, &mainMenu_zavrel::storeBtnFun);
    rebind(gallery, &mainMenu_zavrel::openCatalogPanel);
    m.showBtn_new = shop.gameObject();
    m.storeBtn_new = store.gameObject();
    m.galleryBtn_new = gallery.gameObject();
    m.shopBtn_items = {shop.gameObject()};
    m.storeBtn_items = {store.gameObject()};
    m.shopFocusPoint = shop.gameObject();
    m.storeFocusPoint = store.gameObject();
    m.galleryFocusPoint = gallery.gameObject();
    m.catalogPanel = shops.catalogPanel;

    eng::Ref<game::HubPanels> panels = shops.panels;
    m.panels.openCatalog = [panels] { if (auto* p = panels.get()) p->openCatalogPanel(); };
    m.panels.openShop = [panels] { if (auto* p = panels.get()) p->openShopPanel(); };
    m.panels.openStore = [panels] { if (auto* p = panels.get()) p->storeBtnFun(); };
    eng::Ref<game::decorStoreController> decor = shops.decor;
    m.panels.applySavedDecor = [decor] { if (auto* d = decor.get()) d->getStoreInfo(); };

    // The door is part of the back wall: it goes in front of the wall and floor layers and
    // behind the bench.
    eng::GameObject* door = hub.roomParent->parent() ? hub.roomParent->parent()->find("door") : nullptr;
    eng::GameObject* layers = hub.roomParent->findDeep("tableObject");
    if (door && layers && layers->parent()) {
        int at = layers->siblingIndex();
        door->setParent(layers->parent(), false);
        door->setSiblingIndex(at);
    }
}

}  // namespace

void buildHubScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    registerCustomerTemplates();
    TattooPictures::prepareAll();

    eng::GameObject& controller = scene.create("mainMenu_zavrel");
    auto& menu = controller.add<mainMenu_zavrel>();
    menu.totalCharacters = customerCount();
    menu.totalMainLevels = std::max(1, TattooPictures::counts().main);
    menu.walkedCustomerAnimator = kCustomerIdle;
    menu.happyCustomerAnimator = customerHappyStates();
    menu.drawServedTattoo = [](eng::GameObject& canvas, game::LevelFolder folder, int index) {
        buildPaintedTattoo(canvas, folder, index, kTattooCanvasSide);
    };

    hub::HubScene hub{scene, menu, controller};
    hub::buildStudioRoom(hub);
    hub::buildHubUi(hub);
    hub::buildHubEffects(hub);
    hub::buildFlagsPanel(hub);
    hub::buildSpecialPanel(hub);
    addShops(hub);
    buildSettingsPanel(*hub.canvas);
    // The shop's cash flies from the middle of the screen into the cash box.
    ui::buildCashFlight(scene, ui::rect(*hub.canvas, "cashFlightStart", {0, 0}, {10, 10}));
    // The fade covers everything of the hub, the settings included.
    if (auto* fade = menu.fadeScreen.get()) fade->gameObject().setAsLastSibling();
}

}  // namespace content
